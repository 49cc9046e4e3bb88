// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Screen positions of the blast hole (collar, bottom, bottom of the stemming) and the subdrilling label row.

#include "profile/Profil.h"
#include "geometry/Transformation_vue.h"

namespace orvaline {

struct Positions_trou {
    int x_tete_trou = 0, y_tete_trou = 0;  // collar, bounded to 0..W and 127..hauteur_client
    int x_pied_trou = 0, y_pied_trou = 0;  // bottom, bounded the same way
    int x_bourrage = 0, y_bourrage = 0;    // bottom of the stemming, not bounded

    bool operator==(const Positions_trou&) const = default;
};

// H is the face height (HT_0 once scan line 1 is drawn); (ht0, hd0) the first point of scan line 1.
Positions_trou calculer_positions_trou(const Transformation_vue& t, const Valeurs_forage& f, float H,
                                       float ht0, float hd0, int largeur_client);

// Row of the subdrilling label: halfway between the toe row y(0) and the hole-bottom row
// y(-surprofondeur), at most hauteur_client - 60. A subdrilling of exactly 0 draws no mark: the
// previous row is returned.
int repere_surprofondeur_y(const Transformation_vue& t, float surprofondeur, int precedent);

}  // namespace orvaline
