// SPDX-License-Identifier: GPL-3.0-or-later
// The loading of a hole against figures worked by hand: d = 89 mm, rho = 1.20, K = 20, F = 2,
// L = 300 give m = 7.4654 kg/m, B_lim = 1.6556 m and F K^2 / g = 81.549; a burden b gives a
// clearance of 81.549 (2.7323 / b)^2.6: 1112.7 m at 1.0, 463.9 at 1.4, 387.7 at 1.5, 102.7 at
// 2.5, 76.52 at 2.8, 63.95 at 3.0.

#include <gtest/gtest.h>

#include <cmath>

#include "geometry/Chargement_trou.h"
#include "Profils_essai.h"

namespace orvaline {
namespace {

constexpr double PRES = 0.05;

// A vertical hole 3 m behind the crest (HD 0, HT 20): each point's burden is 3 - HD and its
// position 20 - HT. Thin (< 1.6556) at positions 4, 6 and 12.
Profil face_mince(float profondeur = 13.0f, float bourrage = 2.8f, float angle = 0.0f) {
    Profil p = essai::profil({{20, 0}, {18, 0}, {16, 1.5f}, {14, 1.6f}, {12, 0}, {10, 0}, {8, 2}, {6, 0}});
    p.avec_forage = true;
    p.forage = essai::forage(3.0f, angle, profondeur);
    p.forage.diametre = 89.0f;
    p.forage.bourrage = bourrage;
    return p;
}

TEST(Chargement, TheWorkedExample) {
    const Reglages_tir r;
    const double m = charge_lineaire(r.densite, 89.0);
    EXPECT_NEAR(m, 7.4654, 1e-3);
    EXPECT_NEAR(banquette_limite(m, r), 1.6556, 1e-3);
    EXPECT_NEAR(portee_eclatement(m, 1.0, r), 1112.7, 0.5);
    EXPECT_NEAR(portee_eclatement(m, 2.5, r), 102.7, 0.1);
    EXPECT_NEAR(portee_eclatement(m, banquette_limite(m, r), r), 300.0, 1e-6);
    EXPECT_EQ(portee_eclatement(m, 0.0, r), PORTEE_ILLIMITEE);
    EXPECT_EQ(portee_eclatement(m, -0.5, r), PORTEE_ILLIMITEE);
}

TEST(Chargement, ThinStretchesGetDecksAndTheClearanceWithDecksComesBackWithinTheLimit) {
    const Chargement_trou c = calculer_chargement(face_mince(), Reglages_tir{});
    ASSERT_TRUE(c.avec_forage);
    EXPECT_NEAR(c.longueur_colonne, 10.2, 1e-9);
    EXPECT_NEAR(c.masse, 7.4654 * 10.2, 0.01);
    // Charged: positions 4, 6, 8, 10, 12 (points 2 to 6).
    ASSERT_EQ(c.points.size(), 5u);
    EXPECT_EQ(c.points.front().indice, 2);
    EXPECT_EQ(c.points.back().indice, 6);
    EXPECT_NEAR(c.points[0].portee, 387.7, 0.1);
    EXPECT_NEAR(c.points[1].portee, 463.9, 0.1);
    EXPECT_NEAR(c.points[2].portee, 63.95, 0.01);
    // The run 4..6 widened by 0.5 gives 3.5..6.5; the point at 12 gives 11.5..12.5: 5 m apart.
    ASSERT_EQ(c.bouchons.size(), 2u);
    EXPECT_NEAR(c.bouchons[0].debut, 3.5, 1e-9);
    EXPECT_NEAR(c.bouchons[0].fin, 6.5, 1e-9);
    EXPECT_NEAR(c.bouchons[1].debut, 11.5, 1e-9);
    EXPECT_NEAR(c.bouchons[1].fin, 12.5, 1e-9);
    EXPECT_NEAR(c.longueur_bouchons, 4.0, 1e-9);
    EXPECT_NEAR(c.masse_bouchons, 7.4654 * 6.2, 0.01);
    // Without decks: the face burst at 12 (burden 1.0 m).
    EXPECT_EQ(c.portee.cause, Cause_portee::eclatement_front);
    EXPECT_NEAR(c.portee.metres, 1112.7, 0.5);
    EXPECT_NEAR(c.portee.position, 12.0, 1e-6);
    EXPECT_EQ(c.portee.indice, 6);
    // With decks the points at 8 and 10 (63.95 m) are left to the cratering over 2.8 m (76.52 m).
    EXPECT_EQ(c.portee_bouchons.cause, Cause_portee::cratere);
    EXPECT_NEAR(c.portee_bouchons.metres, 76.52, 0.01);
    EXPECT_EQ(c.portee_ejection, 0.0);  // vertical
    EXPECT_TRUE(c.dans_limite());
    EXPECT_FALSE(c.sans_charge());
}

// Thin runs in file order: separate runs whose widened stretches leave less than 2e between
// them merge into one deck, those further apart stay two.
TEST(Chargement, RunsMergeWhenLessThanTwiceTheMarginApart) {
    struct Cas {
        float hd_entre;  // the point between the two thin points: thick (0) or thin (1.5)
        float ht_second;
        int bouchons;
        double debut, fin;
    };
    // Thin points at positions 4 and 5.5, a thick point at 4.8 between them: 3.5..4.5 and
    // 5..6 are 0.5 apart (< 1): one deck 3.5..6. At 4 and 7.5: 3.5..4.5 and 7..8 stay two.
    for (const Cas& k : {Cas{0.0f, 14.5f, 1, 3.5, 6.0}, Cas{0.0f, 12.5f, 2, 3.5, 4.5}}) {
        Profil p = essai::profil({{20, 0}, {16, 1.5f}, {15.2f, k.hd_entre}, {k.ht_second, 1.5f}, {4, 0}});
        p.avec_forage = true;
        p.forage = essai::forage(3.0f, 0.0f, 15.0f);
        p.forage.diametre = 89.0f;
        p.forage.bourrage = 2.0f;
        const Chargement_trou c = calculer_chargement(p, Reglages_tir{});
        ASSERT_EQ(c.bouchons.size(), static_cast<std::size_t>(k.bouchons)) << k.ht_second;
        EXPECT_NEAR(c.bouchons[0].debut, k.debut, 1e-6);
        EXPECT_NEAR(c.bouchons[0].fin, k.fin, 1e-6);
    }
}

TEST(Chargement, AHoleOutsideTheRockIsUnboundedUntilADeckCoversIt) {
    // The point at position 5 lies 0.5 m beyond the hole (burden -0.5).
    Profil p = essai::profil({{20, 0}, {15, 3.5f}, {10, 0}, {5, 0}});
    p.avec_forage = true;
    p.forage = essai::forage(3.0f, 0.0f, 14.0f);
    p.forage.diametre = 89.0f;
    p.forage.bourrage = 3.0f;
    const Chargement_trou c = calculer_chargement(p, Reglages_tir{});
    ASSERT_EQ(c.points.size(), 2u);
    EXPECT_EQ(c.points[0].portee, PORTEE_ILLIMITEE);
    EXPECT_EQ(c.portee.metres, PORTEE_ILLIMITEE);
    EXPECT_EQ(c.portee.cause, Cause_portee::eclatement_front);
    ASSERT_EQ(c.bouchons.size(), 1u);  // 4.5 .. 5.5
    EXPECT_NEAR(c.longueur_bouchons, 1.0, 1e-9);
    EXPECT_NEAR(c.portee_bouchons.metres, 63.95, 0.01);  // point at 10 or cratering over 3 m
    EXPECT_TRUE(c.dans_limite());
}

TEST(Chargement, StemmingCrateringAndEjection) {
    // No stemming: the cratering is unbounded; a vertical hole ejects nothing, an inclined one
    // ejects without bound too.
    Chargement_trou c = calculer_chargement(face_mince(13.0f, 0.0f), Reglages_tir{});
    EXPECT_EQ(c.portee_cratere, PORTEE_ILLIMITEE);
    EXPECT_EQ(c.portee_ejection, 0.0);
    EXPECT_EQ(c.portee.cause, Cause_portee::cratere);
    EXPECT_FALSE(c.dans_limite());
    c = calculer_chargement(face_mince(13.0f, 0.0f, 10.0f), Reglages_tir{});
    EXPECT_EQ(c.portee_ejection, PORTEE_ILLIMITEE);
    // 3 m of stemming at 10 degrees: 63.95 m of cratering, 63.95 sin 20 = 21.87 m of ejection.
    c = calculer_chargement(face_mince(13.0f, 3.0f, 10.0f), Reglages_tir{});
    EXPECT_NEAR(c.portee_cratere, 63.95, 0.01);
    EXPECT_NEAR(c.portee_ejection, 21.87, 0.01);
}

TEST(Chargement, NoChargeWhenTheStemmingFillsTheHoleOrTheDecksTakeTheColumn) {
    for (float bourrage : {13.0f, 14.0f}) {
        const Chargement_trou c = calculer_chargement(face_mince(13.0f, bourrage), Reglages_tir{});
        EXPECT_EQ(c.longueur_colonne, 0.0);
        EXPECT_EQ(c.masse, 0.0);
        EXPECT_TRUE(c.sans_charge());
        EXPECT_EQ(c.portee_bouchons.cause, Cause_portee::aucune);
        EXPECT_TRUE(c.dans_limite());
    }
    // A face 1 m from the hole all the way down: one deck from the stemming to the bottom.
    Profil p = essai::profil({{20, 0}, {17, 2}, {14, 2}, {11, 2}, {8, 2}});
    p.avec_forage = true;
    p.forage = essai::forage(3.0f, 0.0f, 10.0f);
    p.forage.diametre = 89.0f;
    p.forage.bourrage = 3.0f;
    const Chargement_trou c = calculer_chargement(p, Reglages_tir{});
    ASSERT_EQ(c.bouchons.size(), 1u);
    EXPECT_NEAR(c.bouchons[0].debut, 3.0, 1e-9);
    EXPECT_NEAR(c.bouchons[0].fin, 9.5, 1e-9);  // the last thin point at 9, + 0.5
    EXPECT_NEAR(c.masse_bouchons, 7.4654 * 0.5, 0.01);
    // Widened to the bottom, the deck takes it all.
    Reglages_tir large;
    large.marge_bouchon = 1.0;
    const Chargement_trou d = calculer_chargement(p, large);
    EXPECT_TRUE(d.sans_charge());
    EXPECT_EQ(d.portee_bouchons.metres, 0.0);
}

TEST(Chargement, AProfileWithoutDrillingValuesHasNoLoading) {
    Profil p = essai::profil({{20, 0}, {10, 1}});
    EXPECT_FALSE(calculer_chargement(p, Reglages_tir{}).avec_forage);
}

}  // namespace
}  // namespace orvaline
