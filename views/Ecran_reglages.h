// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Drawing pass of the display-settings screen: titles, header cells, the four profile rows with
// their spacings, and the hole-spacing brackets, from a layout computed beforehand.

#include "geometry/Ecrans_calculs.h"
#include "views/Style_ecrans.h"

class QPainter;

namespace orvaline {

// barre_commandes: the start screen's command bar still holds the band, so no bar nor titles.
void dessiner_ecran_reglages(QPainter& p, const Plan_reglages& plan, const Style_ecrans& style,
                             int largeur_fenetre, bool barre_commandes);

}  // namespace orvaline
