// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Drawing pass of the top view: the bench outline and crest line, every hole with its number,
// and the figures and dimension lines of the selected hole, from a layout computed beforehand.

#include "geometry/Ecrans_calculs.h"
#include "views/Style_ecrans.h"

class QPainter;

namespace orvaline {

void dessiner_vue_dessus(QPainter& p, const Plan_vue_dessus& plan, const Style_ecrans& style,
                         int largeur_client, int hauteur_client, bool barre_commandes);

}  // namespace orvaline
