// SPDX-License-Identifier: GPL-3.0-or-later
// The proposed hole: hand-worked faces, the search against every hole of a fine grid, and the
// profiles without a proposal.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "geometry/Banquette_point.h"
#include "tests/geometry/Profils_essai.h"
#include "geometry/Proposition_forage.h"
#include "geometry/Trace_trou_propose.h"

using namespace orvaline;

namespace {

// Scan line 1 with a hole: theoretical burden 3.0 m within 10 %, band [2.7, 3.3].
Profil face(std::initializer_list<std::pair<float, float>> points, float distance, float angle, float profondeur) {
    Profil p = essai::profil(points);
    p.avec_forage = true;
    p.forage = essai::forage(distance, angle, profondeur);
    p.forage.banquette = 3.0f;
    p.forage.pourcentage = 10;
    return p;
}

const std::initializer_list<std::pair<float, float>> VERTICALE = {{10.0f, 5.0f}, {5.0f, 5.0f}, {0.0f, 5.0f}};
// Leans back 0.2 m per metre: a hole at atan 0.2 = 11.3 degrees runs parallel to it.
const std::initializer_list<std::pair<float, float>> PENCHEE = {{10.0f, 5.0f}, {5.0f, 4.0f}, {0.0f, 3.0f}};
// The middle of the face lies 2 m behind the crest and the toe: no angle keeps the three within 0.6 m.
const std::initializer_list<std::pair<float, float>> SURPLOMB = {{10.0f, 5.0f}, {5.0f, 7.0f}, {0.0f, 5.0f}};

struct Cas {
    const char* nom;
    Profil profil;
    double pas;
    float angle;
    double distance;
    double profondeur;
    bool dans_tolerance;
    int trop_faibles, trop_fortes;
};

// Worked by hand with c = cos a, s = sin a: the burden of the point d m below the crest and g m
// nearer than it is c * (D - g) - s * d; every point within [2.7, 3.3] bounds D from both sides.
TEST(Proposition, HandWorkedFaces) {
    const Cas cas[] = {
        // Vertical face, hole at 5 degrees: the burden falls by 10 s over the face, within 0.6 m up to
        // 3.44 degrees; at 3: D in [(2.7 + 10 s) / c, 3.3 / c] = [3.2278, 3.3045], middle 3.2662;
        // depth (subdrilling 0.9581 + 10) / cos 3 = 10.9732.
        {"verticale, exacte", face(VERTICALE, 2.0f, 5.0f, 11.0f), 0.0, 3.0f, 3.266156, 10.973180, true, 0, 0},
        // On the file's 0.1 m: 3.3, the one step inside, and a depth of 11.0.
        {"verticale, au pas du fichier", face(VERTICALE, 2.0f, 5.0f, 11.0f), 0.1, 3.0f, 3.3, 11.0, true, 0, 0},
        // At 1.25 degrees, 1.0 and 1.5 are as near: 1.0 leaves D the wider interval [2.8749, 3.3005]
        // against [2.9628, 3.3011] at 1.5; middle 3.0877, depth 10.9974 / cos 1 = 10.9991.
        {"verticale, egalite d'angle", face(VERTICALE, 2.0f, 1.25f, 11.0f), 0.0, 1.0f, 3.087732, 10.999057, true, 0, 0},
        // Leaning face, hole at 11.5 degrees too close: the angle is kept, D in [2.7898, 3.3676]
        // (middle 3.0787, 3.1 on the step), the depth stays 11.0.
        {"penchee, angle garde", face(PENCHEE, 2.0f, 11.5f, 11.0f), 0.1, 11.5f, 3.1, 11.0, true, 0, 0},
        // The same face drilled vertically: the burden grows by 2 m down the face. Feasible angles
        // start at 8 degrees (|0.2 c - s| <= 0.06): D in [2.7265, 2.7378], middle 2.7322; depth
        // (0.5 + 10) / cos 8 = 10.6032.
        {"penchee, seuls les grands angles", face(PENCHEE, 3.0f, 0.0f, 10.5f), 0.0, 8.0f, 2.732187, 10.603190, true, 0, 0},
        // No 0.1 m step lies in that interval; at 8.5 degrees D in [2.7300, 2.8312] holds 2.8, depth 10.6.
        {"penchee, grands angles au pas", face(PENCHEE, 3.0f, 0.0f, 10.5f), 0.1, 8.5f, 2.8, 10.6, true, 0, 0},
        // Overhang: the crest is always too far once the middle is far enough; with one point above
        // the band, the smallest burden 3.3 - |2c - 5s| is largest at 22 degrees, where the middle
        // point reaches 3.3 at D = 2 + (3.3 + 5 s) / c = 7.5793 (7.5 on the step, smallest burden the
        // toe's 3.2078); depth 11 / cos 22 = 11.8639.
        {"surplomb, exact", face(SURPLOMB, 3.0f, 0.0f, 11.0f), 0.0, 22.0f, 7.579296, 11.863882, false, 0, 1},
        {"surplomb, au pas", face(SURPLOMB, 3.0f, 0.0f, 11.0f), 0.1, 22.0f, 7.5, 11.9, false, 0, 1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const Proposition_forage r = proposer_forage(c.profil, c.pas);
        ASSERT_TRUE(r.existe());
        EXPECT_FALSE(r.trou_actuel);
        EXPECT_EQ(r.propose.angle, c.angle);
        EXPECT_NEAR(r.propose.distance, c.distance, 2e-6);
        EXPECT_NEAR(r.propose.profondeur, c.profondeur, 2e-5);
        EXPECT_EQ(r.dans_tolerance, c.dans_tolerance);
        EXPECT_EQ(r.propose.trop_faibles, c.trop_faibles);
        EXPECT_EQ(r.propose.trop_fortes, c.trop_fortes);
        EXPECT_EQ(r.propose.nb_points, 3);
    }
    // The overhang's figures on the step: the toe 0.9272 * 7.5 - 10 * 0.3746 = 3.2078, the crest 6.9539.
    const Proposition_forage r = proposer_forage(face(SURPLOMB, 3.0f, 0.0f, 11.0f));
    EXPECT_NEAR(r.propose.banquette_min, 3.207813, 1e-5);
    EXPECT_NEAR(r.propose.banquette_max, 6.953879, 1e-5);
    // The vertical hole it replaces leaves the middle point at 1.0 m: one burden too small.
    EXPECT_EQ(r.actuel.trop_faibles, 1);
    EXPECT_EQ(r.actuel.trop_fortes, 0);
}

TEST(Proposition, CurrentHoleKeptWhenWithinToleranceOrNoWorse) {
    // The vertical face at 0 degrees and 3.0 m: every burden 3.0.
    Proposition_forage r = proposer_forage(face(VERTICALE, 3.0f, 0.0f, 11.0f));
    ASSERT_TRUE(r.existe());
    EXPECT_TRUE(r.trou_actuel);
    EXPECT_TRUE(r.dans_tolerance);
    EXPECT_EQ(r.propose.distance, 3.0f);
    EXPECT_EQ(r.propose.profondeur, 11.0f);
    // On a bound (burden 2.7 and 3.3 at 0 degrees) is within tolerance: the hole stays.
    for (float d : {2.7f, 3.3f}) EXPECT_TRUE(proposer_forage(face(VERTICALE, d, 0.0f, 11.0f)).trou_actuel) << d;
    // The overhang's best hole on the file's step, typed in: nothing better exists, it is kept.
    r = proposer_forage(face(SURPLOMB, 7.5f, 22.0f, 11.9f));
    EXPECT_TRUE(r.trou_actuel);
    EXPECT_FALSE(r.dans_tolerance);
    // An angle above 50 counts as 50, as the view holds it: its subdrilling cos 50 * 11 - 10 = -2.93
    // leaves the points 0 and 5 m down, within 0.6 m of each other up to sin a = 0.12 (6.89 degrees);
    // at 6.5, D in [3.2871, 3.3214] holds 3.3.
    r = proposer_forage(face(VERTICALE, 2.0f, 70.0f, 11.0f));
    EXPECT_EQ(r.actuel.angle, 50.0f);
    EXPECT_EQ(r.propose.angle, 6.5f);
    EXPECT_EQ(r.propose.distance, 3.3f);
    EXPECT_EQ(r.propose.nb_points, 2);
}

TEST(Proposition, NoProposalAndWhy) {
    Profil sans = face(VERTICALE, 3.0f, 0.0f, 11.0f);
    sans.avec_forage = false;
    EXPECT_EQ(proposer_forage(sans).raison, Sans_proposition::sans_forage);
    Profil nulle = face(VERTICALE, 3.0f, 0.0f, 11.0f);
    nulle.forage.banquette = 0.0f;
    EXPECT_EQ(proposer_forage(nulle).raison, Sans_proposition::banquette_nulle);
    // A hole of 0 m ends at the crest: no point lies above its bottom.
    EXPECT_EQ(proposer_forage(face(VERTICALE, 3.0f, 0.0f, 0.0f)).raison, Sans_proposition::aucun_point);
    EXPECT_STREQ(texte_sans_proposition(Sans_proposition::sans_forage), "profil sans valeurs de forage");
    // Without a crest burden there is no current hole: any hole is proposed.
    const Proposition_forage r = proposer_forage(face(VERTICALE, 0.0f, 0.0f, 11.0f));
    ASSERT_TRUE(r.existe());
    EXPECT_FALSE(r.avec_trou_actuel);
    EXPECT_FALSE(r.trou_actuel);
    EXPECT_EQ(r.propose.distance, 3.0f);
}

// Random faces on the file's decimals: no hole of the grid (every 0.5 degree, D every 0.02 m exact
// or every 0.1 m on the file's step) comes before the proposal in the rule's order.
TEST(Proposition, NoHoleOfAFineGridIsBetter) {
    std::mt19937 alea(20261214);
    std::uniform_int_distribution<int> nb(4, 25), choix(0, 3);
    int realisables = 0, irrealisables = 0;
    for (int essai = 0; essai < 20; ++essai) {
        Profil p;
        p.reinitialiser();
        Raie& raie = p.raie1();
        raie.nb_points = nb(alea);
        const int haut = 60 + 10 * choix(alea);
        // Faces from smooth (0.1 m at most between points) to rough (0.4 m).
        const int rugosite = 1 + choix(alea);
        std::uniform_int_distribution<int> pas_hd(-rugosite, rugosite);
        int hd = 50;
        for (int i = 0; i < raie.nb_points; ++i) {
            raie.points[i].ht = static_cast<float>(haut * (raie.nb_points - 1 - i) / (raie.nb_points - 1)) / 10.0f;
            raie.points[i].hd = static_cast<float>(hd) / 10.0f;
            hd += pas_hd(alea);
        }
        p.avec_forage = true;
        p.forage = essai::forage(static_cast<float>(20 + 5 * choix(alea)) / 10.0f, 2.5f * static_cast<float>(choix(alea)),
                                 static_cast<float>(haut + 5 + 5 * choix(alea)) / 10.0f);
        p.forage.banquette = 2.5f + 0.5f * static_cast<float>(choix(alea));
        p.forage.pourcentage = 5 + 5 * choix(alea);
        const double surprofondeur =
            Angle_trou::depuis_degres(p.forage.angle).c * p.forage.profondeur - raie.points[0].ht;

        for (const double pas : {0.0, 0.1}) {
            SCOPED_TRACE(::testing::Message() << "face " << essai << ", pas " << pas);
            const Proposition_forage r = proposer_forage(p, pas);
            ASSERT_TRUE(r.existe());
            EXPECT_FALSE(r.avec_trou_actuel && meilleur_trou(r.actuel, r.propose));
            ++(r.dans_tolerance ? realisables : irrealisables);
            const double ecart = std::fabs(r.propose.angle - p.forage.angle);
            for (int k = 0; k <= 100; ++k) {
                const float angle = 0.5f * static_cast<float>(k);
                double prof = (surprofondeur + raie.points[0].ht) / Angle_trou::depuis_degres(angle).c;
                if (pas > 0.0) prof = std::round(prof * 10.0) / 10.0;
                for (int j = 1; j <= (pas > 0.0 ? 150 : 750); ++j) {
                    const float D = static_cast<float>(j * (pas > 0.0 ? 0.1 : 0.02));
                    const Trou_evalue t = evaluer_trou(p, D, angle, static_cast<float>(prof));
                    const std::string trace = "D " + std::to_string(D) + " a " + std::to_string(angle);
                    // Feasible: no feasible hole at a nearer angle. Otherwise: none better by the
                    // counts and the smallest burden, nor as good at a nearer angle.
                    if (r.dans_tolerance) {
                        if (t.hors_tolerance() == 0) {
                            ASSERT_GE(std::fabs(angle - p.forage.angle), ecart - 1e-6) << trace;
                        }
                    } else {
                        ASSERT_FALSE(meilleur_trou(t, r.propose)) << trace;
                        if (!meilleur_trou(r.propose, t)) {
                            ASSERT_GE(std::fabs(angle - p.forage.angle), ecart - 1e-6) << trace;
                        }
                    }
                }
            }
        }
    }
    // The faces drawn cover both branches of the rule.
    EXPECT_GT(realisables, 5);
    EXPECT_GT(irrealisables, 5);
}

// The dashed hole's axis in the view's pixels: 10 pixels a metre, x = 640 - 10 HD, y = 580 - 10 h.
TEST(Proposition, DashedHoleOnTheViewsPixels) {
    const Transformation_vue t{10.0f, 0.0f, 0.0f, 600};
    const Profil p = face(VERTICALE, 3.0f, 0.0f, 11.0f);
    // Collar 3 m behind the crest (HD 8): x 560, y 480; vertical, 11 m down to h = -1: y 590.
    Trace_trou_propose tr = tracer_trou_propose(t, p.raie1(), 3.0f, 0.0f, 11.0f);
    EXPECT_EQ(tr.tete, (Point_ecran{560, 480}));
    EXPECT_EQ(tr.pied, (Point_ecran{560, 590}));
    // At 30 degrees, 10 m long: the bottom 5 m nearer the face (HD 3, x 610) and 8.66 m down (h 1.34, y 566).
    tr = tracer_trou_propose(t, p.raie1(), 3.0f, 30.0f, 10.0f);
    EXPECT_EQ(tr.tete, (Point_ecran{560, 480}));
    EXPECT_EQ(tr.pied, (Point_ecran{610, 566}));
}

}  // namespace
