// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The profile view after the rock: the cursor, the blast hole with its stemming and dimension
// marks, the theoretical burden lines, the face height, the subdrilling and the toe level.

#include <QPolygon>

class QPainter;
class Ressources_dessin;
namespace orvaline {
struct Plan_vue;
}

namespace Marques_trou {

// The hole's outline from its bottom to its collar, 15 pixels either side of its axis.
QPolygon contour(int x_bas, int y_bas, int x_haut, int y_haut);

// Draws the marks of a plan. Changes no state.
void dessiner(QPainter& p, const orvaline::Plan_vue& plan, const Ressources_dessin& r);

}  // namespace Marques_trou
