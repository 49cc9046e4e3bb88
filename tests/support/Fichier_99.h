// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A survey file of nb profiles in the recorded format, every remark set to marque, so that a
// test can tell whose content a file holds.

#include <string>
#include <vector>

#include "tests/support/Texte_profil.h"

namespace orvaline::essai {

inline std::string fichier_de_profils(int nb, const std::string& marque) {
    std::vector<std::string> blocs;
    for (int k = 1; k <= nb; ++k) {
        std::vector<std::string> points;
        for (int i = 0; i < 12; ++i)
            points.push_back("HT=" + std::to_string(12 - i) + ".0\tHD=" + std::to_string(20 + i) + ".5\t" + marque);
        const std::string forage =
            k % 7 == 0 ? std::string(sans_forage)
                       : Forage_texte{.trou = k % 50, .angle = "10.0", .diametre = "102.0", .profondeur = "14.0",
                                      .banquette = "3.5", .pourcentage = "15", .banquette_mesuree = "3.20"}
                             .texte();
        blocs.push_back(bloc_lignes(k, points, forage));
    }
    return fichier(blocs);
}

}  // namespace orvaline::essai
