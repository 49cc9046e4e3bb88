// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/Edition_points.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace orvaline {

bool deplacer_point(Etat_collection& etat, int point_saisi, int x, const Transformation_vue& vue) {
    Raie& raie = etat.profil.raie1();
    if (point_saisi < 1 || point_saisi > raie.nb_points) return false;
    // A scale of 0 would store an infinite distance, which the file could not hold.
    if (!(vue.echelle > 0.0f) || !std::isfinite(vue.echelle)) return false;
    raie.points[point_saisi - 1].hd = vue.hd(x);
    etat.profil_modifie = true;
    return true;
}

bool effacer_point(Etat_collection& etat, int i, const std::function<bool()>& confirmer) {
    Raie& raie = etat.profil.raie1();
    if (i < 0 || i >= raie.nb_points) return false;
    if (!confirmer()) return false;
    // Tested after the question and before profil_modifie is set, so a refused deletion leaves the
    // profile unmarked. It also guarantees n >= 1 below.
    if (raie.nb_points < 2) return false;
    etat.profil_modifie = true;

    // Picking the first highest point each time is a stable sort by decreasing height.
    std::vector<Point_profil> restants;
    restants.reserve(raie.nb_points - 1);
    for (int k = 0; k < raie.nb_points; ++k)
        if (k != i) restants.push_back(raie.points[k]);
    // Deleting index 1 from heights 9, 7, 8, 3 leaves 9, 8, 3. Whole points move, so each remark
    // follows its height.
    std::stable_sort(restants.begin(), restants.end(),
                     [](const Point_profil& a, const Point_profil& b) { return a.ht > b.ht; });

    const int n = raie.nb_points - 1;
    for (int k = 0; k < n; ++k) raie.points[k] = restants[k];
    // The slot past the new end is reset so that no copy of the old last point stays behind
    // nb_points.
    raie.points[n] = Point_profil{};
    raie.nb_points = n;
    return true;
}

int point_sous_pointeur(std::span<const Point_ecran> points_ecran, int nb_points, int x, int y,
                        int marge, int debut) {
    const int fin = std::min(nb_points, static_cast<int>(points_ecran.size()));
    for (int i = std::max(debut, 0); i < fin; ++i) {
        const Point_ecran& p = points_ecran[i];
        if (p.x - marge < x && x < p.x + marge && p.y - marge < y && y < p.y + marge) return i;
    }
    return -1;
}

Bouton_surprofondeur bouton_surprofondeur(int y, int repere_y) {
    // With repere_y = 200, plus takes rows 166 to 199 and minus 216 to 249; rows 200 to 215 belong
    // to neither.
    if (repere_y - 35 < y && y < repere_y) return Bouton_surprofondeur::plus;
    if (repere_y + 15 < y && y < repere_y + 50) return Bouton_surprofondeur::moins;
    return Bouton_surprofondeur::aucun;
}

float surprofondeur_tronquee(float surprofondeur) {
    // 1.27 becomes 12.7, then 12, then 1.2; a negative -0.35 becomes -0.3, not -0.4.
    return std::trunc(surprofondeur * 10.0f) / 10.0f;
}

float pas_surprofondeur(float& surprofondeur, bool plus, float ht_max, float angle_degres) {
    const float c = std::cos(angle_degres / 180.0f * std::numbers::pi_v<float>);
    auto longueur = [&](float sp) { return (sp + ht_max) / c; };
    if (plus) {
        // The limit is tested before the step, so a start at 29.95 ends at 30.05.
        if (surprofondeur < 30.0f) surprofondeur += 0.1f;
    } else if (longueur(surprofondeur - 0.1f) >= 0.0f) {
        surprofondeur -= 0.1f;
    }
    return longueur(surprofondeur);
}

}  // namespace orvaline
