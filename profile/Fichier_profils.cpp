#include "Fichier_profils.h"

#include <algorithm>

#include "Bloc_profil.h"
#include "Ecriture_atomique.h"
#include "Format_nombres.h"
#include "Lecture_lignes.h"

namespace orvaline {

namespace {

const std::string fin_ligne = "\r\n";
constexpr const char* nom_travail = "texte.tmp";  // the working copy, beside the profile file

Resultat refus(Erreur e, const std::string& detail) {
    return Resultat::echec(e, "Impossible d'ouvrir ce fichier : " + detail);
}

// Text files hold tabs and line ends but no other control character.
int ligne_binaire(const std::string& contenu) {
    int ligne = 1;
    for (char c : contenu) {
        const auto o = static_cast<unsigned char>(c);
        if (c == '\n') ++ligne;
        else if ((o < 0x20 && c != '\t' && c != '\r') || o == 0x7F) return ligne;
    }
    return 0;
}

// "NB_PROFIL=" followed by an integer (and nothing but blanks).
bool lire_entete(std::string_view ligne, int& valeur) {
    return consommer(ligne, "NB_PROFIL=") && lire_entier(ligne, valeur) && que_des_blancs(ligne);
}

}  // namespace

// --- Opening and the block index -------------------------------------------------------------

Resultat Fichier_profils::ouvrir(const std::filesystem::path& chemin) {
    fermer();
    chemin_ = chemin;
    Resultat r = indexer();
    if (!r) {
        fermer();
        return r;
    }
    ouvert_ = true;
    return r;
}

void Fichier_profils::fermer() {
    ouvert_ = false;
    entete_ = 0;
    blocs_.clear();
    indexe_ = sur_disque_ = Etat_disque{};
    lecture_.fermer();
}

int Fichier_profils::nb_profil_fichier() const { return entete_; }

Resultat Fichier_profils::charger(std::string& contenu) const {
    if (!lire_tout(chemin_, contenu))
        return Resultat::echec(Erreur::ouverture_impossible, "Impossible d'ouvrir ce fichier");
    return {};
}

Resultat Fichier_profils::indexer() {
    std::string contenu;
    Resultat r = charger(contenu);
    if (!r) return r;
    r = indexer_contenu(contenu);
    if (r) noter_date();
    return r;
}

Resultat Fichier_profils::indexer_contenu(const std::string& contenu) {
    if (contenu.empty()) return refus(Erreur::pas_un_fichier, "le fichier est vide.");
    if (const int l = ligne_binaire(contenu))
        return refus(Erreur::pas_un_fichier, "la ligne " + std::to_string(l) +
                                                 " contient des caractères de contrôle, ce n'est pas un fichier de profils.");

    Lecture_lignes lignes(contenu);
    std::string_view ligne;
    int entete = 0;
    if (!lignes.suivante(ligne) || !lire_entete(ligne, entete))
        return refus(Erreur::pas_un_fichier,
                     "la première ligne n'est pas « NB_PROFIL= » suivi d'un nombre, ce n'est pas un fichier de profils.");

    std::vector<Bloc> blocs;
    Bloc bloc{lignes.position(), 0, lignes.numero() + 1};
    while (lignes.suivante(ligne)) {
        if (ligne != "FIN_PROFIL") continue;
        if (static_cast<int>(blocs.size()) == MAX_PROFILS)
            return refus(Erreur::capacite_depassee, "le fichier contient plus de " + std::to_string(MAX_PROFILS) +
                                                        " profils, la limite est de " + std::to_string(MAX_PROFILS) +
                                                        " profils par fichier.");
        bloc.fin = lignes.position();
        blocs.push_back(bloc);
        bloc = Bloc{lignes.position(), 0, lignes.numero() + 1};
    }

    // Every block is read once here, so that a later read cannot meet a line it cannot take.
    auto essai = std::make_unique<Profil>();
    Forage_lu forage;
    int nb_lus = 0;
    for (std::size_t b = 0; b < blocs.size(); ++b) {
        const std::string_view texte(contenu.data() + blocs[b].debut, blocs[b].fin - blocs[b].debut);
        Resultat r = lire_bloc(texte, blocs[b].ligne, *essai, forage, nb_lus);
        if (!r) return r;
    }

    entete_ = entete;
    blocs_ = std::move(blocs);
    return {};
}

void Fichier_profils::noter_date() {
    if (!etat_disque(chemin_, indexe_)) indexe_ = Etat_disque{};
    sur_disque_ = indexe_;
}

Resultat Fichier_profils::indexer_si_change() {
    if (!ouvert_) return Resultat::echec(Erreur::aucun_fichier, "Aucun fichier de profils n'est ouvert.");
    if (!etat_disque(chemin_, sur_disque_))
        return Resultat::echec(Erreur::ouverture_impossible, "Impossible d'ouvrir ce fichier");
    if (sur_disque_.taille == indexe_.taille && sur_disque_.date == indexe_.date) return {};
    return indexer();
}

// --- Writing ---------------------------------------------------------------------------------

Resultat Fichier_profils::ecrire(const std::filesystem::path& cible, const std::string& contenu) {
    if (ecrivain_) return ecrivain_(cible, contenu);
    return ecrire_atomique(cible, contenu, nom_travail);
}

Resultat Fichier_profils::remplacer_contenu(const std::string& contenu) {
    Resultat r = ecrire(chemin_, contenu);
    if (!r) return r;
    r = indexer_contenu(contenu);
    noter_date();
    return r;
}

Resultat Fichier_profils::ecrire_profil(Etat_collection& etat) { return ecrire_profil(etat, etat.profil_courant); }

Resultat Fichier_profils::ecrire_profil(Etat_collection& etat, int k) {
    Resultat r = indexer_si_change();
    if (!r) return r;
    const bool remplace = k >= 1 && k <= static_cast<int>(blocs_.size()) + 1;
    if (remplace) {
        if (const std::string defaut = defaut_ecriture(etat); !defaut.empty())
            return Resultat::echec(Erreur::ecriture_impossible,
                                   "Impossible d'enregistrer le profil : " + defaut + ". Le fichier n'a pas été modifié.");
    }
    std::string contenu;
    r = charger(contenu);
    if (!r) return r;

    // The old header is replaced; every block but k is copied line by line; block k, when it
    // exists, is replaced by the current profile (k = 0: a plain copy with the new header).
    Lecture_lignes lignes(contenu);
    std::string_view ligne;
    lignes.suivante(ligne);
    std::string sortie = "NB_PROFIL=" + std::to_string(etat.nb_profil) + fin_ligne;
    sortie.reserve(contenu.size() + 4096);
    int b = 1;
    bool ecrit = false;
    while (lignes.suivante(ligne)) {
        if (b != k) {
            sortie.append(ligne);
            sortie += fin_ligne;
        } else if (!ecrit) {
            sortie += texte_bloc(etat, k);
            ecrit = true;
        }
        if (ligne == "FIN_PROFIL") ++b;
    }

    r = remplacer_contenu(sortie);
    if (!r) return r;
    if (ecrit) {
        const Raie& raie = etat.profil.raie1();
        for (int i = 0; i < std::min(raie.nb_points, MAX_POINTS); ++i) {
            etat.copie_ht[i] = raie.points[i].ht;
            etat.copie_hd[i] = raie.points[i].hd;
        }
    }
    r.fichier_reecrit = true;
    return r;
}

Resultat Fichier_profils::retirer_profil(Etat_collection& etat, int k) {
    Resultat r = indexer_si_change();
    if (!r) return r;
    if (k < 1 || k > static_cast<int>(blocs_.size()))
        return Resultat::echec(Erreur::ecriture_impossible,
                               "Le profil " + std::to_string(k) + " n'existe pas. Le fichier n'a pas été modifié.");
    std::string contenu;
    r = charger(contenu);
    if (!r) return r;

    Lecture_lignes lignes(contenu);
    std::string_view ligne;
    lignes.suivante(ligne);
    const int nb = entete_ - 1;
    std::string sortie = "NB_PROFIL=" + std::to_string(nb) + fin_ligne;
    int b = 1;
    while (lignes.suivante(ligne)) {
        if (b != k) {
            sortie.append(ligne);
            sortie += fin_ligne;
        }
        if (ligne == "FIN_PROFIL") ++b;
    }

    r = remplacer_contenu(sortie);
    if (!r) return r;
    etat.nb_profil = nb;
    r.fichier_reecrit = true;
    return r;
}

Resultat Fichier_profils::copier(const std::filesystem::path& destination) {
    Resultat r = indexer_si_change();
    if (!r) return r;
    std::string contenu;
    r = charger(contenu);
    if (!r) return r;

    Lecture_lignes lignes(contenu);
    std::string_view ligne;
    std::string sortie;
    sortie.reserve(contenu.size() + contenu.size() / 16);
    while (lignes.suivante(ligne)) {
        sortie.append(ligne);
        sortie += fin_ligne;
    }
    r = ecrire(destination, sortie);
    if (!r) return r;
    return ouvrir(destination);
}

// --- Reading ---------------------------------------------------------------------------------

void Fichier_profils::reparer_entete(Etat_collection& etat, Resultat& res) {
    const int nb_blocs = static_cast<int>(blocs_.size());
    if (entete_ != nb_blocs) {
        etat.nb_profil = nb_blocs;
        Resultat r = ecrire_profil(etat, 0);
        res.entete_repare = true;
        if (r) {
            res.fichier_reecrit = true;
        } else {
            res.erreur = r.erreur;
            res.message = r.message;
            // The file keeps its header (a read-only medium, a protected file); its blocks are
            // read as they stand. The repair is not tried again on every read, which would make
            // profile 1 current each time and never let a read of profile k reach it.
            entete_ = nb_blocs;
        }
        etat.profil_courant = 1;
    }
    etat.nb_profil = nb_blocs;
}

Resultat Fichier_profils::lire_profil(Etat_collection& etat, Config& config) {
    for (int r = 2; r >= 0; --r) etat.profil.raies[r].nb_points = 0;
    Resultat res = indexer_si_change();
    if (!res) return res;

    reparer_entete(etat, res);
    if (etat.nb_profil == 0) return res;

    const int k = etat.profil_courant;
    const std::size_t indice = k <= 1 ? 0 : static_cast<std::size_t>(k - 1);
    if (indice >= blocs_.size()) return res;

    // Only the block itself is read from the disk: its offsets come from the index.
    const Bloc& bloc = blocs_[indice];
    std::string texte(bloc.fin - bloc.debut, '\0');
    if (!lecture_.lire(chemin_, sur_disque_, bloc.debut, texte))
        return Resultat::echec(Erreur::ouverture_impossible, "Impossible d'ouvrir ce fichier");

    // A block refused leaves the current profile as it was.
    Forage_lu forage;
    int nb_lus = 0;
    if (Resultat r = lire_bloc(texte, bloc.ligne, etat.profil, forage, nb_lus); !r) return r;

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
    etat.ranger_valeurs_trou();
    p.avec_forage = true;
    if (numero_valide) etat.trou_du_profil[k] = p.forage.num_trou;

    if (forage.ancienne_forme) {
        // The file gains its BOURRAGE line at once; the profile stays marked as changed.
        etat.profil_modifie = true;
        Resultat r = ecrire_profil(etat);
        if (r) {
            res.fichier_reecrit = true;
        } else {
            res.erreur = r.erreur;
            res.message = r.message;
        }
    }
    return res;
}

Resultat Fichier_profils::lire_tous(Etat_collection& etat, Config& config) {
    Resultat res = indexer_si_change();
    if (!res) return res;
    etat.trou_du_profil.fill(0);
    reparer_entete(etat, res);

    auto retenir = [&res](const Resultat& r) {
        res.entete_repare |= r.entete_repare;
        res.fichier_reecrit |= r.fichier_reecrit;
        if (!r && res.ok()) {
            res.erreur = r.erreur;
            res.message = r.message;
        }
    };
    for (etat.profil_courant = 1; etat.profil_courant <= etat.nb_profil; ++etat.profil_courant)
        retenir(lire_profil(etat, config));
    etat.profil_courant = 1;
    const Resultat dernier = lire_profil(etat, config);
    retenir(dernier);
    res.profil_lu = dernier.profil_lu;
    return res;
}

}  // namespace orvaline
