#include "Banquette_point.h"

#include <cmath>
#include <numbers>

#include "Tolerance.h"

namespace orvaline {

Angle_trou Angle_trou::depuis_degres(float angle) {
    const double a = decimal_fichier(angle) / 180.0 * std::numbers::pi;
    return {std::cos(a), std::sin(a), std::tan(a)};
}

Banquette_point calculer_banquette_point(float ht0, float hd0, float ht, float hd, float distance,
                                         const Angle_trou& a) {
    Banquette_point r;
    r.d = decimal_fichier(ht0) - decimal_fichier(ht);
    r.T = decimal_fichier(hd0) - decimal_fichier(hd) + decimal_fichier(distance) - a.t * r.d;
    r.b = a.c * r.T;
    r.p = r.d / a.c + a.s * r.T;
    return r;
}

}  // namespace orvaline
