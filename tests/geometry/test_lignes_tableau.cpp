// SPDX-License-Identifier: GPL-3.0-or-later
// The rows of the tables and the report on small profiles worked by hand.
#include <gtest/gtest.h>

#include <vector>

#include "geometry/Lignes_tableau.h"
#include "tests/geometry/Profils_essai.h"
#include "tests/support/Fichier_essai.h"

using namespace orvaline;

namespace {

constexpr double EPS = 1e-6;
constexpr Marque_extreme _ = Marque_extreme::aucune, MIN = Marque_extreme::min, MAX = Marque_extreme::max;

struct Ligne_attendue {
    double profondeur, profondeur_verticale, banquette, ecart;
    Marque_extreme marque;
    bool hors_tolerance, au_dessus_fond;
};

void comparer(const std::vector<Ligne_tableau>& l, const std::vector<Ligne_attendue>& a) {
    ASSERT_EQ(l.size(), a.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(l[i].profondeur, a[i].profondeur, EPS);
        EXPECT_NEAR(l[i].profondeur_verticale, a[i].profondeur_verticale, EPS);
        EXPECT_NEAR(l[i].banquette, a[i].banquette, EPS);
        EXPECT_NEAR(l[i].ecart_theorique, a[i].ecart, EPS);
        EXPECT_EQ(l[i].marque, a[i].marque);
        EXPECT_EQ(l[i].hors_tolerance, a[i].hors_tolerance);
        EXPECT_EQ(l[i].au_dessus_fond, a[i].au_dessus_fond);
    }
}

std::vector<Ligne_tableau> lignes(const std::vector<std::pair<const char*, const char*>>& points,
                                  const essai::Valeurs_figures& f) {
    const Profil p = essai::lire_profil_texte(essai::fichier_un_profil(points, f));
    return lignes_tableau(p.raie1(), p.forage, p.raie1().points[0].ht);
}

}  // namespace

TEST(LignesTableau, VerticalHole) {
    // Face 10 m, vertical hole 3 m behind the crest, 7 m deep: bottom at 3, the height of point 2.
    // b = 8 - HD: 3, 2, -1; L = dz; theoretical 2.5 +- 20 % = [2, 3].
    comparer(lignes({{"10.0", "5.0"}, {"6.0", "6.0"}, {"3.0", "9.0"}}, {"3.0", "0.0", "7.0", "2.5", "20"}),
             {{0, 0, 3, 0.5, MAX, false, true},
              {4, 4, 2, -0.5, MIN, false, true},
              {7, 7, -1, -3.5, _, true, false}});
}

TEST(LignesTableau, InclinedHole) {
    // 60 degrees: c = 0.5, s = 0.8660254, t = 1.7320508; 5 m behind the crest, 30 m deep (bottom at -5).
    // Point 0: h = 5, b = 2.5, L = s * 5 = 4.3301270.
    // Point 1: dz = 2, h = 5 - 1 - 2t = 0.5358984, b = 0.2679492, L = 2 / c + s * h = 4.4641016.
    // Theoretical 1 +- 50 % = [0.5, 1.5]: both out.
    comparer(lignes({{"10.0", "5.0"}, {"8.0", "6.0"}}, {"5.0", "60.0", "30.0", "1.0", "50"}),
             {{4.3301270, 0, 2.5, 1.5, MAX, true, true},
              {4.4641016, 2, 0.2679492, -0.7320508, MIN, true, true}});
}

TEST(LignesTableau, MarksWithFewPointsAboveTheBottom) {
    // One point above the bottom (8 m): it is both extremes and reads MIN.
    const auto un = lignes({{"10.0", "5.0"}, {"6.0", "6.0"}}, {"3.0", "0.0", "2.0", "2.5", "20"});
    ASSERT_EQ(un.size(), 2u);
    EXPECT_EQ(un[0].marque, MIN);
    EXPECT_EQ(un[1].marque, _);
    // Depth 0: the bottom is the crest, no point takes part and no row is marked.
    for (const Ligne_tableau& l : lignes({{"10.0", "5.0"}, {"6.0", "6.0"}}, {"3.0", "0.0", "0.0", "2.5", "20"})) {
        EXPECT_EQ(l.marque, _);
        EXPECT_FALSE(l.au_dessus_fond);
    }
    EXPECT_TRUE(lignes_tableau(essai::profil({}).raie1(), essai::forage(3, 0, 12), 0).empty());
}
