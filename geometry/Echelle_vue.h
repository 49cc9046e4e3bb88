// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Scale and floor of the profile view, fitted to the face height, the hole and the reach.

#include "profile/Profil.h"

namespace orvaline {

struct Echelle_vue {
    float portee_trou = 0.0f;    // tan a * H + distance when distance > 0, else 0
    float plancher = 0.0f;       // ht_min when <= 0, else 0; minus the subdrilling when the hole goes below
    float echelle = 1.0f;        // pixels per metre
    float surprofondeur = 0.0f;  // c * profondeur - H with the H of that moment
};

// H is profil.ht_max as it stands (the face height before scan line 1 is drawn).
// A vertical span (face height or hole depth) or a reach that is zero or negative does not
// divide: the scale then stays finite (the span counts as 1 m, or the reach sets no limit).
Echelle_vue calculer_echelle(const Profil& profil, int hauteur_client);

}  // namespace orvaline
