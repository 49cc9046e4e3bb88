// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The drilling angle as the view uses it: held to 0..50 degrees.

#include "profile/Etat_collection.h"

namespace orvaline {

inline constexpr float ANGLE_MAX = 50.0f;

// Limits the current angle to 0..50. Returns the limited angle.
float limiter_angle(Etat_collection& etat);

}  // namespace orvaline
