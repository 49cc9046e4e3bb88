// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// When there is no profile to show (no file open, a refused file, a file of no profiles): the
// start screen shows, and nothing of an earlier file stays on screen or in memory to be edited.

class Hote_fenetre;
struct Etat_application;

// A profile file is open and holds at least one profile.
bool profils_disponibles(const Etat_application& etat);
// True when profils_disponibles; otherwise tells the operator why in a French message and
// shows the start screen.
bool exiger_profils(Etat_application& etat, Hote_fenetre& hote);
// Forgets the file and the profile in memory (a file command has just closed or refused it),
// closes the windows that follow the profile and shows the start screen on a cleared client area.
void oublier_fichier(Etat_application& etat, Hote_fenetre& hote);
// The start screen on a cleared client area; the other screens' timers stop.
void retour_ecran_depart(Etat_application& etat, Hote_fenetre& hote);
