// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The face's horizontal distance at a height, from the survey's points in metres.

#include <optional>

#include "profile/Profil.h"

namespace orvaline {

// HD of scan line 1 at height h, interpolated between the points around it; where the line
// crosses h more than once, the largest HD (the crossing nearest the hole). None when the line
// does not reach h.
std::optional<float> hd_face_a_hauteur(const Raie& raie, float h);

}  // namespace orvaline
