// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tick of a screen timer, as the main window runs it: the requests a dialog left served, the
// erase, then the screen's pass on the canvas. The window and the tests' host both run it.

#include <QSize>

class Ecrans_secondaires;
class Hote_fenetre;
class QPaintDevice;
struct Etat_application;

// Tick of timer n on a canvas of the client's size. Returns false when the window is busy and the
// tick does nothing; true otherwise (for the profile view, the caller then follows the figures).
bool executer_tic(Etat_application& etat, Hote_fenetre& hote, Ecrans_secondaires& ecrans, int n, QPaintDevice& canvas);
