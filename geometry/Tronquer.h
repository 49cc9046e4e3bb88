// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Conversion of a screen coordinate to an integer pixel, truncating toward zero.

#include <cmath>
#include <limits>

namespace orvaline {

// Truncation toward zero. Values beyond +-1e9 pixels (and NaN) would make the conversion
// undefined; they are held to that range, far outside any window, so the result stays defined.
inline int tronquer(double v) {
    constexpr double limite = 1e9;
    if (std::isnan(v)) return 0;
    if (v > limite) return static_cast<int>(limite);
    if (v < -limite) return -static_cast<int>(limite);
    return static_cast<int>(v);
}

inline int borner(int v, int bas, int haut) { return v < bas ? bas : (v > haut ? haut : v); }

}  // namespace orvaline
