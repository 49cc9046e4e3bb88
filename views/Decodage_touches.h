// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Decoding of the main window's keys into commands: one command per key press, the function
// keys before the Ctrl combinations, then the arrows and Shift.

#include <vector>

namespace orvaline {

// Key codes as the window receives them: the function keys, Ctrl, the letters S, Q and P,
// the arrows and Shift. A typed character arrives with its character code and reel = false.
namespace code_touche {
inline constexpr int shift = 16;
inline constexpr int ctrl = 17;
inline constexpr int gauche = 37;   // also the character '%'
inline constexpr int droite = 39;   // also the character '\''
inline constexpr int p = 80;
inline constexpr int q = 81;
inline constexpr int s = 83;
inline constexpr int f1 = 112;
inline constexpr int f2 = 113;
inline constexpr int f3 = 114;
inline constexpr int f4 = 115;
inline constexpr int f5 = 116;
inline constexpr int f6 = 117;
inline constexpr int f7 = 118;
inline constexpr int f8 = 119;
inline constexpr int f9 = 120;
inline constexpr int f10 = 121;
inline constexpr int f11 = 122;
inline constexpr int f12 = 123;
}  // namespace code_touche

enum class Commande_touche {
    valeurs_forage,      // F2 (not while that dialog is open)
    vue_profils,         // F3
    ecran_reglages,      // F4
    table_valeurs,       // F5
    mode_edition,        // F6
    info_profil,         // F7
    tableau_banquettes,  // F8
    proposer_forage,     // F9
    chargement_vue,      // F10: the loading drawn in the profile view, on or off
    fenetre_chargement,  // F11
    capture,             // F12
    enregistrer,         // Ctrl+S
    quitter,             // Ctrl+Q
    imprimer,            // Ctrl+P
    profil_suivant,      // right arrow
    profil_precedent,    // left arrow
    panneau,             // Shift: toggle the figures panel
};

// Key state of the main window.
struct Etat_touches {
    bool touche_traitee = false;  // a command already ran for the key held down
    bool ctrl_enfonce = false;
};

// A key-down (reel = true) or a typed character (reel = false). The function keys and the Ctrl
// combinations need a real key press; the arrows and Shift also fire for the characters of the
// same codes, so an apostrophe acts as the right arrow and a percent sign as the left one.
std::vector<Commande_touche> decoder_touche(Etat_touches& etat, int code, bool reel,
                                            bool dialogue_forage_ouvert);

// Key-up: releases Ctrl for code 17 and always ends the key press.
void relacher_touche(Etat_touches& etat, int code);

}  // namespace orvaline
