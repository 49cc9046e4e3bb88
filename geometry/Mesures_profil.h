// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Figures derived from the current profile and its drilling values by the profile view's pass.

namespace orvaline {

// Kept from one pass to the next: a figure that a pass does not recompute keeps its value,
// also from the previous profile.
struct Mesures_profil {
    float surprofondeur = 0.0f;         // c * profondeur - H; negative when the hole ends above the toe
    float profondeur_verticale = 0.0f;  // c * profondeur
    float banquette_min = 65536.0f;     // smallest burden among the points above the hole bottom
    float position_min = 0.0f;
    int indice_min = 0;
    float banquette_max = 0.0f;         // largest burden among the same points
    float position_max = 0.0f;
    int indice_max = 0;
    float banquette_moyenne = 0.0f;     // mean over all points of scan line 1
    float banquette_pied = 0.0f;        // burden of the last point
    float surface_profil = 0.0f;        // m2 between face and hole
    float recul_repere = 0.0f;          // hd_ht_max minus the face's HD at 1.7 m
    float hauteur_repere = 0.0f;        // H - 1.7
    bool repere_trouve = false;         // the face reaches 1.7 m: recul_repere stands

    bool operator==(const Mesures_profil&) const = default;
};

}  // namespace orvaline
