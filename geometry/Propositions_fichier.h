// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Proposer pour tous les profils": the proposed hole of every profile of the open file, and the
// ticked proposals written in one atomic rewrite.

#include <vector>

#include "profile/Config.h"
#include "profile/Etat_collection.h"
#include "profile/Fichier_profils.h"
#include "geometry/Proposition_forage.h"
#include "profile/Resultat.h"

namespace orvaline {

struct Proposition_profil {
    int profil = 0;                  // its place in the file, 1..nb_profil
    Valeurs_forage forage;           // as the file holds them (the angle held to 0..50)
    Proposition_forage proposition;
    // A proposal that changes the hole: what a tick can apply.
    bool applicable() const { return proposition.existe() && !proposition.trou_actuel; }
    // Offered ticked: better by the rule's order and leaving no more points out of tolerance in
    // all than the current hole (the rule would trade one burden too small for several too large).
    bool conseillee() const {
        return applicable() && (!proposition.avec_trou_actuel ||
                                proposition.propose.hors_tolerance() <= proposition.actuel.hors_tolerance());
    }
};

// Reads every profile from the file's text into a copy of the state and proposes its hole; etat
// itself (current profile, its unsaved edits, the hole tables) is left as it was.
Resultat proposer_tous(Fichier_profils& fichier, const Etat_collection& etat, Config& config,
                       std::vector<Proposition_profil>& propositions);

// Gives each listed profile the crest burden, angle and depth proposed for it (proposed again from
// the file as it stands) and writes them all in one atomic rewrite: whole or not at all. A listed
// profile whose hole is kept, or that has no proposal, is left as it is. The current profile is
// read again afterwards; the result counts the profiles given their proposal.
Resultat appliquer_propositions(Fichier_profils& fichier, Etat_collection& etat, Config& config,
                                const std::vector<int>& profils);

// Stores the proposed hole into the current profile and its hole entry, as the drilling-values
// dialog stores what was typed: the profile is marked modified, the file is written later.
void ranger_proposition(Etat_collection& etat, const Trou_evalue& t);

}  // namespace orvaline
