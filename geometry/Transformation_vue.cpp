// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/Transformation_vue.h"

#include "geometry/Tronquer.h"

namespace orvaline {

// Maps metres to pixels with one scale, larger HD going left and larger heights going up; hd
// reverses x to within the truncated pixel.
int Transformation_vue::x(float hd) const {
    return tronquer(640.0f - (hd - hd_min) * echelle);
}

int Transformation_vue::y(float h) const {
    return tronquer(static_cast<float>(hauteur_client) - (h - plancher) * echelle) - 20;
}

float Transformation_vue::hd(int px) const {
    return static_cast<float>(640 - px) / echelle + hd_min;
}

}  // namespace orvaline
