#pragma once
// The profile view after the rock: the cursor, the blast hole with its stemming and dimension
// marks, the theoretical burden lines, the face height, the subdrilling and the toe level.

#include <QPolygon>
#include <QSize>

class QPainter;
struct Etat_application;

namespace Marques_trou {

// The hole's outline from its bottom to its collar, 15 pixels either side of its axis.
QPolygon contour(int x_bas, int y_bas, int x_haut, int y_haut);

// Draws from the layout the pass prepared, for a client of this size. Changes no state.
void dessiner(QPainter& p, const Etat_application& etat, QSize taille_client);

}  // namespace Marques_trou
