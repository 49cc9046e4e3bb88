// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the profile view draws a proposed hole over the current one: its axis from the collar to
// the bottom, in the pixels of the view's transformation.

#include "profile/Profil.h"
#include "geometry/Transformation_vue.h"

namespace orvaline {

struct Trace_trou_propose {
    Point_ecran tete;  // collar: distance behind the first point of scan line 1, at its height
    Point_ecran pied;  // bottom: profondeur along the axis, leaning toward the face by the angle

    bool operator==(const Trace_trou_propose&) const = default;
};

// raie: scan line 1 (not empty); the hole as distance, angle (degrees) and profondeur.
Trace_trou_propose tracer_trou_propose(const Transformation_vue& t, const Raie& raie, float distance, float angle,
                                       float profondeur);

}  // namespace orvaline
