// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Texts of the screens: placed by the top-left corner of their cell, and the titles centred
// in a third of the top band with an estimate of 11 pixels per character.

#include <QString>

class QPainter;

namespace orvaline {

enum class Tiers { gauche, milieu, droite };

// x = (W/3 - 11 n) / 2 + offset, offset +10, W/3 or 2W/3 - 10 (W/3 and 2W/3 integer divisions).
int x_titre(int largeur_fenetre, int nb_caracteres, Tiers tiers);

// One line at y = 50, two lines at y = 35 and y = 60, in the painter's current font and pen.
void dessiner_titre(QPainter& p, int largeur_fenetre, Tiers tiers, const QString& ligne1,
                    const QString& ligne2 = QString());

// Text whose cell's top-left corner is (x, y), on a transparent background.
void texte_haut_gauche(QPainter& p, int x, int y, const QString& texte);

}  // namespace orvaline
