// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Printing and capture of the main window, built on the application state and the window host.

#include "output/Capture.h"
#include "output/Impression.h"

struct Sorties {
    Sorties(Etat_application& etat, Hote_fenetre& hote) : impression(etat, hote), capture(etat, hote) {}
    Impression impression;
    Capture capture;
};
