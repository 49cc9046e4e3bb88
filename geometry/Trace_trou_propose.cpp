// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/Trace_trou_propose.h"

#include "geometry/Banquette_point.h"

namespace orvaline {

Trace_trou_propose tracer_trou_propose(const Transformation_vue& t, const Raie& raie, float distance, float angle,
                                       float profondeur) {
    const Angle_trou a = Angle_trou::depuis_degres(angle);
    const float ht0 = raie.points[0].ht, hd0 = raie.points[0].hd;
    // As calculer_positions_trou places the current hole, without bounding it to the drawing.
    return {{t.x(hd0 + distance), t.y(ht0)},
            {t.x(static_cast<float>(hd0 + distance - a.s * profondeur)), t.y(static_cast<float>(ht0 - a.c * profondeur))}};
}

}  // namespace orvaline
