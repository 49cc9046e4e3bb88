// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One drawing pass of a screen on any painter: the screen's preparation, which changes the state,
// then its drawing, which does not. The window's tick and the tests run passes through it.

#include <QSize>

#include "views/Ecran_profil.h"
#include "views/Effacement.h"

class Ecrans_secondaires;
class Hote_fenetre;
class QPaintDevice;
struct Etat_application;

// Pass of screen n (0, 3, 8, 10) on a device of the client's size, after the erase given.
// Returns what the view timer does after a profile-view pass (continuer for the other screens).
Suite_vue executer_passe(Etat_application& etat, Ecrans_secondaires& ecrans, int n, const Effacement& effacement,
                         QPaintDevice& cible, QSize taille_client);

// After a profile-view pass: the view timer stopped or restarted as the pass asked, and one
// fewer of the passes a refresh request keeps alive.
void suivre_passe_profil(Suite_vue suite, Etat_application& etat, Hote_fenetre& hote);
