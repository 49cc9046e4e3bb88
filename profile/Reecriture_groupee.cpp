// Several blocks replaced in one rewrite of the profile file (the apply-to-all batch).
#include "Fichier_profils.h"
#include "Lecture_lignes.h"

namespace orvaline {

namespace {

// The index was made from the file of this size and time; a cheap look confirms that the loaded
// content still has its blocks where the index puts them, each ended by its FIN_PROFIL line.
bool fin_de_bloc(std::string_view contenu, std::uint64_t fin) {
    if (fin == 0 || fin > contenu.size() || contenu[fin - 1] != '\n') return false;
    std::string_view avant = contenu.substr(0, fin - 1);
    if (!avant.empty() && avant.back() == '\r') avant.remove_suffix(1);
    if (!avant.ends_with("FIN_PROFIL")) return false;
    avant.remove_suffix(10);
    return avant.empty() || avant.back() == '\n';
}

}  // namespace

bool Fichier_profils::index_conforme(const std::string& contenu) const {
    if (contenu.size() != indexe_.taille) return false;
    Lecture_lignes lignes(contenu);
    std::string_view entete;
    lignes.suivante(entete);
    std::uint64_t position = lignes.position();
    for (const Bloc& b : blocs_) {
        if (b.debut != position || b.fin <= b.debut || !fin_de_bloc(contenu, b.fin)) return false;
        position = b.fin;
    }
    return true;
}

Resultat Fichier_profils::ecrire_blocs(int nb_profil, const std::vector<std::pair<int, std::string>>& blocs) {
    Resultat r = indexer_si_change();
    if (!r) return r;
    std::string contenu;
    r = charger(contenu);
    if (!r) return r;
    // The blocks are taken from the index; should the content not match it, it is checked and
    // indexed again first.
    if (!index_conforme(contenu)) {
        r = indexer_contenu(contenu);
        if (!r) return r;
    }

    // Block k of the file is blocs_[k - 1]; k = blocs_.size() + 1 stands for the lines after the
    // last block. A listed k replaces them; the last text listed for a k wins.
    const std::size_t nb_blocs = blocs_.size();
    std::vector<const std::string*> nouveaux(nb_blocs + 2, nullptr);
    std::size_t taille_textes = 0;
    for (const auto& [k, texte] : blocs) {
        if (k < 1 || static_cast<std::size_t>(k) > nb_blocs + 1) continue;
        nouveaux[static_cast<std::size_t>(k)] = &texte;
        taille_textes += texte.size();
    }

    // As ecrire_profil does for one block: the header replaced, every other line copied with
    // CR LF, a listed block's lines replaced by its new text. The index of the new content is
    // kept on the way.
    std::string sortie = "NB_PROFIL=" + std::to_string(nb_profil) + "\r\n";
    sortie.reserve(contenu.size() + taille_textes + contenu.size() / 16 + 64);
    std::vector<Bloc> index;
    index.reserve(nb_blocs);
    int numero = 1;  // lines written so far
    auto ecrire_partie = [&](std::size_t k, std::string_view ancien) {
        if (const std::string* texte = nouveaux[k]) {
            sortie += *texte;
            numero += static_cast<int>(compter_sauts(*texte));
        } else {
            numero += copier_lignes_crlf(sortie, ancien);
        }
    };
    for (std::size_t k = 1; k <= nb_blocs; ++k) {
        const Bloc& b = blocs_[k - 1];
        Bloc nouveau{sortie.size(), 0, numero + 1};
        ecrire_partie(k, std::string_view(contenu).substr(b.debut, b.fin - b.debut));
        nouveau.fin = sortie.size();
        index.push_back(nouveau);
    }
    Lecture_lignes lignes(contenu);
    std::string_view entete;
    lignes.suivante(entete);
    const std::size_t debut_reste = nb_blocs > 0 ? blocs_.back().fin : lignes.position();
    // Lines after the last block: a text given for them takes their place only where there are some.
    if (debut_reste < contenu.size()) ecrire_partie(nb_blocs + 1, std::string_view(contenu).substr(debut_reste));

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
