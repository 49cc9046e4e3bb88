// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One profile block of the profile file: reading it into a profile, and writing a profile as a block.

#include <string>
#include <string_view>

#include "profile/Etat_collection.h"
#include "profile/Profil.h"
#include "profile/Resultat.h"

namespace orvaline {

struct Forage_lu {
    bool present = false;          // "VALEUR_FORAGE=1" and its lines were read
    bool ancienne_forme = false;   // eight lines, no BOURRAGE: the caller supplies the stemming
    Valeurs_forage valeurs;        // all nine (bourrage left as it was in the older form)
};

// Reads the block held in bloc (from the line after the previous "FIN_PROFIL", or after the
// header, through its own "FIN_PROFIL"; premiere_ligne is the file's number of its first line)
// into p, which is reset first. nb_lus_raie1 gets how many points of scan line 1 were read
// before the discards. A line that does not parse, a hole number outside 0..49 or more than
// 150 points in a scan line make it fail with a message that names the line; p is then left as it was.
Resultat lire_bloc(std::string_view bloc, int premiere_ligne, Profil& p, Forage_lu& forage, int& nb_lus_raie1);

// The block of the current profile numbered k, CR LF line ends. Scan lines 2 and 3 are kept:
// the last point before each "NUM_RAIE=" header is repeated, since the reader discards it.
std::string texte_bloc(const Etat_collection& etat, int k);
// The same text appended to s (a batch gathers its blocks in one string); returns its number of
// lines, which the rewrite then need not count.
int ajouter_texte_bloc(std::string& s, const Etat_collection& etat, int k);

// Empty when the current profile can be written; otherwise why not (a value that is not finite
// or a hole number outside 0..49 would make the file unreadable), as the refusal to write
// profile k (0: the profile is not named).
Message defaut_ecriture(const Etat_collection& etat, int k = 0);

// A remark as it may stand in a point line: control characters become spaces, at most 149 bytes.
std::string remarque_ecrivable(std::string_view remarque);

}  // namespace orvaline
