// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/Positions_trou.h"

#include <algorithm>

#include "geometry/Banquette_point.h"
#include "geometry/Trace_raie.h"
#include "geometry/Tronquer.h"

namespace orvaline {

Positions_trou calculer_positions_trou(const Transformation_vue& t, const Valeurs_forage& f, float H,
                                       float ht0, float hd0, int W) {
    const Angle_trou a = Angle_trou::depuis_degres(f.angle);
    const int hc = t.hauteur_client;
    const float vertical = static_cast<float>(a.c * f.profondeur);
    Positions_trou p;
    p.x_pied_trou = t.x(static_cast<float>(hd0 + f.distance - a.s * f.profondeur));
    p.x_bourrage = t.x(static_cast<float>(hd0 + f.distance - a.s * f.bourrage));
    // When the hole goes deeper than the span from crest to floor, its bottom is pinned 20 pixels
    // above the client's lower edge: H 10, floor -1 and a vertical depth of 12 give 11 < 12, so
    // row 580 of 600.
    p.y_pied_trou = (H - t.plancher < vertical) ? hc - 20 : t.y(ht0 - vertical);
    p.y_bourrage = t.y(static_cast<float>(ht0 - a.c * f.bourrage));
    p.x_tete_trou = t.x(hd0 + f.distance);
    p.y_tete_trou = t.y(ht0);

    // Bounding comes last, on pixels, so each end is held separately and the drawn slope can
    // differ from the real angle.
    p.y_tete_trou = borner(p.y_tete_trou, HAUT_ZONE_DESSIN, hc);
    p.x_tete_trou = borner(p.x_tete_trou, 0, W);
    p.y_pied_trou = borner(p.y_pied_trou, HAUT_ZONE_DESSIN, hc);
    p.x_pied_trou = borner(p.x_pied_trou, 0, W);
    return p;
}

int repere_surprofondeur_y(const Transformation_vue& t, float surprofondeur, int precedent) {
    if (surprofondeur == 0.0f) return precedent;
    const int y0 = t.y(0.0f);
    const int ys = t.y(-surprofondeur);
    // Rows 500 and 540 give 520. At 540 and 580 the middle, 560, is held to 540 in a client 600
    // high.
    return std::min(y0 + (ys - y0) / 2, t.hauteur_client - 60);
}

}  // namespace orvaline
