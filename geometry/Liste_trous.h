// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rows of the table of values' page "Liste": one per profile of the file that has a hole,
// with that hole's values and its own subdrilling.

#include <vector>

#include "profile/Config.h"
#include "profile/Etat_collection.h"
#include "profile/Fichier_profils.h"

namespace orvaline {

struct Ligne_liste {
    int profil = 0;                      // 1-based profile number
    int trou = 0;                        // its hole number
    Entree_trou valeurs;                 // the hole's values as its last read stored them
    double profondeur_verticale = 0.0;   // c * profondeur
    double surprofondeur = 0.0;          // c * profondeur minus the face height of this profile
};

// Every profile of the open file read again from its text into a copy (the current profile and
// the tables in `courant` are left as they are); the profile shown counts with its values in
// memory, saved or not. Profiles without drilling values have no row.
std::vector<Ligne_liste> lignes_liste(Fichier_profils& fichier, const Etat_collection& courant, Config config);

}  // namespace orvaline
