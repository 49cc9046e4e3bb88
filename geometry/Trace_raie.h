// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Screen geometry of scan line 1: the face line, its point markers, points_ecran and the rock outline.

#include <array>
#include <vector>

#include "profile/Profil.h"
#include "geometry/Transformation_vue.h"

namespace orvaline {

inline constexpr int HAUT_ZONE_DESSIN = 127;  // the top band is y < 127

// One item of the face picture, in drawing order. A segment is a one-pixel black line between
// two pixels (both included); a marker is the three red ellipses with a white fill bounded by
// the squares of half-size 4, 1 and 2 around its centre.
struct Element_trace {
    enum class Type { segment, marqueur };
    Type type = Type::segment;
    Point_ecran a;  // segment start, or marker centre
    Point_ecran b;  // segment end

    bool operator==(const Element_trace&) const = default;
};

struct Trace_raie {
    Point_ecran tete;                    // first point, forced into 0..W and 127..hauteur_client - 10
    std::vector<int> indices_dessines;   // points i >= 1 drawn and stored in points_ecran
    bool sol_dessine = false;            // floor in front of the toe drawn from dernier_point
    Point_ecran dernier_point;           // last drawn point (tete when no other point is drawn)
    std::vector<Element_trace> elements; // top surface, face line with its one-pixel copy, markers, floor
    std::vector<Point_ecran> contour_roche;  // closed outline, one pixel into the rock

    bool operator==(const Trace_raie&) const = default;
};

// Lays out scan line 1 as the view draws it. Writes points_ecran entry 0 and the entries of the
// drawn points; a skipped point leaves its entry as it was. A marker at the first point only in
// point-editing mode.
Trace_raie tracer_raie1(const Raie& raie, const Transformation_vue& t, int largeur_client,
                        bool mode_edition_points, std::array<Point_ecran, MAX_POINTS>& points_ecran);

}  // namespace orvaline
