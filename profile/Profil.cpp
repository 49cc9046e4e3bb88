// SPDX-License-Identifier: GPL-3.0-or-later
#include "profile/Profil.h"

#include "profile/Etat_collection.h"

namespace orvaline {

// Resets a profile before reading, and settles which drilling values count for a hole: the current
// profile's for its own hole, trous_fichier for the others. Remarks and drilling values survive
// the reset.
void Profil::reinitialiser() {
    for (auto& r : raies) {
        r.nb_points = 0;
        for (auto& p : r.points) {
            p.ht = 0.0f;
            p.hd = 0.0f;
        }
    }
    plusieurs_raies = false;
    // Start values that a first point replaces: a height of 12.5 is below 2000 and above -100, so
    // it becomes both extremes.
    ht_min = 2000.0f;
    hd_min = 2000.0f;
    ht_max = -100.0f;
    hd_max = 0.0f;
}

Entree_trou entree_de(const Valeurs_forage& f) {
    return {f.distance, f.angle, f.diametre, f.profondeur, f.banquette_mesuree, f.bourrage};
}

Entree_trou Etat_collection::valeurs_trou(int h) const {
    if (profil.avec_forage && profil.forage.num_trou == h) return entree_de(profil.forage);
    return trous_fichier[trou_valide(h)];
}

std::array<Entree_trou, MAX_TROUS> Etat_collection::table_trous() const {
    // Works on a copy, so trous_fichier itself stays unchanged.
    std::array<Entree_trou, MAX_TROUS> t = trous_fichier;
    if (profil.avec_forage) t[trou_valide(profil.forage.num_trou)] = entree_de(profil.forage);
    return t;
}

void Etat_collection::retenir_trou_fichier() {
    if (profil.avec_forage) trous_fichier[trou_valide(profil.forage.num_trou)] = entree_de(profil.forage);
}

}  // namespace orvaline
