// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/Decodage_touches.h"

namespace orvaline {

// Turns one key event into the commands to run, and keeps in Etat_touches what must last between
// events: whether Ctrl is down and whether the current press has already run a command.
// decoder_touche sets both flags, and relacher_touche must get the key-up, or function keys and
// Ctrl combinations stay blocked after the first command.
std::vector<Commande_touche> decoder_touche(Etat_touches& etat, int code, bool reel,
                                            bool dialogue_forage_ouvert) {
    using C = Commande_touche;
    namespace k = code_touche;
    std::vector<C> commandes;

    // Each test is independent: a code may run several of them, in this order.
    auto touche_fonction = [&](int attendu, C commande, bool permis = true) {
        if (code == attendu && reel && !etat.touche_traitee && permis) {
            etat.touche_traitee = true;
            commandes.push_back(commande);
        }
    };
    touche_fonction(k::f2, C::valeurs_forage, !dialogue_forage_ouvert);
    touche_fonction(k::f3, C::vue_profils);
    touche_fonction(k::f4, C::ecran_reglages);
    touche_fonction(k::f5, C::table_valeurs);
    touche_fonction(k::f6, C::mode_edition);
    touche_fonction(k::f7, C::info_profil);
    touche_fonction(k::f8, C::tableau_banquettes);
    touche_fonction(k::f9, C::proposer_forage);
    touche_fonction(k::f10, C::chargement_vue);
    touche_fonction(k::f11, C::fenetre_chargement);
    touche_fonction(k::f12, C::capture);

    // Ctrl does not mark the press as handled, so S, Q or P pressed while it is held can still run
    // its combination.
    if (code == k::ctrl) etat.ctrl_enfonce = true;

    auto combinaison = [&](int a, int b, C commande) {
        if ((code == a || code == b) && reel && etat.ctrl_enfonce && !etat.touche_traitee) {
            etat.touche_traitee = true;
            commandes.push_back(commande);
        }
    };
    combinaison(k::f4, k::s, C::enregistrer);
    combinaison(k::f2, k::q, C::quitter);
    // F1 has no test among the function keys above, so Ctrl+F1 prints just as Ctrl+P does.
    combinaison(k::f1, k::p, C::imprimer);

    // The arrows and Shift neither read nor set touche_traitee, so a repeated key-down yields its
    // command again each time.
    if (code == k::droite) commandes.push_back(C::profil_suivant);
    if (code == k::gauche) commandes.push_back(C::profil_precedent);
    if (code == k::shift && reel) commandes.push_back(C::panneau);
    return commandes;
}

void relacher_touche(Etat_touches& etat, int code) {
    if (code == code_touche::ctrl) etat.ctrl_enfonce = false;
    etat.touche_traitee = false;
}

}  // namespace orvaline
