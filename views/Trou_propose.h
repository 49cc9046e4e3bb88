// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The proposed hole drawn dashed over the current one while the operator weighs it.

#include "geometry/Plan_vue.h"

class QPainter;

namespace Trou_propose {

// Its outline 15 pixels either side of its axis, like the current hole's, and its axis, dashed in
// green, with its angle and crest burden at the collar. Changes no state.
void dessiner(QPainter& p, const orvaline::Trou_propose_vue& trou);

}  // namespace Trou_propose
