// Several blocks replaced in one rewrite of the profile file (the apply-to-all batch).
#include "Fichier_profils.h"
#include "Lecture_lignes.h"

namespace orvaline {

namespace {

// texte, the bytes of a block, ends with its FIN_PROFIL line.
bool fin_de_bloc(std::string_view texte) {
    if (texte.empty() || texte.back() != '\n') return false;
    texte.remove_suffix(1);
    if (!texte.empty() && texte.back() == '\r') texte.remove_suffix(1);
    if (!texte.ends_with("FIN_PROFIL")) return false;
    texte.remove_suffix(10);
    return texte.empty() || texte.back() == '\n';
}

}  // namespace

// Piece k of the file is block k (blocs_[k - 1]) for k <= n, piece n + 1 the lines after the last
// block. The pieces that are kept (not listed in remplace) are read, each run of neighbours at
// once, into lu, and each kept block must still end with its FIN_PROFIL line where the index puts
// it. False when that does not hold or the file has no block (its header's end is not indexed).
bool Fichier_profils::lire_pieces_gardees(const std::vector<bool>& remplace, std::string& lu,
                                          std::vector<std::string_view>& pieces) {
    const std::size_t n = blocs_.size();
    if (n == 0 || indexe_.taille < blocs_.back().fin) return false;
    auto debut_piece = [&](std::size_t k) { return blocs_[k - 1].debut; };
    auto fin_piece = [&](std::size_t k) { return k <= n ? blocs_[k - 1].fin : indexe_.taille; };

    std::uint64_t total = 0;
    for (std::size_t k = 1; k <= n + 1; ++k)
        if (!remplace[k]) total += fin_piece(k) - (k <= n ? debut_piece(k) : blocs_.back().fin);
    lu.resize(total);

    std::size_t place = 0;
    for (std::size_t k = 1; k <= n + 1;) {
        if (remplace[k]) {
            ++k;
            continue;
        }
        const std::uint64_t debut = k <= n ? debut_piece(k) : blocs_.back().fin;
        std::size_t fin_run = k;
        while (fin_run + 1 <= n + 1 && !remplace[fin_run + 1]) ++fin_run;
        const std::uint64_t fin = fin_piece(fin_run);
        if (!lecture_.lire(chemin_, sur_disque_, debut, lu.data() + place, fin - debut)) return false;
        for (; k <= fin_run; ++k) {
            const std::uint64_t d = k <= n ? debut_piece(k) : blocs_.back().fin;
            pieces[k] = std::string_view(lu).substr(place + (d - debut), fin_piece(k) - d);
            if (k <= n && !fin_de_bloc(pieces[k])) return false;
        }
        place += fin - debut;
    }
    return true;
}

Resultat Fichier_profils::ecrire_blocs(int nb_profil, const std::vector<std::pair<int, std::string_view>>& blocs) {
    Resultat r = indexer_si_change();
    if (!r) return r;

    // Block k of the file is blocs_[k - 1]; k = blocs_.size() + 1 stands for the lines after the
    // last block. A listed k replaces them; the last text listed for a k wins.
    std::vector<const std::string_view*> nouveaux;
    std::vector<bool> remplace;
    auto lister = [&]() {
        nouveaux.assign(blocs_.size() + 2, nullptr);
        for (const auto& [k, texte] : blocs)
            if (k >= 1 && static_cast<std::size_t>(k) <= blocs_.size() + 1) nouveaux[static_cast<std::size_t>(k)] = &texte;
        remplace.assign(nouveaux.size(), false);
        for (std::size_t k = 0; k < nouveaux.size(); ++k) remplace[k] = nouveaux[k] != nullptr;
    };
    lister();

    // Only the kept pieces are read, through the index. Should the file not match it, the whole
    // file is read, checked and indexed again, and the pieces are taken from it.
    std::string lu;
    std::vector<std::string_view> pieces(blocs_.size() + 2);
    bool reste_present;
    if (lire_pieces_gardees(remplace, lu, pieces)) {
        reste_present = indexe_.taille > blocs_.back().fin;
    } else {
        r = charger(lu);
        if (!r) return r;
        r = indexer_contenu(lu);
        if (!r) return r;
        lister();
        pieces.assign(blocs_.size() + 2, {});
        Lecture_lignes lignes(lu);
        std::string_view entete;
        lignes.suivante(entete);
        for (std::size_t k = 1; k <= blocs_.size(); ++k)
            pieces[k] = std::string_view(lu).substr(blocs_[k - 1].debut, blocs_[k - 1].fin - blocs_[k - 1].debut);
        const std::size_t debut_reste = blocs_.empty() ? lignes.position() : blocs_.back().fin;
        pieces[blocs_.size() + 1] = std::string_view(lu).substr(debut_reste);
        reste_present = debut_reste < lu.size();
    }

    // As ecrire_profil does for one block: the header replaced, every other line copied with
    // CR LF, a listed block's lines replaced by its new text. The index of the new content is
    // kept on the way.
    const std::size_t nb_blocs = blocs_.size();
    std::size_t taille = lu.size() + lu.size() / 16 + 64;
    for (const auto* t : nouveaux)
        if (t) taille += t->size();
    std::string sortie = "NB_PROFIL=" + std::to_string(nb_profil) + "\r\n";
    sortie.reserve(taille);
    std::vector<Bloc> index;
    index.reserve(nb_blocs);
    int numero = 1;  // lines written so far
    auto ecrire_piece = [&](std::size_t k) {
        if (const std::string_view* texte = nouveaux[k]) {
            sortie += *texte;
            numero += static_cast<int>(compter_sauts(*texte));
        } else {
            numero += copier_lignes_crlf(sortie, pieces[k]);
        }
    };
    for (std::size_t k = 1; k <= nb_blocs; ++k) {
        Bloc nouveau{sortie.size(), 0, numero + 1};
        ecrire_piece(k);
        nouveau.fin = sortie.size();
        index.push_back(nouveau);
    }
    // Lines after the last block: a text given for them takes their place only where there are some.
    if (reste_present) ecrire_piece(nb_blocs + 1);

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
