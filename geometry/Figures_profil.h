// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The figures of the current profile as they stand, whatever screen or window shows them: what
// every window, table and page reads after any change of the profile, its points or its hole.

#include "profile/Etat_collection.h"
#include "geometry/Mesures_profil.h"

namespace orvaline {

// A profile has a hole, and so burden figures, when its burden at the crest is positive (a
// profile read without drilling values has 0 there), as the report decides.
inline bool a_un_trou(const Profil& p) { return p.forage.distance > 0.0f; }

// Limits the angle, takes HT_0 as the face height, then the
// depths, the subdrilling and, with a hole, the burdens of scan line 1. The burden figures start
// afresh: a profile without a hole keeps none of the profile shown before it. The cursor's
// figures, which belong to the view, are left as they are.
void calculer_figures(Etat_collection& etat, Mesures_profil& m);

// Height of the reference burden ("Mesure SOLKA") above the file's zero, m.
inline constexpr float HAUTEUR_REPERE = 1.7f;

// The face's set-back at that height from the crest, from the survey's points (never from a
// drawing), and the height of the face above it.
void calculer_repere(const Profil& p, Mesures_profil& m);

// The burden figures back to their start values (no hole).
void effacer_banquettes(Mesures_profil& m);

}  // namespace orvaline
