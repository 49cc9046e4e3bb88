// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The profile view's top band as drawn: the texts of a plan (figures panel or button labels), and
// the line legend.

#include <vector>

#include "geometry/Plan_vue.h"

class QPainter;

namespace Bandeau_profil {

void dessiner_textes(QPainter& p, const std::vector<orvaline::Texte_vue>& textes);
void dessiner_legende(QPainter& p);

}  // namespace Bandeau_profil
