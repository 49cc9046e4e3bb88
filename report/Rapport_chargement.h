// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A hole's loading and the blast's settings in the JSON report.

#include <string>

#include "geometry/Chargement_trou.h"
#include "profile/Reglages_tir.h"

namespace orvaline {

// The clearance's cause as the report writes it: "eclatement_front", "cratere", "ejection", "aucune".
const char* texte_cause(Cause_portee c);

// One-line JSON object of the loading: the linear charge, the column (from the stemming's foot
// colonne_debut, along the hole from the collar), the mass
// without and with decks, the decks, B_lim, the cratering and ejection clearances, the hole's
// clearance with decks and its cause, the same without decks, and whether it lies within the
// limit. The hole's clearance that nothing bounds is null with its flag "..._illimitee" true (the
// cratering clearance of a hole without stemming is null). "null" when the profile has no
// drilling values.
std::string chargement_json(const Chargement_trou& c, double colonne_debut);

// One-line JSON object of the settings: densite, constante_k, facteur_securite, limite, marge_bouchon.
std::string reglages_json(const Reglages_tir& r);

}  // namespace orvaline
