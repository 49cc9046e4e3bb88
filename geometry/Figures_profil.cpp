// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/Figures_profil.h"

#include "geometry/Angle_forage.h"
#include "geometry/Calcul_mesures.h"
#include "geometry/Face_hauteur.h"

namespace orvaline {

// Refreshes a profile's figures in a fixed order: angle limit, face height, depths, reference
// burden, then burdens. The burdens are reset before the hole test, since without a hole nothing
// would overwrite the previous ones.
void effacer_banquettes(Mesures_profil& m) {
    const Mesures_profil neuf;
    m.banquette_min = neuf.banquette_min;
    m.position_min = neuf.position_min;
    m.indice_min = neuf.indice_min;
    m.banquette_max = neuf.banquette_max;
    m.position_max = neuf.position_max;
    m.indice_max = neuf.indice_max;
    m.banquette_moyenne = neuf.banquette_moyenne;
    m.banquette_pied = neuf.banquette_pied;
    m.surface_profil = neuf.surface_profil;
}

void calculer_repere(const Profil& p, Mesures_profil& m) {
    const std::optional<float> face = hd_face_a_hauteur(p.raie1(), HAUTEUR_REPERE);
    m.repere_trouve = face.has_value();
    // A 0 here can also be a real set-back; repere_trouve tells the two apart.
    m.recul_repere = face ? p.hd_ht_max - *face : 0.0f;
    m.hauteur_repere = p.ht_max - HAUTEUR_REPERE;
}

void calculer_figures(Etat_collection& etat, Mesures_profil& m) {
    limiter_angle(etat);
    Profil& p = etat.profil;
    const Raie& raie = p.raie1();
    // Must precede the calls below, which measure from it: 12.0 gives hauteur_repere 10.3.
    p.ht_max = raie.points[0].ht;
    calculer_profondeurs(p.forage, p.ht_max, m);
    calculer_repere(p, m);
    effacer_banquettes(m);
    if (a_un_trou(p)) calculer_banquettes(raie, p.forage, p.ht_max, m);
}

}  // namespace orvaline
