#include "Reecriture.h"

#include "Lecture_lignes.h"

namespace orvaline {

std::string texte_reecrit(std::string_view contenu, const Index_fichier& index, int entete,
                          const std::vector<Remplacement>& remplacements, int& nb_remplaces) {
    const std::size_t nb_blocs = index.blocs.size();
    std::vector<const std::string_view*> nouveaux(nb_blocs + 2, nullptr);
    std::size_t taille = contenu.size() + contenu.size() / 16 + 32;  // room for LF lines gaining a CR
    for (const Remplacement& r : remplacements) {
        if (r.k < 1 || static_cast<std::size_t>(r.k) > nb_blocs + 1) continue;
        nouveaux[static_cast<std::size_t>(r.k)] = &r.texte;
        taille += r.texte.size();
    }

    std::string sortie = "NB_PROFIL=" + std::to_string(entete) + "\r\n";
    sortie.reserve(taille);
    nb_remplaces = 0;
    for (std::size_t k = 1; k <= nb_blocs; ++k) {
        if (const std::string_view* texte = nouveaux[k]) {
            sortie += *texte;
            ++nb_remplaces;
        } else {
            copier_lignes(sortie, index.bloc(contenu, k - 1));
        }
    }
    const std::string_view reste = contenu.substr(index.debut_reste());
    if (!reste.empty()) {
        if (const std::string_view* texte = nouveaux[nb_blocs + 1]) {
            sortie += *texte;
            ++nb_remplaces;
        } else {
            copier_lignes(sortie, reste);
        }
    }
    return sortie;
}

}  // namespace orvaline
