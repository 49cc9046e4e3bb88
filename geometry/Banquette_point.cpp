// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/Banquette_point.h"

#include <cmath>
#include <numbers>

#include "geometry/Tolerance.h"

namespace orvaline {

// Precomputes the angle's cosine, sine and tangent once, so a loop over many points reuses them.
// The float overload only converts its inputs to decimals and hands them to the double one.
Angle_trou Angle_trou::depuis_degres(float angle) {
    const double a = decimal_fichier(angle) / 180.0 * std::numbers::pi;
    return {std::cos(a), std::sin(a), std::tan(a)};
}

Banquette_point calculer_banquette_point(double ht0, double hd0, double ht, double hd, double distance,
                                         const Angle_trou& a) {
    Banquette_point r;
    r.d = ht0 - ht;
    // With c = 0.8, s = 0.6, t = 0.75, a drop of 4, hd0 - hd = 2 and distance 5: T = 4, b = 3.2, p
    // = 5 + 2.4 = 7.4.
    r.T = hd0 - hd + distance - a.t * r.d;
    r.b = a.c * r.T;
    r.p = r.d / a.c + a.s * r.T;
    return r;
}

Banquette_point calculer_banquette_point(float ht0, float hd0, float ht, float hd, float distance,
                                         const Angle_trou& a) {
    return calculer_banquette_point(decimal_fichier(ht0), decimal_fichier(hd0), decimal_fichier(ht),
                                    decimal_fichier(hd), decimal_fichier(distance), a);
}

}  // namespace orvaline
