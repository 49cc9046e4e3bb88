#pragma once
// The proposed hole drawn dashed over the current one while the operator weighs it.

#include "Profil.h"
#include "Proposition_forage.h"
#include "Transformation_vue.h"

class QPainter;

namespace Trou_propose {

// Its outline 15 pixels either side of its axis, like the current hole's, and its axis, dashed in
// green, with its angle and crest burden at the collar. raie: scan line 1 of the profile drawn
// with transformation t. Changes no state.
void dessiner(QPainter& p, const orvaline::Transformation_vue& t, const orvaline::Raie& raie,
              const orvaline::Trou_evalue& trou);

}  // namespace Trou_propose
