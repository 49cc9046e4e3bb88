// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The metrics of a profile that need no screen: depths, subdrilling and the burdens of scan line 1.

#include <vector>

#include "geometry/Banquette_point.h"
#include "geometry/Mesures_profil.h"
#include "profile/Profil.h"

namespace orvaline {

// c * profondeur, c the cosine of the angle: the vertical depth of the hole, on the file's decimals.
double profondeur_verticale(float profondeur, float angle);

// surprofondeur = c * profondeur - H and profondeur_verticale = c * profondeur.
void calculer_profondeurs(const Valeurs_forage& f, float H, Mesures_profil& m);

// The burden loop over scan line 1 (called when distance > 0): min and max among the points
// above the hole bottom H - c * profondeur, the mean over all points, the toe burden and the
// surface. Computed in double on the file's decimals; ties are decided by the EGALITE rule of
// Tolerance.h: a point at the bottom is not above it, and among equal burdens the first point
// wins. A line without points gives a mean and a toe burden of 0. When detail is given it
// receives d, T, b, p of every point.
void calculer_banquettes(const Raie& raie, const Valeurs_forage& f, float H, Mesures_profil& m,
                         std::vector<Banquette_point>* detail = nullptr);

// The burden figures of scan line 1 in double, before they are stored as floats: what the printed
// pages and the summary format, so that their decimals are decided on the file's values.
struct Banquettes_exactes {
    double min = 65536.0, max = 0.0;          // among the points above the hole bottom
    double position_min = 0.0, position_max = 0.0;
    int indice_min = -1, indice_max = -1;     // -1: no point lies above the hole bottom
    double moyenne = 0.0, pied = 0.0, surface = 0.0;
};

// The loop of calculer_banquettes (same rules), its figures in double.
Banquettes_exactes banquettes_exactes(const Raie& raie, const Valeurs_forage& f, float H,
                                      std::vector<Banquette_point>* detail = nullptr);

// Depth along the hole that keeps the given subdrilling under a face of height H.
float profondeur_pour_surprofondeur(float surprofondeur, float H, float angle);

}  // namespace orvaline
