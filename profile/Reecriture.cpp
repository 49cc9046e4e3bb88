// SPDX-License-Identifier: GPL-3.0-or-later
#include "profile/Reecriture.h"

#include <algorithm>

#include "profile/Lecture_lignes.h"

namespace orvaline {

// Rebuilds a profile file's text in memory, in one pass over the indexed blocks, and fills the
// index of the result on the way. The replacements are first sorted into a table by block number;
// each block then comes from its new text or, through copier_lignes, from contenu, and the lines
// after the last block close the text.
std::string texte_reecrit(std::string_view contenu, const Index_fichier& index, int entete,
                          const std::vector<Remplacement>& remplacements, int& nb_remplaces,
                          Index_fichier& nouvel_index) {
    const std::size_t nb_blocs = index.blocs.size();
    // Slot k serves block k: slot 0 stays unused and slot nb_blocs + 1 is for the trailing lines.
    std::vector<const Remplacement*> nouveaux(nb_blocs + 2, nullptr);
    std::size_t taille = contenu.size() + contenu.size() / 16 + 32;  // room for LF lines gaining a CR
    for (const Remplacement& r : remplacements) {
        if (r.k < 1 || static_cast<std::size_t>(r.k) > nb_blocs + 1) continue;
        nouveaux[static_cast<std::size_t>(r.k)] = &r;
        taille += r.texte.size();
    }

    std::string sortie = "NB_PROFIL=" + std::to_string(entete) + "\r\n";
    sortie.reserve(taille);
    nouvel_index = Index_fichier{};
    nouvel_index.entete = entete;
    nouvel_index.fin_entete = sortie.size();
    nouvel_index.blocs.reserve(nb_blocs);
    int ligne = 2;  // number of the next line written
    nb_remplaces = 0;
    for (std::size_t k = 1; k <= nb_blocs; ++k) {
        Bloc_indexe bloc{sortie.size(), 0, ligne};
        if (const Remplacement* r = nouveaux[k]) {
            sortie += r->texte;
            ligne += r->nb_lignes >= 0 ? r->nb_lignes : static_cast<int>(std::count(r->texte.begin(), r->texte.end(), '\n'));
            ++nb_remplaces;
        } else {
            ligne += copier_lignes(sortie, index.bloc(contenu, k - 1));
        }
        bloc.fin = sortie.size();
        // A removed block wrote nothing and gets no entry, so later blocks move down: with block 2
        // of 3 removed, old block 3 becomes block 2.
        if (bloc.fin > bloc.debut) nouvel_index.blocs.push_back(bloc);
    }
    const std::string_view reste = contenu.substr(index.debut_reste());
    if (!reste.empty()) {
        if (const Remplacement* r = nouveaux[nb_blocs + 1]) {
            sortie += r->texte;
            ++nb_remplaces;
            nouvel_index = Index_fichier{};
        } else {
            copier_lignes(sortie, reste);
        }
    }
    return sortie;
}

}  // namespace orvaline
