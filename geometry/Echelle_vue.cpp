// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/Echelle_vue.h"

#include "geometry/Banquette_point.h"

namespace orvaline {

// Fits a profile and its hole into the view by turning metres into a single pixels-per-metre
// scale. The height left after a 150-pixel margin is divided by the larger vertical span, face or
// hole, and the result is then capped by the horizontal reach.
Echelle_vue calculer_echelle(const Profil& profil, int hauteur_client) {
    const Valeurs_forage& f = profil.forage;
    const Angle_trou a = Angle_trou::depuis_degres(f.angle);
    const float H = profil.ht_max;
    const bool avec_trou = f.distance > 0.0f;

    Echelle_vue r;
    r.portee_trou = avec_trou ? static_cast<float>(a.t * H + f.distance) : 0.0f;
    float e = static_cast<float>(hauteur_client - 150);
    r.plancher = profil.ht_min <= 0.0f ? profil.ht_min : 0.0f;
    const float profondeur_verticale = static_cast<float>(a.c * f.profondeur);
    r.surprofondeur = profondeur_verticale - H;

    const float hauteur_vue = H - r.plancher;
    const float span = (avec_trou && profondeur_verticale > hauteur_vue) ? profondeur_verticale : hauteur_vue;
    if (span > 0.0f) e = e / span;

    if (avec_trou && r.surprofondeur > 0.0f) r.plancher = -r.surprofondeur;

    const float portee = profil.hd_max + r.portee_trou - profil.hd_min;
    if (portee > 0.0f) {
        // With 600 pixels for a 12 m span, the height gives 50; a 20 m reach allows only 550 / 20
        // = 27.5, so 27.5 is kept.
        const float e_h = 550.0f / portee;
        if (e > e_h) e = e_h;
    }
    r.echelle = e;
    return r;
}

}  // namespace orvaline
