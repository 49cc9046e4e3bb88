// SPDX-License-Identifier: GPL-3.0-or-later
#include "profile/Fichier_profils.h"

#include <algorithm>

#include "profile/Bloc_profil.h"
#include "profile/Copies_travail.h"
#include "profile/Ecriture_atomique.h"
#include "profile/Lecture_lignes.h"

namespace orvaline {

namespace {

// The name the working copies of a rewrite start with.
constexpr const char* nom_copie = "texte.tmp";

using Code = Message::Code;

Resultat sans_fichier() { return Resultat::echec(Erreur::aucun_fichier, {.code = Code::aucun_fichier}); }

// A failure of a rewrite, said as such: nothing was written.
Resultat non_ecrit(Message m) {
    m.suite = Suite::non_modifie;
    return Resultat::echec(Erreur::ecriture_impossible, std::move(m));
}

// The whole file, refused unread when it is larger than the format can hold; a refusal says why.
Resultat charger(const std::filesystem::path& chemin, std::string& contenu, Etat_disque& etat) {
    return lire_entree(chemin, TAILLE_MAX_FICHIER, contenu, &etat);
}

}  // namespace

// --- Opening and the file's text ---------------------------------------------------------------

Resultat Fichier_profils::ouvrir(const std::filesystem::path& chemin) {
    fermer();
    std::string contenu;
    Index_fichier index;
    Etat_disque etat;
    Resultat r = charger(chemin, contenu, etat);
    if (r) r = verifier_fichier(contenu, index);
    if (!r) return r;
    chemin_ = chemin;
    contenu_ = std::move(contenu);
    index_ = std::move(index);
    disque_ = etat;
    ouvert_ = true;
    return r;
}

Resultat Fichier_profils::ouvrir_texte(std::string contenu, const std::filesystem::path& nom) {
    fermer();
    Index_fichier index;
    Resultat r = verifier_fichier(contenu, index);
    if (!r) return r;
    chemin_ = nom;
    contenu_ = std::move(contenu);
    index_ = std::move(index);
    ouvert_ = true;
    en_memoire_ = true;
    return r;
}

void Fichier_profils::fermer() {
    ouvert_ = false;
    en_memoire_ = false;
    contenu_.clear();
    contenu_.shrink_to_fit();
    index_ = Index_fichier{};
    disque_ = Etat_disque{};
}

int Fichier_profils::nb_profil_fichier() const { return index_.entete; }

Resultat Fichier_profils::actualiser() {
    if (!ouvert_) return sans_fichier();
    if (en_memoire_) return {};
    Etat_disque maintenant;
    // A file that cannot be looked at any more (removed, renamed) is read again, which says why.
    if (etat_disque(chemin_, maintenant) && maintenant == disque_) return {};
    std::string contenu;
    Index_fichier index;
    Etat_disque etat;
    Resultat r = relire(contenu, index, etat);
    if (!r) return r;
    contenu_ = std::move(contenu);
    index_ = std::move(index);
    disque_ = etat;
    return r;
}

Resultat Fichier_profils::relire(std::string& lu, Index_fichier& index, Etat_disque& etat) const {
    if (en_memoire_) {
        lu = contenu_;
        index = index_;
        return {};
    }
    Resultat r = charger(chemin_, lu, etat);
    if (!r) return r;
    if (lu == contenu_) {
        index = index_;
        return r;
    }
    return verifier_fichier(lu, index);
}

// --- Writing ---------------------------------------------------------------------------------

Resultat Fichier_profils::ecrire(const std::filesystem::path& cible, const std::string& contenu,
                                 const Fichier_attendu* attendu, Etat_disque* ecrit) {
    if (!ecrivain_) return ecrire_atomique(cible, contenu, nom_copie, attendu, ecrit);
    Resultat r = ecrivain_(cible, contenu);
    if (r && ecrit && !etat_disque(cible, *ecrit)) *ecrit = Etat_disque{};
    return r;
}

Resultat Fichier_profils::reecrire(std::optional<int> entete, const std::vector<Remplacement>& remplacements,
                                   int* nb_remplaces) {
    if (!ouvert_) return sans_fichier();
    // The rewrite is made from the text last read or written, and only onto that same file: a
    // file another program changed meanwhile is never merged with what is held here.
    if (!en_memoire_) {
        Etat_disque maintenant;
        if (!etat_disque(chemin_, maintenant) || !(maintenant == disque_))
            return Resultat::echec(Erreur::fichier_change, {});
    }
    const std::string& lu = contenu_;
    const Index_fichier& index = index_;
    Resultat r;

    if (!entete) {
        int retires = 0;
        for (std::size_t k = 1; k <= index.blocs.size(); ++k)
            retires += std::any_of(remplacements.begin(), remplacements.end(),
                                   [&](const Remplacement& x) { return x.k == static_cast<int>(k) && x.texte.empty(); });
        entete = static_cast<int>(index.blocs.size()) - retires;
    }
    int remplaces = 0;
    Index_fichier nouvel_index;
    std::string nouveau = texte_reecrit(lu, index, *entete, remplacements, remplaces, nouvel_index);
    if (nb_remplaces) *nb_remplaces = remplaces;

    // The copied blocks were checked when the file was read and the new ones are the writer's own
    // text of profiles it accepts (defaut_ecriture): their places are known without a new check.
    // A text the reader would refuse for its size is not written. A text held in memory only (the
    // command line's) is never written: the size of what was read decides alone, as for the
    // window, though a rewrite's CR LF line ends make an LF file grow.
    if (!en_memoire_ && nouveau.size() > TAILLE_MAX_FICHIER)
        return non_ecrit(fichier_trop_grand().motif);
    if (nouvel_index.fin_entete == 0) {
        r = indexer_fichier(nouveau, nouvel_index);
        if (!r) return non_ecrit(r.motif);
    }
    if (!en_memoire_) {
        // The file must still hold the very bytes this text was made from.
        const Fichier_attendu attendu{disque_, contenu_};
        Etat_disque ecrit;
        r = ecrire(chemin_, nouveau, &attendu, &ecrit);
        if (!r) {
            // Changed where only the bytes tell it: the text held is no longer the file's, and
            // the next look at the disk reads it again.
            if (r.erreur == Erreur::fichier_change) disque_ = Etat_disque{};
            return r;
        }
        disque_ = ecrit;
    }
    contenu_ = std::move(nouveau);
    index_ = std::move(nouvel_index);
    r.fichier_reecrit = true;
    return r;
}

Resultat Fichier_profils::ecrire_profil(Etat_collection& etat) { return ecrire_profil(etat, etat.profil_courant); }

Resultat Fichier_profils::ecrire_profil(Etat_collection& etat, int k) {
    if (!ouvert_) return sans_fichier();
    // k = 0, or beyond the blocks: a plain copy with the new header.
    std::vector<Remplacement> remplacements;
    std::string texte;
    if (k >= 1 && k <= static_cast<int>(index_.blocs.size()) + 1) {
        if (Message defaut = defaut_ecriture(etat); !defaut.vide())
            return Resultat::echec(Erreur::ecriture_impossible, std::move(defaut));
        texte = texte_bloc(etat, k);
        remplacements.push_back({k, texte});
    }
    int ecrits = 0;
    Resultat r = reecrire(etat.nb_profil, remplacements, &ecrits);
    if (!r) return r;
    if (ecrits > 0) {
        etat.retenir_trou_fichier();
        const Raie& raie = etat.profil.raie1();
        for (int i = 0; i < std::clamp(raie.nb_points, 0, MAX_POINTS); ++i) {
            etat.copie_ht[i] = raie.points[i].ht;
            etat.copie_hd[i] = raie.points[i].hd;
        }
    }
    return r;
}

Resultat Fichier_profils::ecrire_blocs(int nb_profil, const std::vector<Remplacement>& blocs) {
    return reecrire(nb_profil, blocs);
}

Resultat Fichier_profils::retirer_profil(Etat_collection& etat, int k) {
    // k names a block of the text held here; the rewrite refuses a file changed since.
    if (!ouvert_) return sans_fichier();
    if (k < 1 || k > static_cast<int>(index_.blocs.size()))
        return Resultat::echec(Erreur::ecriture_impossible,
                               {.code = Code::profil_inexistant, .profil = k, .suite = Suite::non_modifie});
    // The header becomes the number of blocks left: a header that disagreed cannot go below 0.
    // The blocks after it take the numbers of their new places in the same rewrite.
    std::vector<std::pair<int, std::string>> renumerotes;  // the block's place now, its text
    for (std::size_t j = static_cast<std::size_t>(k); j < index_.blocs.size(); ++j) {
        std::string texte(index_.bloc(contenu_, j));
        const std::string cle = "NUM_PROFIL=";
        if (texte.compare(0, cle.size(), cle) != 0) continue;
        const std::size_t fin = texte.find_first_of("\r\n");
        texte.replace(cle.size(), (fin == std::string::npos ? texte.size() : fin) - cle.size(), std::to_string(j));
        renumerotes.emplace_back(static_cast<int>(j) + 1, std::move(texte));
    }
    std::vector<Remplacement> remplacements{{k, {}}};
    for (const auto& [place, texte] : renumerotes) remplacements.push_back({place, texte});
    Resultat r = reecrire(std::nullopt, remplacements);
    if (!r) return r;
    etat.nb_profil = index_.entete;
    return r;
}

Resultat Fichier_profils::copier(const std::filesystem::path& destination) {
    Resultat r = actualiser();
    if (!r) return r;
    std::string lu;
    Index_fichier index;
    Etat_disque etat;
    r = relire(lu, index, etat);
    if (!r) return r;
    std::string copie;
    copie.reserve(lu.size() + lu.size() / 16);
    copier_lignes(copie, lu);
    r = ecrire(destination, copie);
    if (!r) return r;
    return ouvrir(destination);
}

Resultat Fichier_profils::copier_avec_profil(const std::filesystem::path& destination, const Etat_collection& etat) {
    if (!ouvert_) return sans_fichier();
    const int k = etat.profil_courant;
    if (k < 1 || k > static_cast<int>(index_.blocs.size()))
        return Resultat::echec(Erreur::ecriture_impossible,
                               {.code = Code::profil_inexistant, .profil = k, .suite = Suite::non_cree});
    if (Message defaut = defaut_ecriture(etat); !defaut.vide()) {
        defaut.suite = Suite::non_cree;
        return Resultat::echec(Erreur::ecriture_impossible, std::move(defaut));
    }
    const std::string texte = texte_bloc(etat, k);
    int remplaces = 0;
    Index_fichier nouvel_index;
    const std::string copie = texte_reecrit(contenu_, index_, etat.nb_profil, {{k, texte}}, remplaces, nouvel_index);
    if (copie.size() > TAILLE_MAX_FICHIER) {
        Message m = fichier_trop_grand().motif;
        m.suite = Suite::non_cree;
        return Resultat::echec(Erreur::ecriture_impossible, std::move(m));
    }
    if (Resultat r = ecrire(destination, copie); !r) return r;
    return ouvrir(destination);
}

bool Fichier_profils::change_sur_disque() const {
    if (!ouvert_ || en_memoire_) return false;
    Etat_disque maintenant;
    return !etat_disque(chemin_, maintenant) || !(maintenant == disque_);
}

int Fichier_profils::nettoyer_copies_abandonnees() const {
    return ouvert_ && !en_memoire_ ? nettoyer_copies_travail(chemin_, nom_copie) : 0;
}

// --- Reading ---------------------------------------------------------------------------------

void Fichier_profils::reparer_entete(Etat_collection& etat, Resultat& res) {
    const int nb_blocs = static_cast<int>(index_.blocs.size());
    if (index_.entete != nb_blocs) {
        res.entete_annonce = index_.entete;
        etat.nb_profil = nb_blocs;
        Resultat r = reecrire(std::nullopt, {});
        res.entete_repare = true;
        if (r) {
            res.fichier_reecrit = true;
        } else {
            // The profiles open from what was read; the repair is said once and not tried again
            // on every read (each would go back to profile 1) until the file changes on disk.
            index_.entete = nb_blocs;
            res.erreur = r.erreur;
            res.motif = r.motif;
        }
        etat.profil_courant = 1;
    }
    etat.nb_profil = nb_blocs;
}

Resultat Fichier_profils::lire_profil(Etat_collection& etat, Config& config) {
    // A read that fails (the file gone, a block damaged by another program since) leaves the
    // profile in memory as it was and the current number back on it: no figure shown then mixes
    // the profile asked for with the one still in memory.
    const Profil avant = etat.profil;
    Resultat res = actualiser();
    if (res) res = lire_texte(etat, config, res);
    if (!res && !res.profil_lu) {
        etat.profil = avant;
        if (avant.num_profil >= 1 && avant.num_profil <= etat.nb_profil) etat.profil_courant = avant.num_profil;
    }
    return res;
}

Resultat Fichier_profils::lire_texte(Etat_collection& etat, Config& config, Resultat res) {
    for (int r = 2; r >= 0; --r) etat.profil.raies[r].nb_points = 0;
    reparer_entete(etat, res);
    if (etat.nb_profil == 0) return res;

    const int k = etat.profil_courant;
    const std::size_t indice = k <= 1 ? 0 : static_cast<std::size_t>(k - 1);
    if (indice >= index_.blocs.size()) return res;

    // A block refused is not copied into the profile, whose points were cleared above;
    // lire_profil puts back the profile it held.
    Forage_lu forage;
    int nb_lus = 0;
    if (Resultat r = lire_bloc(index_.bloc(contenu_, indice), index_.blocs[indice].ligne, etat.profil, forage, nb_lus); !r)
        return r;

    Profil& p = etat.profil;
    p.num_profil = k;
    for (int i = 0; i < nb_lus; ++i) {
        etat.copie_ht[i] = p.raie1().points[i].ht;
        etat.copie_hd[i] = p.raie1().points[i].hd;
    }
    etat.profil_modifie = false;
    res.profil_lu = true;
    const bool numero_valide = k >= 0 && k < static_cast<int>(etat.trou_du_profil.size());

    if (!forage.present) {
        p.avec_forage = false;
        p.forage.distance = 0.0f;
        if (numero_valide) etat.trou_du_profil[k] = 0;
        return res;
    }

    p.forage = forage.valeurs;
    if (forage.ancienne_forme) {
        config.lire_config();
        p.forage.bourrage = config.bourrage_defaut;
    }
    p.avec_forage = true;
    etat.retenir_trou_fichier();
    if (numero_valide) etat.trou_du_profil[k] = p.forage.num_trou;

    if (forage.ancienne_forme) {
        // The file gains its BOURRAGE line at once; the profile stays marked as changed.
        etat.profil_modifie = true;
        Resultat r = ecrire_profil(etat);
        if (r) {
            res.fichier_reecrit = true;
        } else {
            res.erreur = r.erreur;
            res.motif = r.motif;
        }
    }
    return res;
}

Resultat Fichier_profils::lire_tous(Etat_collection& etat, Config& config) {
    Resultat res = actualiser();
    if (!res) return res;
    etat.trou_du_profil.fill(0);
    reparer_entete(etat, res);

    auto retenir = [&res](const Resultat& r) {
        if (r.entete_repare && !res.entete_repare) res.entete_annonce = r.entete_annonce;
        res.entete_repare |= r.entete_repare;
        res.fichier_reecrit |= r.fichier_reecrit;
        if (!r && res.ok()) {
            res.erreur = r.erreur;
            res.motif = r.motif;
        }
    };
    // The text was brought up to the disk just above, and the rewrites made on the way keep it so.
    for (etat.profil_courant = 1; etat.profil_courant <= etat.nb_profil; ++etat.profil_courant)
        retenir(lire_texte(etat, config, {}));
    etat.profil_courant = 1;
    const Resultat dernier = lire_texte(etat, config, {});
    retenir(dernier);
    res.profil_lu = dernier.profil_lu;
    return res;
}

}  // namespace orvaline
