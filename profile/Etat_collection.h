#pragma once
// State of the open profile file: the current profile and the tables that cover the whole file.

#include <array>

#include "profile/Profil.h"

namespace orvaline {

struct Etat_collection {
    int nb_profil = 0;
    int profil_courant = 1;
    Profil profil;                                      // the one profile held in memory
    std::array<Entree_trou, MAX_TROUS> table_trous{};   // indexed by hole number
    std::array<int, 100> trou_du_profil{};              // indexed by profile number
    bool profil_modifie = false;
    std::array<float, MAX_POINTS> copie_ht{};           // scan line 1 as last read or written
    std::array<float, MAX_POINTS> copie_hd{};

    // Current drilling values: the six per-hole values come from table_trous[num_trou].
    Entree_trou& entree_courante() { return table_trous[trou_valide(profil.forage.num_trou)]; }
    const Entree_trou& entree_courante() const { return table_trous[trou_valide(profil.forage.num_trou)]; }

    // Copies the six per-hole current values into the entry of the current hole, and back.
    void ranger_valeurs_trou();
    void reprendre_valeurs_trou();

    static int trou_valide(int n) { return (n >= 0 && n < MAX_TROUS) ? n : 0; }
};

}  // namespace orvaline
