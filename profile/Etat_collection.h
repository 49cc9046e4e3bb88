// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// State of the open profile file: the current profile and the tables that cover the whole file.

#include <array>

#include "profile/Profil.h"

namespace orvaline {

// The six per-hole values of a profile's drilling values.
Entree_trou entree_de(const Valeurs_forage& f);

struct Etat_collection {
    int nb_profil = 0;
    int profil_courant = 1;
    Profil profil;                                      // the one profile held in memory
    // Each hole's values as the file holds them (last read or written), indexed by hole number.
    // The hole of the profile shown is not read here: its drilling values are the one truth while
    // it is shown (valeurs_trou), and its entry follows them when the profile is read or written.
    std::array<Entree_trou, MAX_TROUS> trous_fichier{};
    std::array<int, 100> trou_du_profil{};              // indexed by profile number
    bool profil_modifie = false;
    std::array<float, MAX_POINTS> copie_ht{};           // scan line 1 as last read or written
    std::array<float, MAX_POINTS> copie_hd{};

    // Hole h's values: the current profile's own when it drills hole h, else the file's.
    Entree_trou valeurs_trou(int h) const;
    // Every hole's values, read as valeurs_trou does.
    std::array<Entree_trou, MAX_TROUS> table_trous() const;
    // The file now holds the current profile's values (it was just read or written).
    void retenir_trou_fichier();

    static int trou_valide(int n) { return (n >= 0 && n < MAX_TROUS) ? n : 0; }
};

}  // namespace orvaline
