// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small profiles built in code for the geometry tests.

#include <initializer_list>
#include <utility>

#include "profile/Etat_collection.h"

namespace orvaline::essai {

// Scan line 1 from (HT, HD) pairs in order, extremes gathered as the reader does.
inline Profil profil(std::initializer_list<std::pair<float, float>> points) {
    Profil p;
    p.reinitialiser();
    Raie& r = p.raie1();
    for (auto [ht, hd] : points) {
        r.points[r.nb_points].ht = ht;
        r.points[r.nb_points].hd = hd;
        ++r.nb_points;
        p.noter_extremes(ht, hd);
    }
    return p;
}

inline Valeurs_forage forage(float distance, float angle, float profondeur, int num_trou = 1) {
    Valeurs_forage f;
    f.num_trou = num_trou;
    f.distance = distance;
    f.angle = angle;
    f.profondeur = profondeur;
    f.diametre = 100.0f;
    return f;
}

}  // namespace orvaline::essai
