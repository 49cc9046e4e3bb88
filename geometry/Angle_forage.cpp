// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/Angle_forage.h"

namespace orvaline {

// Clamps the stored angle through a reference, so 57 becomes 50 in etat itself.
float limiter_angle(Etat_collection& etat) {
    float& angle = etat.profil.forage.angle;
    if (angle > ANGLE_MAX) angle = ANGLE_MAX;
    if (angle < 0.0f) angle = 0.0f;
    return angle;
}

}  // namespace orvaline
