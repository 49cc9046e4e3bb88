// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/Trace_raie.h"

#include <algorithm>

#include "geometry/Tronquer.h"

namespace orvaline {

namespace {

// Lays out one scan line as an ordered list of segments and markers, together with the outline of
// the rock. tracer_raie1 walks the points from the first one, joining each visible point to the
// last one drawn, then adds the floor and closes the outline along the window's edges. The pixels
// of drawn points also go to the caller's points_ecran.
Element_trace segment(Point_ecran a, Point_ecran b) {
    return {Element_trace::Type::segment, a, b};
}

Element_trace marqueur(Point_ecran c) {
    return {Element_trace::Type::marqueur, c, c};
}

}  // namespace

Trace_raie tracer_raie1(const Raie& raie, const Transformation_vue& t, int W, bool mode_edition_points,
                        std::array<Point_ecran, MAX_POINTS>& points_ecran) {
    const int hc = t.hauteur_client;
    const Point_profil& p0 = raie.points[0];
    Trace_raie r;
    const auto n = static_cast<std::size_t>(std::max(raie.nb_points, 0));
    // Sized once and filled by index: a pass lays out some 450 items, and appending each through
    // push_back costs more than the rest of the layout.
    r.elements.resize(3 * n + 5);
    std::size_t nb_elements = 0;
    // Writes are unchecked. Two top segments, an optional marker, three items per later point and
    // two for the floor make at most 3n + 2, or 5 when n is 0, so another item per point needs a
    // larger resize.
    const auto ajouter = [&](const Element_trace& e) { r.elements[nb_elements++] = e; };
    r.contour_roche.reserve(n + 6);
    r.indices_dessines.reserve(n);
    r.tete = {borner(t.x(p0.hd), 0, W), borner(t.y(p0.ht), HAUT_ZONE_DESSIN, hc - 10)};
    const Point_ecran t0 = r.tete;

    r.contour_roche.push_back({0, t0.y + 1});
    r.contour_roche.push_back({t0.x - 1, t0.y + 1});
    ajouter(segment({0, t0.y - 1}, {t0.x, t0.y - 1}));
    ajouter(segment({0, t0.y}, {t0.x, t0.y}));
    points_ecran[0] = t0;
    if (mode_edition_points) ajouter(marqueur(t0));

    Point_ecran prec = t0;
    for (int i = 1; i < raie.nb_points && i < MAX_POINTS; ++i) {
        const Point_ecran p{t.x(raie.points[i].hd), t.y(raie.points[i].ht)};
        // A skipped point leaves prec alone, so if point 3 is outside, point 4 is joined straight
        // to point 2.
        if (!(p.x > 0 && p.x < W && p.y > HAUT_ZONE_DESSIN && p.y < hc)) continue;
        ajouter(segment(prec, p));
        ajouter(segment({prec.x + 1, prec.y}, {p.x + 1, p.y}));
        ajouter(marqueur(p));
        points_ecran[i] = p;
        r.indices_dessines.push_back(i);
        r.contour_roche.push_back({p.x - 1, p.y});
        prec = p;
    }

    r.dernier_point = prec;
    // Later points passed this test already; it matters when prec is still the head, which may
    // have been held on an edge such as x = 0.
    if (prec.x > 0 && prec.x < W && prec.y > HAUT_ZONE_DESSIN && prec.y < hc) {
        r.sol_dessine = true;
        ajouter(segment(prec, {W, prec.y}));
        ajouter(segment({prec.x, prec.y + 1}, {W, prec.y + 1}));
        r.contour_roche.push_back({prec.x - 1, prec.y + 1});
        r.contour_roche.push_back({W, prec.y + 1});
    }
    r.contour_roche.push_back({W, hc});
    r.contour_roche.push_back({0, hc});
    // Drops the unused slots, which would otherwise remain as default segments at 0,0.
    r.elements.resize(nb_elements);
    return r;
}

}  // namespace orvaline
