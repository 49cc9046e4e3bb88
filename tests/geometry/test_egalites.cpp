// SPDX-License-Identifier: GPL-3.0-or-later
// Ties decided as decimal arithmetic on the file's values decides them: a burden on a tolerance
// bound is within tolerance, a point at the hole bottom is not above it, and among equal burdens
// the first point keeps the MIN or MAX mark. Every value is parsed from the text of a profile file.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <random>
#include <vector>

#include "geometry/Calcul_mesures.h"
#include "geometry/Lignes_tableau.h"
#include "tests/support/Fichier_essai.h"
#include "geometry/Tolerance.h"

using namespace orvaline;

TEST(Egalites, DecidedOnTheFilesDecimals) {
    struct Cas {
        const char* nom;
        std::vector<std::pair<const char*, const char*>> points;
        essai::Valeurs_figures forage;
        std::vector<bool> hors_tolerance, au_dessus_fond;
        int indice_min, indice_max;
    };
    const Cas cas[] = {
        // Burden of point 1: 34.6 - 31.9 + 0.9 = 3.6; bounds 4.5 * (1 -+ 0.2) = 3.6 and 5.4.
        {"burden on the low bound",
         {{"10.0", "34.6"}, {"8.0", "31.9"}}, {"0.9", "0.0", "20.0", "4.5", "20"},
         {true, false}, {true, true}, 0, 1},
        // Bounds 3.0 * (1 -+ 0.2) = 2.4 and 3.6.
        {"burden on the high bound",
         {{"10.0", "34.6"}, {"8.0", "31.9"}}, {"0.9", "0.0", "20.0", "3.0", "20"},
         {true, false}, {true, true}, 0, 1},
        // 34.6 - 31.9001 + 0.9 = 3.5999: 0.1 mm below the low bound 3.6.
        {"0.1 mm below the low bound",
         {{"10.0", "34.6"}, {"8.0", "31.9001"}}, {"0.9", "0.0", "20.0", "4.5", "20"},
         {true, true}, {true, true}, 0, 1},
        // p = 0: only the theoretical burden 3.6 itself is within tolerance.
        {"no tolerance, burden on the theoretical one",
         {{"10.0", "34.6"}, {"8.0", "31.9"}}, {"0.9", "0.0", "20.0", "3.6", "0"},
         {true, false}, {true, true}, 0, 1},
        {"no tolerance, 0.1 mm off",
         {{"10.0", "34.6"}, {"8.0", "31.9"}}, {"0.9", "0.0", "20.0", "3.6001", "0"},
         {true, true}, {true, true}, 0, 1},
        // Bottom at 5.7 - 2.3 = 3.4, the height of point 2: not above it, so its burden
        // 5.0 - 4.0 + 3.0 = 4 is not the maximum. Burdens 3, 2.5, 4 against [2.4, 3.6].
        {"point at the hole bottom",
         {{"5.7", "5.0"}, {"4.6", "5.5"}, {"3.4", "4.0"}}, {"3.0", "0.0", "2.3", "3.0", "20"},
         {false, false, true}, {true, true, false}, 1, 0},
        // Bottom at 5.7 - 2.3001 = 3.3999: point 2 lies 0.1 mm above it and takes the maximum.
        {"point 0.1 mm above the hole bottom",
         {{"5.7", "5.0"}, {"4.6", "5.5"}, {"3.4", "4.0"}}, {"3.0", "0.0", "2.3001", "3.0", "20"},
         {false, false, true}, {true, true, true}, 1, 2},
        // At 45 degrees T = 3 + (HD_0 - HD_i) - (HT_0 - HT_i): 3, 3.1, 3.1; burdens c * T =
        // 2.1213203, 2.1920310, 2.1920310 against [1.98, 2.42]. Points 1 and 2 tie: the first one wins.
        {"equal burdens on an inclined hole",
         {{"10.0", "5.0"}, {"9.9", "4.8"}, {"9.8", "4.7"}}, {"3.0", "45.0", "20.0", "2.2", "10"},
         {false, false, false}, {true, true, true}, 0, 1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const Profil p = essai::lire_profil_texte(essai::fichier_un_profil(c.points, c.forage));
        const std::vector<Ligne_tableau> l = lignes_tableau(p.raie1(), p.forage, p.raie1().points[0].ht);
        ASSERT_EQ(l.size(), c.points.size());
        for (std::size_t i = 0; i < l.size(); ++i) {
            EXPECT_EQ(l[i].hors_tolerance, c.hors_tolerance[i]) << "point " << i << ", burden " << l[i].banquette;
            EXPECT_EQ(l[i].au_dessus_fond, c.au_dessus_fond[i]) << "point " << i;
        }
        // The view's figures come from the same loop.
        Mesures_profil m;
        calculer_banquettes(p.raie1(), p.forage, p.raie1().points[0].ht, m);
        EXPECT_EQ(m.indice_min, c.indice_min);
        EXPECT_EQ(m.indice_max, c.indice_max);
        EXPECT_EQ(l[static_cast<std::size_t>(c.indice_min)].marque, Marque_extreme::min);
        EXPECT_EQ(l[static_cast<std::size_t>(c.indice_max)].marque, Marque_extreme::max);
    }
}

// The arithmetic route to a float's decimal gives what its shortest text reads back as, across
// the magnitudes a profile holds (heights, distances, angles, burdens) and beyond.
TEST(Egalites, DecimalOfAFloatIsItsShortestText) {
    std::mt19937 alea(12345);
    std::uniform_real_distribution<double> exposant(-6.0, 9.0);
    for (int i = 0; i < 200000; ++i) {
        float v = static_cast<float>(std::pow(10.0, exposant(alea)));
        if (i % 2) v = -v;
        if (i % 3 == 0) v = std::round(v * 100.0f) / 100.0f;  // two decimals, as the file writes them
        char texte[64];
        const auto ecrit = std::to_chars(texte, texte + sizeof texte, v);
        double attendu = 0;
        std::from_chars(texte, ecrit.ptr, attendu);
        ASSERT_EQ(orvaline::decimal_fichier(v), attendu) << texte;
    }
    EXPECT_EQ(orvaline::decimal_fichier(34.6f), 34.6);
    EXPECT_EQ(orvaline::decimal_fichier(0.0f), 0.0);
}
