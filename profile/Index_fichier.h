// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the profile blocks of a profile file's text stand, found by counting its FIN_PROFIL lines,
// and the checks that refuse a damaged or oversized file before anything is read from it.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "profile/Resultat.h"

namespace orvaline {

// The largest profile file accepted, checked before it is read. The largest file the format
// holds, 99 profiles of three scan lines of 150 points with 149-byte remarks on scan line 1, is
// about 3.6 MB; 10 MiB leaves room for wider numbers and stray blanks.
inline constexpr std::uint64_t TAILLE_MAX_FICHIER = 10u * 1024u * 1024u;

// The refusal of a file larger than TAILLE_MAX_FICHIER.
Resultat fichier_trop_grand();

struct Bloc_indexe {
    std::size_t debut = 0;  // offset of the line after the previous FIN_PROFIL (or the header)
    std::size_t fin = 0;    // offset just past the FIN_PROFIL line
    int ligne = 0;          // number of the block's first line in the file
};

struct Index_fichier {
    int entete = 0;              // header value as it stands in the file
    std::size_t fin_entete = 0;  // offset just past the header line
    std::vector<Bloc_indexe> blocs;

    // Offset of what follows the last block: blank lines only, in a file that was accepted.
    std::size_t debut_reste() const { return blocs.empty() ? fin_entete : blocs.back().fin; }
    std::string_view bloc(std::string_view contenu, std::size_t i) const {
        return contenu.substr(blocs[i].debut, blocs[i].fin - blocs[i].debut);
    }
};

// The structure of the file: its size, no control character but tabs and line ends, a CR only
// at the end of a line, the header "NB_PROFIL=" with an integer, at most 99 blocks, no
// "NUM_PROFIL" line inside a block, and no block left open at the end. A refusal names the line
// or the limit, and index is left as it was.
Resultat indexer_fichier(std::string_view contenu, Index_fichier& index);

// The same, and every block read once, so that no later read can meet a line it cannot take.
Resultat verifier_fichier(std::string_view contenu, Index_fichier& index);

}  // namespace orvaline
