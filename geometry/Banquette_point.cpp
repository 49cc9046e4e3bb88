#include "Banquette_point.h"

#include <cmath>
#include <numbers>

namespace orvaline {

Angle_trou Angle_trou::depuis_degres(float angle) {
    const double a = angle / 180.0 * std::numbers::pi;
    return {std::cos(a), std::sin(a), std::tan(a)};
}

Banquette_point calculer_banquette_point(float ht0, float hd0, float ht, float hd, float distance,
                                         const Angle_trou& a) {
    Banquette_point r;
    r.d = ht0 - ht;
    r.T = static_cast<float>(hd0 - hd + distance - a.t * r.d);
    r.b = static_cast<float>(a.c * r.T);
    r.p = static_cast<float>(r.d / a.c + a.s * r.T);
    return r;
}

}  // namespace orvaline
