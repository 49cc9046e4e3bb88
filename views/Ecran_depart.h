// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The start screen (screen 0): the command bar with the two step labels; the drawing area stays white.

#include <QSize>

#include "views/Effacement.h"

class Hote_fenetre;
class QPainter;
struct Etat_application;

namespace Ecran_depart {

// entrer_ecran_depart: the screen becomes current, its pass runs once, then every 400 ms.
void entrer(Etat_application& etat, Hote_fenetre& hote);
// Pass 0: the screen is current and the command bar takes the top-band taps.
void preparer(Etat_application& etat);

struct Scene {
    const Etat_application& etat;
    Effacement effacement;  // with a full repaint, the fixed part is drawn: bar bitmap and step labels
    QSize taille_client;
};
// Paints the scene on a target of size cible, scaled as the profile view is. Changes no state.
void dessiner(QPainter& p, const Scene& scene, QSize cible);

}  // namespace Ecran_depart
