// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/Calcul_mesures.h"

#include "geometry/Tolerance.h"

namespace orvaline {

// Works out hole depths and burdens in double, narrowing to float when figures are stored in
// Mesures_profil. One pass in banquettes_exactes gathers extremes, mean, toe and surface;
// calculer_banquettes stores them, while other callers can take the doubles directly. The last
// function goes the other way, from a wanted subdrilling to a depth.
double profondeur_verticale(float profondeur, float angle) {
    return Angle_trou::depuis_degres(angle).c * decimal_fichier(profondeur);
}

void calculer_profondeurs(const Valeurs_forage& f, float H, Mesures_profil& m) {
    const double verticale = profondeur_verticale(f.profondeur, f.angle);
    m.profondeur_verticale = static_cast<float>(verticale);
    // Subtracts from the double, not from the float just stored, so the narrowing error does not
    // enter the subdrilling.
    m.surprofondeur = static_cast<float>(verticale - decimal_fichier(H));
}

Banquettes_exactes banquettes_exactes(const Raie& raie, const Valeurs_forage& f, float H,
                                      std::vector<Banquette_point>* detail) {
    const Angle_trou a = Angle_trou::depuis_degres(f.angle);
    const int n = raie.nb_points;
    Banquettes_exactes e;
    // Cleared before the early return, so an empty line leaves no points from an earlier call.
    if (detail) {
        detail->clear();
        detail->reserve(static_cast<std::size_t>(n > 0 ? n : 0));
    }
    if (n <= 0) return e;
    const double ht0 = decimal_fichier(raie.points[0].ht), hd0 = decimal_fichier(raie.points[0].hd);
    const double distance = decimal_fichier(f.distance);
    // Height of the hole bottom: H = 10, cosine 0.8 and depth 15 give -2, comparable directly with
    // each point's ht.
    const double fond = decimal_fichier(H) - a.c * decimal_fichier(f.profondeur);

    double somme = 0.0, b_prec = 0.0, ht_prec = 0.0;
    for (int i = 0; i < n; ++i) {
        const Point_profil& pt = raie.points[i];
        const double ht = decimal_fichier(pt.ht);
        Banquette_point bp = calculer_banquette_point(ht0, hd0, ht, decimal_fichier(pt.hd), distance, a);
        bp.au_dessus_fond = plus_grand_que(ht, fond);
        if (detail) detail->push_back(bp);
        // A burden within EGALITE of the current extreme ties with it: the first point keeps it.
        if (bp.au_dessus_fond) {
            if (plus_grand_que(bp.b, e.max)) {
                e.max = bp.b;
                e.position_max = bp.p;
                e.indice_max = i;
            }
            if (plus_petit_que(bp.b, e.min)) {
                e.min = bp.b;
                e.position_min = bp.p;
                e.indice_min = i;
            }
        }
        // Trapezoid between neighbouring points: burdens 3 and 4 over a drop of 2 add 7. Where the
        // line climbs back up, the term is subtracted.
        if (i >= 1) e.surface += (b_prec + bp.b) * (ht_prec - ht) / 2.0;
        somme += bp.b;
        b_prec = bp.b;
        ht_prec = ht;
    }
    // Includes points below the bottom; the early return keeps n above zero here.
    e.moyenne = somme / n;
    // After the loop b_prec holds the last point's burden, whatever its height.
    e.pied = b_prec;
    return e;
}

void calculer_banquettes(const Raie& raie, const Valeurs_forage& f, float H, Mesures_profil& m,
                         std::vector<Banquette_point>* detail) {
    const Banquettes_exactes e = banquettes_exactes(raie, f, H, detail);
    // An extreme that no point reached keeps its position and index; the stored figures are floats.
    m.banquette_min = static_cast<float>(e.min);
    m.banquette_max = static_cast<float>(e.max);
    if (e.indice_min >= 0) {
        m.position_min = static_cast<float>(e.position_min);
        m.indice_min = e.indice_min;
    }
    if (e.indice_max >= 0) {
        m.position_max = static_cast<float>(e.position_max);
        m.indice_max = e.indice_max;
    }
    m.surface_profil = static_cast<float>(e.surface);
    m.banquette_moyenne = static_cast<float>(e.moyenne);
    m.banquette_pied = static_cast<float>(e.pied);
}

float profondeur_pour_surprofondeur(float surprofondeur, float H, float angle) {
    // Inverse of calculer_profondeurs: subdrilling 2, H = 10 and cosine 0.8 give 12 / 0.8 = 15.
    return static_cast<float>((surprofondeur + H) / Angle_trou::depuis_degres(angle).c);
}

}  // namespace orvaline
