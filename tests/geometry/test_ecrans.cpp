// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <array>

#include "geometry/Ecrans_calculs.h"

using namespace orvaline;

namespace {

std::array<int, 100> trous(std::initializer_list<std::pair<int, int>> profil_trou) {
    std::array<int, 100> t{};
    for (auto [p, h] : profil_trou) t[p] = h;
    return t;
}

Espacements_banc entree_reglages(const std::array<int, 100>& trou_du_profil, int nb_profil) {
    Espacements_banc e;
    e.espacement_trou.fill(7.0f);      // leftovers of an earlier visit
    e.espacement_profil.fill(1.5f);
    e.accolades_trou[2] = {3, 1, 2};
    e.premier_profil_affiche = 5;
    reinitialiser_espacements(e);
    calculer_espacements_trous(e, trou_du_profil, nb_profil);
    return e;
}

}  // namespace

TEST(Entree_reglages, ResetsSpacingsAndSumsThemPerHole) {
    struct Cas {
        const char* nom;
        std::array<int, 100> trou_du_profil;
        int nb_profil;
        std::array<float, 5> attendus;  // espacement_trou entries 0..4
    };
    const Cas cas[] = {
        {"holes 2 and 4 on profiles 3 and 6", trous({{3, 2}, {6, 4}}), 6, {0, 12.0f, 0, 12.0f, 0}},
        {"hole 1 only restarts the sum", trous({{2, 1}, {5, 2}}), 6, {0, 12.0f, 0, 0, 0}},
        {"no hole", trous({}), 4, {0, 0, 0, 0, 0}},
        {"hole on profile 1", trous({{1, 3}}), 3, {0, 0, 4.0f, 0, 0}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const Espacements_banc e = entree_reglages(c.trou_du_profil, c.nb_profil);
        for (int k = 0; k < 5; ++k) EXPECT_FLOAT_EQ(e.espacement_trou[k], c.attendus[k]) << k;
        EXPECT_FLOAT_EQ(e.espacement_profil[1], 4.0f);
        EXPECT_FLOAT_EQ(e.espacement_profil[99], 4.0f);
        EXPECT_FLOAT_EQ(e.espacement_trou[20], 0.0f);
        EXPECT_EQ(e.premier_profil_affiche, 1);
        EXPECT_EQ(e.accolades_trou[2].trou, 0);
    }
}

TEST(Ecran_reglages, BracketShowsTheSumBetweenTwoHoleRows) {
    const auto t = trous({{2, 1}, {4, 2}});
    Espacements_banc e = entree_reglages(t, 5);

    Plan_reglages plan = disposer_reglages(e, t, 5);
    ASSERT_EQ(plan.rangees.size(), 4u);
    EXPECT_EQ(plan.rangees[1].trou, 1);
    EXPECT_EQ(plan.rangees[3].y, 480);
    ASSERT_EQ(plan.accolades.size(), 1u);
    const Accolade_dessin& a = plan.accolades[0];
    EXPECT_EQ(a.trou, 2);
    EXPECT_EQ(a.y1, 320);  // bottom of the hole 1 row
    EXPECT_EQ(a.y2, 510);
    EXPECT_EQ(a.milieu, 415);
    EXPECT_FLOAT_EQ(a.valeur, 8.0f);
    EXPECT_EQ(e.accolades_trou[3].trou, 2);
    EXPECT_EQ(e.accolades_trou[3].y1, 320);

    e.espacement_profil[3] = 5.0f;
    plan = disposer_reglages(e, t, 5);
    ASSERT_EQ(plan.accolades.size(), 1u);
    EXPECT_FLOAT_EQ(plan.accolades[0].valeur, 9.0f);
    EXPECT_FLOAT_EQ(e.espacement_trou[1], 9.0f);
}

TEST(Ecran_reglages, ScrolledRowsCountFromTheFirstVisibleRow) {
    const auto t = trous({{2, 1}, {4, 2}});
    Espacements_banc e = entree_reglages(t, 6);
    e.espacement_trou[1] = 8.0f;
    e.premier_profil_affiche = 4;
    const Plan_reglages plan = disposer_reglages(e, t, 6);
    EXPECT_FLOAT_EQ(e.espacement_trou[1], 4.0f);  // the spacing of profile 3 alone
    EXPECT_TRUE(plan.accolades.empty());          // the other hole is not visible
    ASSERT_EQ(plan.rangees.size(), 3u);           // profiles 4, 5, 6
    EXPECT_EQ(plan.rangees.back().profil, 6);
}

TEST(Ecran_reglages, ProfileSpacingButtonsStopAtTheirBounds) {
    struct Cas {
        float depart;
        bool plus;
        int pas;
        float attendu;
    };
    const Cas cas[] = {
        {3.75f, true, 10, 4.05f},   // passes 4.0 by less than a step, then stops
        {4.0f, true, 3, 4.0f},
        {0.15f, false, 5, -0.05f},  // the same on the way down
        {0.0f, false, 1, 0.0f},
    };
    for (const Cas& c : cas) {
        Espacements_banc e;
        e.espacement_profil.fill(4.0f);
        e.espacement_profil[2] = c.depart;
        e.premier_profil_affiche = 2;
        for (int i = 0; i < c.pas; ++i) pas_espacement_profil(e, 0, c.plus, 3);
        EXPECT_NEAR(e.espacement_profil[2], c.attendu, 1e-4) << c.depart;
    }
    // A row below the last profile does nothing.
    Espacements_banc e;
    e.espacement_profil.fill(1.0f);
    EXPECT_FALSE(pas_espacement_profil(e, 3, true, 3));
    EXPECT_FLOAT_EQ(e.espacement_profil[4], 1.0f);
}

TEST(Ecran_reglages, ButtonRowsScrollAndHoleColumn) {
    struct Cas {
        int y;
        int rang;
    };
    for (const Cas c : {Cas{189, -1}, Cas{190, 0}, Cas{270, 0}, Cas{280, -1}, Cas{290, 1}, Cas{570, 3},
                        Cas{571, -1}})
        EXPECT_EQ(rangee_bouton_espacement(c.y), c.rang) << c.y;

    Espacements_banc e;
    e.premier_profil_affiche = 2;
    EXPECT_TRUE(defiler_reglages(e, 150, 700, 5));
    EXPECT_EQ(e.premier_profil_affiche, 1);
    EXPECT_FALSE(defiler_reglages(e, 150, 700, 5));  // already at the top
    EXPECT_FALSE(defiler_reglages(e, 400, 700, 5));  // middle of the column
    EXPECT_TRUE(defiler_reglages(e, 650, 700, 5));
    EXPECT_EQ(e.premier_profil_affiche, 2);

    // Hole column: the bracket's own hole number takes the change.
    e.accolades_trou[3] = {2, 320, 510};  // middle 415
    e.espacement_trou.fill(1.0f);
    EXPECT_TRUE(pas_espacement_trou(e, 700, 400));
    EXPECT_FLOAT_EQ(e.espacement_trou[2], 1.1f);
    EXPECT_TRUE(pas_espacement_trou(e, 760, 465));
    EXPECT_FLOAT_EQ(e.espacement_trou[2], 1.0f);
    EXPECT_FALSE(pas_espacement_trou(e, 725, 400));  // between the two buttons
    EXPECT_FALSE(pas_espacement_trou(e, 700, 394));  // above the bracket's reach
}

namespace {

struct Fixture_dessus {
    Espacements_banc e;
    std::array<int, 100> trou_du_profil{};
    std::array<Entree_trou, MAX_TROUS> table{};
    int nb_profil = 0;

    // Profiles with their crest HD and hole (0 for none); every spacing 4.0.
    void entrer(std::initializer_list<std::pair<float, int>> profils) {
        reinitialiser_espacements(e);
        commencer_vue_dessus(e);
        int p = 0;
        for (auto [crete, h] : profils) {
            ++p;
            Profil pr;
            pr.hd_ht_max = crete;
            pr.ht_max = 10.0f;
            trou_du_profil[p] = h;
            ajouter_profil_vue_dessus(e, p, pr, h, table);
        }
        nb_profil = p;
    }
};

}  // namespace

TEST(Vue_dessus, ReachesAndScales) {
    Fixture_dessus f;
    f.table[2].distance = 3.0f;
    f.entrer({{10.0f, 0}, {12.0f, 2}, {8.0f, 0}});
    EXPECT_FLOAT_EQ(f.e.xmax, 15.0f);  // 12 + the burden of hole 2
    EXPECT_FLOAT_EQ(f.e.xmin, 8.0f);
    EXPECT_FLOAT_EQ(f.e.longueur, 12.0f);
    EXPECT_FLOAT_EQ(f.e.extremes_profil[2].hd_ht_max, 12.0f);

    struct Cas {
        int w, h;
        float attendu;
    };
    // across = (H - 250) / 7, along = (W - 100) / 12: the smaller wins.
    for (const Cas c : {Cas{800, 600, 50.0f}, Cas{340, 600, 20.0f}}) {
        EXPECT_FLOAT_EQ(calculer_echelles_vue_dessus(f.e, c.w, c.h), c.attendu) << c.w;
    }
    EXPECT_FLOAT_EQ(f.e.echelle_long, 20.0f);

    // All reaches equal: the along scale applies. Nothing to span at all: still finite.
    Fixture_dessus g;
    g.entrer({{5.0f, 0}, {5.0f, 0}});
    EXPECT_FLOAT_EQ(calculer_echelles_vue_dessus(g.e, 900, 600), 100.0f);
    Fixture_dessus vide;
    vide.entrer({});
    EXPECT_FLOAT_EQ(calculer_echelles_vue_dessus(vide.e, 900, 600), 1.0f);
}

TEST(Vue_dessus, LayoutAndSelection) {
    Fixture_dessus f;
    f.table[1] = Entree_trou{2.0f, 30.0f, 100.0f, 10.0f, 0.0f, 0.0f};
    f.table[2] = Entree_trou{2.0f, 0.0f, 100.0f, 10.0f, 0.0f, 0.0f};
    f.entrer({{10.0f, 1}, {10.0f, 0}, {10.0f, 2}});
    f.e.espacement_trou[1] = 8.0f;
    f.e.echelle_dessus = 10.0f;  // xmin = 10, the profile without a hole
    const int W = 800, H = 600;

    struct Cas {
        int curseur_x;
        bool trou1, trou2;
    };
    // Hole 1 at x = 50, hole 2 at x = 130; d = 1 pixel, so the reach is 11 pixels.
    for (const Cas c : {Cas{50, true, false}, Cas{39, true, false}, Cas{38, false, false},
                        Cas{90, false, false}, Cas{141, false, true}}) {
        const Plan_vue_dessus plan = disposer_vue_dessus(f.e, f.trou_du_profil, f.table, f.nb_profil, W, H, c.curseur_x);
        ASSERT_EQ(plan.trous.size(), 2u);
        EXPECT_EQ(plan.trous[0].selectionne, c.trou1) << c.curseur_x;
        EXPECT_EQ(plan.trous[1].selectionne, c.trou2) << c.curseur_x;
    }

    const Plan_vue_dessus plan = disposer_vue_dessus(f.e, f.trou_du_profil, f.table, f.nb_profil, W, H, 0);
    // Crest: (0, y1), one vertex per profile (the profile without a hole included), (W, ylast).
    ASSERT_EQ(plan.crete.size(), 5u);
    EXPECT_EQ(plan.crete[0], (std::array<int, 2>{0, 500}));
    EXPECT_EQ(plan.crete[2], (std::array<int, 2>{90, 500}));
    EXPECT_EQ(plan.crete[4], (std::array<int, 2>{W, 500}));
    const Trou_dessus& t = plan.trous[0];
    EXPECT_EQ(t.x, 50);
    EXPECT_EQ(t.y_trou, 480);    // crest + burden, 20 pixels towards the bench
    EXPECT_EQ(t.y_crete, 500);
    EXPECT_EQ(t.x_suivant, 130); // x + spacing of hole 1 (entry 1)
    EXPECT_EQ(t.y_fond, 530);    // sin 30 * 10 m = 5 m back towards the face
    EXPECT_EQ(plan.trous[1].y_fond, plan.trous[1].y_trou);  // a vertical hole
}
