// Several blocks replaced in one rewrite of the profile file (the apply-to-all batch).
#include <map>

#include "Fichier_profils.h"
#include "Lecture_lignes.h"

namespace orvaline {

Resultat Fichier_profils::ecrire_blocs(int nb_profil, const std::vector<std::pair<int, std::string>>& blocs) {
    Resultat r = indexer_si_change();
    if (!r) return r;
    std::string contenu;
    r = charger(contenu);
    if (!r) return r;

    std::map<int, const std::string*> nouveaux;
    for (const auto& [k, texte] : blocs) nouveaux[k] = &texte;

    // As ecrire_profil does for one block: the header replaced, every other line copied with
    // CR LF, a listed block's lines dropped and its new text written at its first line. The
    // index of the new content is kept on the way.
    const std::string fin_ligne = "\r\n";
    Lecture_lignes lignes(contenu);
    std::string_view ligne;
    lignes.suivante(ligne);
    std::string sortie = "NB_PROFIL=" + std::to_string(nb_profil) + fin_ligne;
    sortie.reserve(contenu.size() + 4096);
    std::vector<Bloc> index;
    Bloc courant{sortie.size(), 0, 2};
    int numero = 1;  // lines written so far
    int b = 1;
    int ecrit = 0;
    while (lignes.suivante(ligne)) {
        const auto it = nouveaux.find(b);
        if (it == nouveaux.end()) {
            sortie.append(ligne);
            sortie += fin_ligne;
            ++numero;
        } else if (ecrit != b) {
            sortie += *it->second;
            for (char c : *it->second) numero += c == '\n';
            ecrit = b;
        }
        if (ligne == "FIN_PROFIL") {
            ++b;
            courant.fin = sortie.size();
            index.push_back(courant);
            courant = Bloc{sortie.size(), 0, numero + 1};
        }
    }

    r = ecrire(chemin_, sortie);
    if (!r) return r;
    // The copied blocks were checked when the file was indexed, and the new ones are the
    // writer's own text of profiles it accepted (defaut_ecriture): no second parse is needed.
    entete_ = nb_profil;
    blocs_ = std::move(index);
    noter_date();
    r.fichier_reecrit = true;
    return r;
}

}  // namespace orvaline
