// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Decoding of a left-button tap on the main window, by screen, from its client position.
// Pure functions: the window runs the action they name.

namespace orvaline {

// Command bar of the start screen (bounds exclusive, tested in this order).
enum class Action_barre {
    fermer_barre,   // tap below the bar: the bar closes, nothing else
    quitter,
    capture,
    ouvrir,
    forage,
    affichage,
    imprimer,
    supprimer,
    rien,           // elsewhere in the band: the bar stays
};
Action_barre decoder_barre_commandes(int x, int y);

// Display-settings screen.
enum class Action_reglages {
    vue_dessus,            // top band, right
    retour_profil,         // top band, left
    defilement,            // left column: scroll (hold)
    plus_espacement_profil,
    moins_espacement_profil,
    espacement_trou,       // hole-spacing column (hold)
    rien,
};
Action_reglages decoder_reglages(int x, int y);

// The display-settings screen is laid out for a client 800 pixels wide. A narrower one (691 on a
// 1024 x 768 screen) shows it scaled down below the top band, so that every button stays on the
// canvas; a tap is taken back to the layout's coordinates before it is decoded.
struct Echelle_reglages {
    double facteur = 1.0;

    static Echelle_reglages pour(int largeur_client);
    int x_plan(int x) const;
    int y_plan(int y) const;  // the top band is not scaled
};

// Top view.
enum class Action_vue_dessus {
    capture,          // top band, middle
    quitter,          // top band, right: profile view, or the start screen without a file
    reglage,          // top band, left: display settings
    selection,        // drawing area band: select the hole under x
    redessiner,
};
Action_vue_dessus decoder_vue_dessus(int x, int y, int hauteur_client);

// Profile view: the zone a tap falls in (the window then applies the mode and panel rules).
enum class Zone_profil {
    surprofondeur,       // x < 100, any y
    titre,               // top band, middle
    mesure_precedente,   // top band, left
    mesure_suivante,     // top band, right
    dessin,              // y > 127
    rien,                // exact bounds (x = 262, x = 531, y = 127...): redraw only
};
Zone_profil decoder_profil(int x, int y);

inline constexpr int HAUT_BANDEAU = 127;  // the top band is 0 <= y < 127
inline constexpr int LARGEUR_REGLAGES = 800;  // the width the display-settings screen is laid out for

}  // namespace orvaline
