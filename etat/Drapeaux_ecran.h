// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The screen shown, the mode flags and the requests left for the next tick: what decides what a
// drawing pass draws and when.

#include "geometry/Appliquer_tous.h"

namespace ecran {
inline constexpr int depart = 0;
inline constexpr int vue_profil = 3;
inline constexpr int reglages = 8;
inline constexpr int vue_dessus = 10;
}  // namespace ecran

// An erase asked by an input handler, done by the next tick before it draws.
enum class Effacement_demande { aucun, zone_dessin, client };

struct Drapeaux_ecran {
    int ecran_courant = ecran::depart;  // equals the id of the timer that draws it
    bool dessin_complet = true;         // the next pass first repaints the whole client area
    int maintien_vue = 0;               // further profile-view passes that keep timer 3 alive
    bool panneau_valeurs = false;       // the top band shows the figures panel
    bool barre_commandes = false;       // the start screen's command bar takes the top-band taps
    int mode_edition_points = 0;        // toggled with a bitwise NOT: any non-zero value is on
    int point_saisi = 0;                // 1-based index of the dragged point, 0 when none
    bool trou_saisi_haut = false;
    bool trou_saisi_bas = false;
    bool table_valeurs_affichee = false;
    bool fenetre_info_affichee = false;
    bool tableau_banquettes_affiche = false;
    bool chargement_vue = true;         // the hole's loading drawn in the profile view (F10)
    bool occupe = false;                // a file command runs: every pass returns at once
    bool init_terminee = false;
    int compte_clignotement = 0;        // alternation of the erase step
    bool touche_traitee = false;
    bool ctrl_enfonce = false;

    // Requests left by the secondary windows, served by the next tick.
    bool demande_rafraichir = false;
    orvaline::Selection_appliquer selection;  // the values "Appliquer à tous les profils" writes
    Effacement_demande effacement = Effacement_demande::aucun;

    bool operator==(const Drapeaux_ecran&) const = default;
};
