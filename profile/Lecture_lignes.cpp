// SPDX-License-Identifier: GPL-3.0-or-later
#include "profile/Lecture_lignes.h"

namespace orvaline {

// Lecture_lignes strips each line end and CR LF replaces it; an empty text adds nothing and
// returns 0.
int copier_lignes(std::string& sortie, std::string_view texte) {
    Lecture_lignes lignes(texte);
    std::string_view ligne;
    int nb = 0;
    while (lignes.suivante(ligne)) {
        sortie += ligne;
        sortie += "\r\n";
        ++nb;
    }
    return nb;
}

}  // namespace orvaline
