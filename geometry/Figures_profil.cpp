#include "Figures_profil.h"

#include "Angle_forage.h"
#include "Calcul_mesures.h"

namespace orvaline {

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

void calculer_figures(Etat_collection& etat, Mesures_profil& m) {
    limiter_angle(etat);
    Profil& p = etat.profil;
    const Raie& raie = p.raie1();
    p.ht_max = raie.points[0].ht;
    calculer_profondeurs(p.forage, p.ht_max, m);
    effacer_banquettes(m);
    if (a_un_trou(p)) calculer_banquettes(raie, p.forage, p.ht_max, m);
}

}  // namespace orvaline
