// SPDX-License-Identifier: GPL-3.0-or-later
// Metrics of a profile against figures worked by hand.
#include <gtest/gtest.h>

#include <cmath>

#include "geometry/Angle_forage.h"
#include "geometry/Calcul_mesures.h"
#include "tests/geometry/Profils_essai.h"
#include "geometry/Tolerance.h"

using namespace orvaline;

namespace {

constexpr float EPS = 1e-4f;

// The height of point 0, the crest, is the reference for every depth, so the profile must hold at
// least one point; an empty line has to call calculer_banquettes directly.
Mesures_profil banquettes(const Profil& p, const Valeurs_forage& f, std::vector<Banquette_point>* detail = nullptr) {
    Mesures_profil m;
    calculer_banquettes(p.raie1(), f, p.raie1().points[0].ht, m, detail);
    return m;
}

}  // namespace

TEST(Banquettes, VerticalHoleIsTheHorizontalGap) {
    // H = 10, hole 11 m deep: every point lies above the bottom at -1.
    const Profil p = essai::profil({{10, 5}, {7, 5.5f}, {4, 6.5f}, {1, 7}});
    std::vector<Banquette_point> d;
    const Mesures_profil m = banquettes(p, essai::forage(3, 0, 11), &d);
    // Burden is 3 + (5 - HD), so HD 6.5 gives 1.5; position is the drop from the crest, 10 - 4 = 6
    // for the same point.
    const float b[] = {3, 2.5f, 1.5f, 1}, pos[] = {0, 3, 6, 9};
    // Fatal on purpose: the loop below indexes d and must not run on a shorter vector.
    ASSERT_EQ(d.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(d[i].b, b[i], EPS) << i;
        EXPECT_NEAR(d[i].p, pos[i], EPS) << i;
    }
    EXPECT_NEAR(m.banquette_max, 3, EPS);
    EXPECT_EQ(m.indice_max, 0);
    EXPECT_NEAR(m.banquette_min, 1, EPS);
    EXPECT_NEAR(m.position_min, 9, EPS);
    EXPECT_EQ(m.indice_min, 3);
    EXPECT_NEAR(m.banquette_moyenne, 2, EPS);
    EXPECT_NEAR(m.banquette_pied, 1, EPS);
    EXPECT_NEAR(m.surface_profil, 18, EPS);  // (3+2.5)*3/2 + (2.5+1.5)*3/2 + (1.5+1)*3/2
}

TEST(Banquettes, InclinedHoleAtTenDegrees) {
    // c = 0.984808, s = 0.173648, t = 0.176327; second point 5 m down and 1 m out.
    const Profil p = essai::profil({{10, 5}, {5, 6}});
    std::vector<Banquette_point> d;
    const Mesures_profil m = banquettes(p, essai::forage(3, 10, 12), &d);
    EXPECT_NEAR(d[0].T, 3.0f, EPS);
    EXPECT_NEAR(d[0].b, 2.954423f, EPS);
    EXPECT_NEAR(d[0].p, 0.520945f, EPS);
    // T is the horizontal gap at the point's height: 3 - 1 - 5t = 1.118365. The burden is its
    // perpendicular part, c * T = 1.101375.
    EXPECT_NEAR(d[1].T, 1.118365f, EPS);
    EXPECT_NEAR(d[1].b, 1.101375f, EPS);
    // Distance down the hole to the foot of the perpendicular: 5 / c + s * T = 5.077133 +
    // 0.194202. The same rule puts the crest point at s * 3 = 0.520945, not at 0.
    EXPECT_NEAR(d[1].p, 5.271335f, EPS);
    // The area is taken over the 5 m of height, not over the distance along the hole: (2.954423 +
    // 1.101375) / 2 * 5.
    EXPECT_NEAR(m.surface_profil, 10.139495f, EPS);
    EXPECT_NEAR(m.banquette_moyenne, (2.954423f + 1.101375f) / 2, EPS);
}

TEST(Banquettes, PointOnTheAxisHasNoBurden) {
    // 5 m down the axis has come t * 5 = 0.881635 m nearer: the point sits on it.
    const Profil p = essai::profil({{10, 5}, {5, 7.118365f}});
    std::vector<Banquette_point> d;
    banquettes(p, essai::forage(3, 10, 12), &d);
    EXPECT_NEAR(d[1].b, 0.0f, 1e-5f);
    EXPECT_NEAR(d[1].p, 5.077133f, EPS);  // d / c: the hole down to that height
}

// Burdens are 3, 3, 2, 2 at 0, 2, 4 and 6 m, so a later equal burden must replace neither the
// index nor the position of the first.
TEST(Banquettes, TiesGoToTheFirstPoint) {
    const Profil p = essai::profil({{10, 5}, {8, 5}, {6, 6}, {4, 6}});
    const Mesures_profil m = banquettes(p, essai::forage(3, 0, 12));
    EXPECT_EQ(m.indice_max, 0);
    EXPECT_NEAR(m.position_max, 0, EPS);
    EXPECT_EQ(m.indice_min, 2);
    EXPECT_NEAR(m.position_min, 4, EPS);
}

TEST(Banquettes, OnlyPointsAboveTheHoleBottomCount) {
    struct Cas {
        const char* nom;
        float profondeur;
        float max, min;
        int indice_min;
    };
    const Cas cas[] = {
        // bottom at 10 - 7 = 3: the point at 3 is not strictly above it
        {"bottom at a point", 7, 3, 2, 1},
        // bottom at 10: no point above it, start values stay
        {"all at or below the bottom", 0, 0, 65536, 0},
    };
    const Profil p = essai::profil({{10, 5}, {6, 6}, {3, 9}});
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const Mesures_profil m = banquettes(p, essai::forage(3, 0, c.profondeur));
        EXPECT_FLOAT_EQ(m.banquette_max, c.max);
        EXPECT_FLOAT_EQ(m.banquette_min, c.min);
        // With no point above the bottom the index stays 0 as well, so on its own it does not tell
        // that point 0 is the minimum; the 65536 left in banquette_min does.
        EXPECT_EQ(m.indice_min, c.indice_min);
        EXPECT_NEAR(m.banquette_moyenne, 4.0f / 3, EPS);  // (3 + 2 - 1) / 3: the mean takes every point
        // The toe burden is that of the last point, here 3 + 5 - 9 = -1, even when the hole ends
        // above it.
        EXPECT_NEAR(m.banquette_pied, -1, EPS);
    }
}

TEST(Banquettes, ShortLinesHaveDefinedFigures) {
    Mesures_profil m;
    // Non-zero start values show that an empty line has its mean and toe burden written as 0
    // rather than left from an earlier profile.
    m.banquette_pied = 7;
    m.banquette_moyenne = 7;
    calculer_banquettes(essai::profil({}).raie1(), essai::forage(3, 0, 12), 0, m);
    EXPECT_EQ(m.banquette_moyenne, 0.0f);
    EXPECT_EQ(m.banquette_pied, 0.0f);
    EXPECT_EQ(m.surface_profil, 0.0f);

    // A single point is its own mean, toe and minimum, and with no second point there is no strip
    // to add to the area.
    const Mesures_profil un = banquettes(essai::profil({{10, 5}}), essai::forage(3, 0, 12));
    EXPECT_FLOAT_EQ(un.banquette_moyenne, 3);
    EXPECT_FLOAT_EQ(un.banquette_pied, 3);
    EXPECT_FLOAT_EQ(un.banquette_min, 3);
    EXPECT_FLOAT_EQ(un.surface_profil, 0);
}

TEST(Profondeurs, SubdrillingAndItsInverse) {
    Mesures_profil m;
    calculer_profondeurs(essai::forage(3, 60, 24), 10, m);  // cos 60 = 0.5
    EXPECT_NEAR(m.profondeur_verticale, 12, EPS);
    EXPECT_NEAR(m.surprofondeur, 2, EPS);
    // Inverse of the step above: (2 + 10) / 0.5 = 24, where the forward way gave 24 * 0.5 - 10 =
    // 2.
    EXPECT_NEAR(profondeur_pour_surprofondeur(2, 10, 60), 24, EPS);
    // A face 2 m higher keeps the subdrilling with a hole 2 / cos(angle) m longer.
    EXPECT_NEAR(profondeur_pour_surprofondeur(2, 12, 60) - 24, 4, EPS);
}

TEST(Angle, LimitedToZeroFiftyAndReadSoThroughTheHole) {
    const float cas[][2] = {{55, 50}, {-3, 0}, {12.5f, 12.5f}, {50, 50}, {0, 0}};
    for (auto [entre, attendu] : cas) {
        Etat_collection e;
        e.profil.avec_forage = true;
        e.profil.forage.num_trou = 7;
        e.profil.forage.angle = entre;
        // A stale angle for the same hole in the file's table: the reads below must return the
        // limited angle of the current profile, not 99.
        e.trous_fichier[7].angle = 99;
        EXPECT_FLOAT_EQ(limiter_angle(e), attendu) << entre;
        EXPECT_FLOAT_EQ(e.profil.forage.angle, attendu);
        EXPECT_FLOAT_EQ(e.valeurs_trou(7).angle, attendu);
        EXPECT_FLOAT_EQ(e.table_trous()[7].angle, attendu);
        // Hole 0 is not the profile's hole, so the limited angle must not show up there.
        EXPECT_FLOAT_EQ(e.valeurs_trou(0).angle, 0);
    }
}

TEST(Tolerance, BoundsAsDrawn) {
    // 4 +- 10 % and 3.3 +- 15 %; whether a burden is within them is decided in test_egalites.
    EXPECT_FLOAT_EQ(bornes_tolerance(4.0f, 10).basse, 3.6f);
    EXPECT_FLOAT_EQ(bornes_tolerance(4.0f, 10).haute, 4.4f);
    // The margin is a percentage of the theoretical burden: 3.3 * 0.15 = 0.495 on either side.
    EXPECT_FLOAT_EQ(bornes_tolerance(3.3f, 15).basse, 2.805f);
    EXPECT_FLOAT_EQ(bornes_tolerance(3.3f, 15).haute, 3.795f);
    EXPECT_FLOAT_EQ(bornes_tolerance(4.0f, 0).basse, 4.0f);
}
