// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The press-and-hold adjustments of the profile information window: one step of a plus or minus
// button on the current profile and its hole, and what the release stores.

#include "geometry/Appliquer_tous.h"
#include "profile/Etat_collection.h"
#include "geometry/Mesures_profil.h"

namespace orvaline {

// The window's upper limit for burdens and subdrilling, as the angle's.
inline constexpr float LIMITE_INFO = 50.0f;

// The five adjustable rows, in the window's order from the bottom up.
enum class Ligne_reglable { bourrage, angle, banquette, distance, surprofondeur };

// valeur + pas; a result that passes the bound in the direction of the step becomes that bound.
float pas_borne(float valeur, float pas, float bas, float haut);

// v truncated toward zero to one decimal, read on its decimals: 1.36 gives 1.3, and a sum of
// float steps that lands a hair below a tenth (2.9999998) gives that tenth, not the one below.
float tronquer_dixieme(float v);

// Subdrilling and vertical depth of the current values under the profile's face height ht_max,
// as the window's refresh stores them.
void surprofondeur_courante(const Etat_collection& etat, Mesures_profil& m);

// One step of a row's button (plus or minus); premier is the first step of a press. Sets
// profil_modifie on the first step.
void pas_reglage(Etat_collection& etat, Mesures_profil& m, Ligne_reglable ligne, bool plus, bool premier);

// The release of a row's button: the depth follows a new angle, and the row is selected for
// "Appliquer à tous les profils".
void fin_reglage(Etat_collection& etat, Mesures_profil& m, Ligne_reglable ligne, Selection_appliquer& selection);

}  // namespace orvaline
