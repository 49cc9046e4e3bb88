// SPDX-License-Identifier: GPL-3.0-or-later
#include "profile/Index_fichier.h"

#include <memory>
#include <string>

#include "profile/Bloc_profil.h"
#include "profile/Format_nombres.h"
#include "profile/Lecture_lignes.h"
#include "profile/Profil.h"

namespace orvaline {

namespace {

using Code = Message::Code;

// The first line holding a control character other than a tab, or a CR that does not end its
// line (a file with CR line ends, or a line cut in two); 0 when there is none.
int ligne_de_controle(std::string_view contenu, bool& cr_isole) {
    int ligne = 1;
    for (std::size_t i = 0; i < contenu.size(); ++i) {
        const auto o = static_cast<unsigned char>(contenu[i]);
        if (o == '\n') {
            ++ligne;
        } else if (o == '\r') {
            // Only blanks and CR may follow a CR before the line end.
            std::size_t j = i + 1;
            while (j < contenu.size() && (contenu[j] == '\r' || contenu[j] == ' ' || contenu[j] == '\t')) ++j;
            if (j < contenu.size() && contenu[j] != '\n') {
                cr_isole = true;
                return ligne;
            }
            i = j - 1;
        } else if ((o < 0x20 && o != '\t') || o == 0x7F) {
            cr_isole = false;
            return ligne;
        }
    }
    return 0;
}

}  // namespace

Resultat fichier_trop_grand() {
    return Resultat::echec(Erreur::capacite_depassee,
                           {.code = Code::fichier_trop_grand,
                            .valeur = static_cast<long>(TAILLE_MAX_FICHIER / (1024 * 1024)),
                            .limite = MAX_PROFILS});
}

Resultat indexer_fichier(std::string_view contenu, Index_fichier& index) {
    if (contenu.size() > TAILLE_MAX_FICHIER) return fichier_trop_grand();
    if (contenu.empty()) return Resultat::echec(Erreur::pas_un_fichier, {.code = Code::fichier_vide});
    bool cr_isole = false;
    if (const int l = ligne_de_controle(contenu, cr_isole))
        return Resultat::echec(Erreur::pas_un_fichier,
                               {.code = cr_isole ? Code::retour_chariot_isole : Code::caracteres_controle, .ligne = l});

    Lecture_lignes lignes(contenu);
    std::string_view ligne;
    lignes.suivante(ligne);
    // As scanf reads it: the number at the start of the value, what follows is ignored.
    std::string_view valeur = ligne;
    int entete = 0;
    if (!consommer(valeur, "NB_PROFIL=")) return Resultat::echec(Erreur::pas_un_fichier, {.code = Code::sans_nb_profil});
    if (!lire_entier(valeur, entete)) {
        sauter_blancs(valeur);
        if (!valeur.empty() && valeur.find_first_of("0123456789") == (valeur.front() == '-' || valeur.front() == '+' ? 1u : 0u))
            return Resultat::echec(Erreur::capacite_depassee,
                                   {.code = Code::entete_hors_entier, .limite = MAX_PROFILS});
        return Resultat::echec(Erreur::pas_un_fichier, {.code = Code::sans_nb_profil});
    }

    std::vector<Bloc_indexe> blocs;
    Bloc_indexe bloc{lignes.position(), 0, lignes.numero() + 1};
    while (lignes.suivante(ligne)) {
        const std::string_view cle = sans_blancs_finals(ligne);
        if (cle == "FIN_PROFIL") {
            if (static_cast<int>(blocs.size()) == MAX_PROFILS)
                return Resultat::echec(Erreur::capacite_depassee,
                                       {.code = Code::trop_de_profils, .ligne = lignes.numero(), .limite = MAX_PROFILS});
            bloc.fin = lignes.position();
            blocs.push_back(bloc);
            bloc = Bloc_indexe{lignes.position(), 0, lignes.numero() + 1};
        } else if (lignes.numero() != bloc.ligne && cle.starts_with("NUM_PROFIL")) {
            // The FIN_PROFIL line of the block above was lost: two profiles would read as one.
            return Resultat::echec(Erreur::ligne_illisible, {.code = Code::num_profil_dans_bloc,
                                                             .ligne = lignes.numero(),
                                                             .autre_ligne = bloc.ligne});
        }
    }
    // After the last FIN_PROFIL only blank lines may follow; anything else is a block cut short.
    Lecture_lignes reste(contenu.substr(bloc.debut), bloc.ligne);
    bool ouvert = false;
    while (reste.suivante(ligne)) ouvert |= !sans_blancs_finals(ligne).empty();
    if (ouvert)
        return Resultat::echec(Erreur::ligne_illisible, {.code = Code::fin_profil_manquante,
                                                         .ligne = reste.numero(),
                                                         .autre_ligne = bloc.ligne});

    index.entete = entete;
    index.fin_entete = blocs.empty() ? bloc.debut : blocs.front().debut;
    index.blocs = std::move(blocs);
    return {};
}

Resultat verifier_fichier(std::string_view contenu, Index_fichier& index) {
    Index_fichier nouveau;
    if (Resultat r = indexer_fichier(contenu, nouveau); !r) return r;
    auto essai = std::make_unique<Profil>();
    for (std::size_t b = 0; b < nouveau.blocs.size(); ++b) {
        Forage_lu forage;
        int nb_lus = 0;
        if (Resultat r = lire_bloc(nouveau.bloc(contenu, b), nouveau.blocs[b].ligne, *essai, forage, nb_lus); !r)
            return r;
    }
    index = std::move(nouveau);
    return {};
}

}  // namespace orvaline
