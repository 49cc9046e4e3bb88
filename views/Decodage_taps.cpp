// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/Decodage_taps.h"

#include <cmath>

namespace orvaline {

namespace {
// Maps a tap's position to an action by comparing it with fixed zones, the first match winning, so
// the order of the tests matters where zones overlap. The 127-pixel top band is generally decoded
// apart from the area below. On the settings screen, Echelle_reglages first converts client
// coordinates to layout coordinates, which decoder_reglages expects.
bool entre(int v, int bas, int haut) { return bas < v && v < haut; }  // exclusive bounds
}  // namespace

Action_barre decoder_barre_commandes(int x, int y) {
    // y = 127 is already below the bar, whatever x is.
    if (y >= HAUT_BANDEAU) return Action_barre::fermer_barre;
    if (entre(x, 17, 97)) return Action_barre::quitter;
    if (entre(x, 129, 203)) return Action_barre::capture;
    if (entre(x, 245, 317)) return Action_barre::ouvrir;
    if (entre(x, 355, 457)) return Action_barre::forage;
    if (entre(x, 493, 567)) return Action_barre::affichage;
    if (entre(x, 597, 670)) return Action_barre::imprimer;
    if (entre(x, 703, 790)) return Action_barre::supprimer;
    return Action_barre::rien;
}

Echelle_reglages Echelle_reglages::pour(int largeur_client) {
    Echelle_reglages e;
    // A zero or negative width keeps factor 1, which avoids a division by zero later, and a wide
    // client is never enlarged. A width of 400 gives 0.5.
    if (largeur_client > 0 && largeur_client < LARGEUR_REGLAGES)
        e.facteur = static_cast<double>(largeur_client) / LARGEUR_REGLAGES;
    return e;
}

int Echelle_reglages::x_plan(int x) const { return static_cast<int>(std::floor(x / facteur)); }

int Echelle_reglages::y_plan(int y) const {
    if (y < HAUT_BANDEAU) return y;
    // Only the distance below the band is unscaled: at factor 0.5, y = 227 gives 127 + 200 = 327.
    return HAUT_BANDEAU + static_cast<int>(std::floor((y - HAUT_BANDEAU) / facteur));
}

Action_reglages decoder_reglages(int x, int y) {
    if (y < HAUT_BANDEAU) {
        if (x > 531) return Action_reglages::vue_dessus;
        if (x < 262) return Action_reglages::retour_profil;
        return Action_reglages::rien;
    }
    if (x < 90) return Action_reglages::defilement;
    // Both ends count here, unlike the command bar: 470 is still plus, 471 to 479 do nothing.
    if (x >= 400 && x <= 470) return Action_reglages::plus_espacement_profil;
    if (x >= 480 && x <= 550) return Action_reglages::moins_espacement_profil;
    if (x >= 640) return Action_reglages::espacement_trou;
    return Action_reglages::rien;
}

Action_vue_dessus decoder_vue_dessus(int x, int y, int hauteur_client) {
    if (y < HAUT_BANDEAU) {
        if (entre(x, 262, 531)) return Action_vue_dessus::capture;
        if (x > 531) return Action_vue_dessus::quitter;
        if (x < 262) return Action_vue_dessus::reglage;
        return Action_vue_dessus::redessiner;
    }
    // For a height of 700, y from 231 to 599 selects; at 331 or less the zone is empty.
    if (entre(y, 230, hauteur_client - 100)) return Action_vue_dessus::selection;
    return Action_vue_dessus::redessiner;
}

Zone_profil decoder_profil(int x, int y) {
    // Tested before the band, so the previous-measure zone really starts at x = 100.
    if (x < 100) return Zone_profil::surprofondeur;
    if (y < HAUT_BANDEAU) {
        if (entre(x, 262, 531)) return Zone_profil::titre;
        if (x < 262) return Zone_profil::mesure_precedente;
        if (entre(x, 531, 800)) return Zone_profil::mesure_suivante;
        return Zone_profil::rien;
    }
    if (y > HAUT_BANDEAU) return Zone_profil::dessin;
    return Zone_profil::rien;
}

}  // namespace orvaline
