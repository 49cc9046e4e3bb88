// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Command ids of menu 154 and of the two top-band buttons.

namespace commande {
inline constexpr int ouvrir = 32771;
inline constexpr int capture = 32772;  // capture of the profile view (F12, title tap, command bar)
inline constexpr int imprimer_profil = 32773;
inline constexpr int quitter = 32774;
inline constexpr int reglage_forage = 32775;
inline constexpr int vue_profils = 32776;
inline constexpr int ecran_reglages = 32777;
inline constexpr int supprimer_profil = 32778;
inline constexpr int tableau_valeurs = 32779;
inline constexpr int mode_edition_points = 32780;
inline constexpr int enregistrer = 32781;
inline constexpr int informations_profil = 32797;
inline constexpr int tableau_banquettes = 32800;
inline constexpr int profil_precedent = 32802;
inline constexpr int profil_suivant = 32803;
inline constexpr int imprimer_tous = 32804;
inline constexpr int bourrage_defaut = 32805;
inline constexpr int proposer_forage = 32806;  // F9
inline constexpr int proposer_tous = 32807;
inline constexpr int chargement_vue = 32808;      // F10: the loading drawn in the profile view
inline constexpr int fenetre_chargement = 32809;  // F11: the window "Chargement du trou"
inline constexpr int reglages_tir = 32810;        // the dialog "Réglages du tir"
inline constexpr int exporter_dxf = 32811;
inline constexpr int a_propos = 16;
// No menu item: the table of values' toggle itself (F5 key, F6, the refreshes), which, unlike
// the menu command 32779, asks nothing before it opens the table.
inline constexpr int bascule_table_valeurs = 0x10000 + tableau_valeurs;
// Without a menu item: the command bar's print key and the top view's capture tap.
inline constexpr int imprimer_bouton = 32900;
inline constexpr int capture_vue_dessus = 32901;
// Without a menu item: the open file read again, after another program changed it.
inline constexpr int relire = 32902;
}  // namespace commande
