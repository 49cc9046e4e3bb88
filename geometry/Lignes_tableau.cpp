// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/Lignes_tableau.h"

#include <algorithm>

#include "geometry/Calcul_mesures.h"
#include "geometry/Tolerance.h"

namespace orvaline {

// Builds the table rows from the per-point burdens of calculer_banquettes, then marks the
// extremes. lignes_tableau marks them from a local Mesures_profil that it discards.
// lignes_banquettes reuses those rows, drops their marks, searches again from its own start values
// and writes the result into the caller's m.
std::vector<Ligne_tableau> lignes_tableau(const Raie& raie, const Valeurs_forage& f, float H) {
    Mesures_profil m;
    std::vector<Banquette_point> points;
    calculer_banquettes(raie, f, H, m, &points);
    // Without a point above the bottom the indices are only start values: nothing to mark.
    const bool extremes = std::any_of(points.begin(), points.end(), [](const Banquette_point& b) { return b.au_dessus_fond; });
    const double theorique = decimal_fichier(f.banquette);

    std::vector<Ligne_tableau> lignes;
    lignes.reserve(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Banquette_point& b = points[i];
        Ligne_tableau l;
        l.profondeur = b.p;
        l.profondeur_verticale = b.d;
        l.banquette = b.b;
        l.ecart_theorique = b.b - theorique;
        l.au_dessus_fond = b.au_dessus_fond;
        l.hors_tolerance = hors_tolerance(b.b, f.banquette, f.pourcentage);
        const int k = static_cast<int>(i);
        // Rows and burden points share the same index, so k can be compared directly with the
        // indices found by calculer_banquettes.
        if (extremes && k == m.indice_min) l.marque = Marque_extreme::min;
        else if (extremes && k == m.indice_max) l.marque = Marque_extreme::max;
        lignes.push_back(l);
    }
    return lignes;
}

std::vector<Ligne_tableau> lignes_banquettes(const Raie& raie, const Valeurs_forage& f, float H, Mesures_profil& m) {
    std::vector<Ligne_tableau> lignes = lignes_tableau(raie, f, H);
    double min = 200.0, max = 0.0;
    // These local indices stay at -1 until a point qualifies, whereas those in m may still hold an
    // earlier result.
    int indice_min = -1, indice_max = -1;
    for (std::size_t i = 0; i < lignes.size(); ++i) {
        Ligne_tableau& l = lignes[i];
        l.marque = Marque_extreme::aucune;
        if (!l.au_dessus_fond) continue;
        const int k = static_cast<int>(i);
        // Both tests run for each point, as the first may set both extremes. Burdens 3.2, 2.8, 3.2
        // give MAX on row 0 and MIN on row 1; the last equals the maximum and changes nothing.
        if (plus_grand_que(l.banquette, max)) {
            max = l.banquette;
            m.position_max = static_cast<float>(l.profondeur);
            indice_max = m.indice_max = k;
        }
        if (plus_petit_que(l.banquette, min)) {
            min = l.banquette;
            m.position_min = static_cast<float>(l.profondeur);
            indice_min = m.indice_min = k;
        }
    }
    // Written even when no point qualified: m then receives 200 and 0, while its positions and
    // indices keep their former values.
    m.banquette_min = static_cast<float>(min);
    m.banquette_max = static_cast<float>(max);
    // MIN first: one point that is both reads MIN.
    if (indice_max >= 0) lignes[static_cast<std::size_t>(indice_max)].marque = Marque_extreme::max;
    if (indice_min >= 0) lignes[static_cast<std::size_t>(indice_min)].marque = Marque_extreme::min;
    return lignes;
}

}  // namespace orvaline
