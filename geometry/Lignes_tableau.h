// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The per-point rows that the table of values, the bench table, the printed bench page and the
// report show: one row per point of scan line 1, in file order.

#include <vector>

#include "geometry/Mesures_profil.h"
#include "profile/Profil.h"

namespace orvaline {

enum class Marque_extreme {
    aucune,
    min,  // the burden cell reads "%1.2fm MIN"
    max,  // the burden cell reads "%1.2fm MAX"
};

// One row, in metres, computed in double on the file's decimals. With a = the drilling angle,
// c = cos a, s = sin a, t = tan a, and h = distance + (HD_0 - HD_i) - t * dz the horizontal gap
// from the hole axis to the point at the point's height:
struct Ligne_tableau {
    double profondeur = 0.0;            // "Profondeur": along the hole, from the collar to the foot of
                                        // the perpendicular from the point: dz / c + s * h
    double profondeur_verticale = 0.0;  // "Profondeur Vert.": dz = HT_0 - HT_i, below the first point
    double banquette = 0.0;             // "Banquette": the burden c * h, perpendicular to the axis
    double ecart_theorique = 0.0;       // "Banquette-Théorique": banquette - the theoretical burden
    Marque_extreme marque = Marque_extreme::aucune;
    bool hors_tolerance = false;        // the remark column shows "Hors Tolerance" when the remark is empty
    bool au_dessus_fond = false;        // above the hole bottom: takes part in MIN and MAX
};

// The rows of scan line 1 under the drilling values f (the angle as the view uses it, limited to
// 0..50 degrees) and the face height H (HT_0 once the view has drawn the line).
//
// MIN and MAX: the smallest and the largest burden among the points above the hole bottom
// H - c * profondeur; a point at the bottom is not above it, and among equal burdens the first
// point keeps the mark (the rules of calculer_banquettes, which the view's figures come from).
// When one point is both, it is marked MIN. When no point lies above the bottom no row is marked.
//
// Out of tolerance: hors_tolerance() of Tolerance.h, a burden on a bound being within tolerance.
// Ties throughout are decided by its EGALITE rule (1e-6 m).
std::vector<Ligne_tableau> lignes_tableau(const Raie& raie, const Valeurs_forage& f, float H);

// The bench table's rows (the window and the printed bench page): the same rows, marked by the
// bench table's own extremes. These start at 0 (largest) and 200 (smallest) and are taken among
// the points above the hole bottom with the same tie rules; they are written into
// banquette_min/max, position_min/max and indice_min/max of m. A burden not below 200 is never
// the smallest and one not above 0 never the largest; an extreme that no point reached keeps
// its start value and its index, and no row carries its mark.
std::vector<Ligne_tableau> lignes_banquettes(const Raie& raie, const Valeurs_forage& f, float H, Mesures_profil& m);

}  // namespace orvaline
