// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The new text of a profile file: its header set, chosen blocks replaced or removed, every other
// line copied as the writers end lines (CR LF).

#include <string>
#include <string_view>
#include <vector>

#include "profile/Index_fichier.h"

namespace orvaline {

// Block k (1-based) of the file takes texte; an empty texte removes the block. k = number of
// blocks + 1 stands for the lines after the last block, replaced only where there are some.
struct Remplacement {
    int k = 0;
    std::string_view texte;
    int nb_lignes = -1;  // lines of texte when its writer knows them (-1: counted here)
};

// contenu with the header "NB_PROFIL=<entete>" and the listed blocks replaced (the last text
// listed for a k wins; a k outside the file is ignored). nb_remplaces gets how many blocks
// were replaced or removed, and nouvel_index where the blocks of the new text stand. The texts
// given are whole blocks (texte_bloc); one given for the lines after the last block leaves
// nouvel_index empty, to be found again with indexer_fichier.
std::string texte_reecrit(std::string_view contenu, const Index_fichier& index, int entete,
                          const std::vector<Remplacement>& remplacements, int& nb_remplaces,
                          Index_fichier& nouvel_index);

}  // namespace orvaline
