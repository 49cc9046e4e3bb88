// SPDX-License-Identifier: GPL-3.0-or-later
// The profile view's plan, laid out without a display: what each layout draws, the texts of the
// figures panel, a profile without a hole, the point numbers kept on paper, and the hole's loading.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "geometry/Figures_profil.h"
#include "geometry/Plan_vue.h"
#include "tests/geometry/Profils_essai.h"

using namespace orvaline;

namespace {

// A vertical hole 3 m behind the crest of a 10 m face, 11 m deep: the burdens of the four points
// are 3 + (5 - HD): 3.0, 2.5, 1.5 and 1.0 m; their mean 2.0 m, the toe's 1.0 m, the subdrilling
// 11 - 10 = 1.0 m.
Etat_collection etat_essai(bool avec_forage) {
    Etat_collection e;
    e.nb_profil = 1;
    e.profil_courant = 1;
    e.profil = essai::profil({{10, 5}, {7, 5.5f}, {4, 6.5f}, {1, 7}});
    e.profil.avec_forage = avec_forage;
    if (avec_forage) e.profil.forage = essai::forage(3, 0, 11);
    else e.profil.forage.num_trou = 22;  // another profile's hole, as the reader leaves it
    return e;
}

Plan_vue disposer(Etat_collection& e, Mesures_profil& m, Disposition_vue d, const Chargement_trou* chargement = nullptr,
                  bool table_valeurs = false) {
    Reperes_vue v;
    v.curseur_y = 400;
    Parametres_vue p;
    p.disposition = d;
    p.largeur_client = p.largeur_fenetre = 800;
    p.hauteur_client = 600;
    p.fichier_ouvert = true;
    p.nom_fichier = "front.log";
    p.avec_chargement = chargement != nullptr;
    p.chargement = chargement;
    p.table_valeurs_affichee = table_valeurs;
    calculer_figures(e, m);  // the figures as the survey's document leaves them
    return disposer_vue(e, m, v, p);
}

bool contient(const std::vector<Texte_vue>& textes, const std::string& debut) {
    return std::any_of(textes.begin(), textes.end(), [&](const Texte_vue& t) { return t.texte.starts_with(debut); });
}

}  // namespace

TEST(Plan_vue, EachLayoutDrawsItsOwnMarks) {
    struct Cas {
        Disposition_vue disposition;
        bool marques, croix, fleche, boutons, numeros;
        Bandeau_vue bandeau;
    };
    const Cas cas[] = {
        {Disposition_vue::ecran, true, true, true, true, false, Bandeau_vue::boutons},
        {Disposition_vue::impression, true, false, false, false, true, Bandeau_vue::panneau},
        {Disposition_vue::edition_points, false, false, false, false, false, Bandeau_vue::boutons},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(static_cast<int>(c.disposition));
        Etat_collection e = etat_essai(true);
        Mesures_profil m;
        const Plan_vue v = disposer(e, m, c.disposition);
        const Marques_vue& k = v.marques;
        EXPECT_EQ(k.dessinees, c.marques);
        EXPECT_EQ(k.trou, c.marques);
        EXPECT_EQ(k.croix_curseur, c.croix);
        EXPECT_EQ(k.fleche_sommet, c.fleche);
        EXPECT_EQ(k.boutons_surprofondeur, c.boutons);
        EXPECT_EQ(k.repere_surprofondeur, c.marques);
        EXPECT_EQ(k.perpendiculaires.size(), c.numeros ? 4u : 0u);
        EXPECT_EQ(k.numeros_points.empty(), !c.numeros);
        EXPECT_EQ(v.bandeau, c.bandeau);
        if (c.marques) {
            EXPECT_EQ(k.profondeur.texte, "11.00m");
            EXPECT_EQ(k.surprofondeur.texte, "1.0m");
            EXPECT_EQ(k.hauteur_front.texte, "10.00m");
            EXPECT_EQ(k.angle.texte, "0°");
        }
    }
}

TEST(Plan_vue, PanelShowsTheFiguresOfTheProfileDrawn) {
    Etat_collection e = etat_essai(true);
    Mesures_profil m;
    const Plan_vue v = disposer(e, m, Disposition_vue::impression);
    for (const char* attendu :
         {"Numéro de mesure = 1", "Numéro du trou affecté = 1", "Hauteur du front de taille = 10.00m",
          "Nombre de points mesurés = 4", "Banquette minimum = 1.00m à 9.00m", "Banquette maximum = 3.00m à 0.00m",
          "Banquette moyenne = 2.00m", "Banquette au pied = 1.00m", "Surprofondeur = 1.0m", "front"})
        EXPECT_TRUE(contient(v.textes_bandeau, attendu)) << attendu;
}

TEST(Plan_vue, AProfileWithoutAHoleShowsNoFigureOfAnother) {
    Etat_collection e = etat_essai(false);
    Mesures_profil m;
    // Figures left by the profile shown before.
    m.banquette_moyenne = 4.26f;
    m.surface_profil = 94.54f;
    m.banquette_min = -0.4f;
    const Plan_vue v = disposer(e, m, Disposition_vue::impression);
    EXPECT_FALSE(v.marques.trou);
    EXPECT_TRUE(v.marques.numeros_points.empty());
    EXPECT_FALSE(contient(v.textes_bandeau, "Numéro du trou"));
    EXPECT_FALSE(contient(v.textes_bandeau, "Banquette"));
    EXPECT_FALSE(contient(v.textes_bandeau, "Surface"));
    EXPECT_TRUE(contient(v.textes_bandeau, "Hauteur du front de taille = 10.00m"));
    EXPECT_TRUE(contient(v.textes_bandeau, "Nombre de points mesurés = 4"));
    EXPECT_EQ(m.banquette_moyenne, 0.0f);
    EXPECT_EQ(m.surface_profil, 0.0f);
}

TEST(Plan_vue, PointNumbersThatWouldOverlapAreLeftOut) {
    // Boxes of 7 pixels a character, 12 high.
    const std::vector<Texte_vue> numeros = {{100, 100, "1"}, {104, 105, "2"}, {100, 112, "3"}, {108, 100, "4"},
                                            {130, 100, "10"}, {142, 100, "11"}, {144, 100, "12"}};
    std::vector<std::string> gardes;
    for (const Texte_vue& t : sans_chevauchement(numeros)) gardes.push_back(t.texte);
    EXPECT_EQ(gardes, (std::vector<std::string>{"1", "3", "4", "10", "12"}));
}

// ---------------------------------------------------------------- the loading

namespace {

// etat_essai's hole with 2 m of stemming, its loading given as the document hands it over: the
// column from 2 to 11 m, points 2, 3 and 4 charged at 3, 6 and 9 m along the hole.
// On the 800 x 600 client, worked by hand: the hole (11 m) is deeper than the face (10 m), so the
// floor is at -1 m and the scale 450 / 11 px/m (the width allows 550 / 5);
//   x(HD) = trunc(640 - (HD - 5) * 450 / 11), y(h) = trunc(600 - (h + 1) * 450 / 11) - 20;
//   the axis at x(8) = 517; position p (height 10 - p): 2 -> 211, 3.5 -> 273, 5.4 -> 350,
//   8.5 -> 477, 9.6 -> 522, 11 -> 580;
//   face points 2 (7, 5.5) -> (619, 252), 3 (4, 6.5) -> (578, 375), 4 (1, 7) -> (558, 498).
Etat_collection etat_charge() {
    Etat_collection e = etat_essai(true);
    e.profil.forage.bourrage = 2.0f;
    return e;
}

Chargement_trou chargement_essai(std::vector<Bouchon> bouchons, std::array<bool, 3> minces) {
    Chargement_trou c;
    c.avec_forage = true;
    c.longueur_colonne = 9.0;
    c.points = {{1, 3.0, 2.5, 1.0, minces[0], false}, {2, 6.0, 1.5, 1.0, minces[1], false},
                {3, 9.0, 1.0, 1.0, minces[2], false}};
    c.bouchons = std::move(bouchons);
    return c;
}

}  // namespace

TEST(Plan_vue, LoadingLiesAlongTheHoleAndMarksTheThinFace) {
    struct Cas {
        const char* nom;
        std::vector<Bouchon> bouchons;
        std::array<bool, 3> minces;
        std::vector<Trait> explosif, bouchons_vue, front;
        std::vector<Point_ecran> points;
    };
    const Cas cas[] = {
        {"no deck, no thin point", {}, {false, false, false}, {{517, 211, 517, 580}}, {}, {}, {}},
        {"a deck over the two thin points at the foot",
         {{5.4, 9.6}},
         {false, true, true},
         {{517, 211, 517, 350}, {517, 522, 517, 580}},
         {{517, 350, 517, 522}},
         {{578, 375, 558, 498}},
         {{578, 375}, {558, 498}}},
        {"decks at both ends; thin points apart are marked but not joined",
         {{2.0, 3.5}, {8.5, 11.0}},
         {true, false, true},
         {{517, 273, 517, 477}},
         {{517, 211, 517, 273}, {517, 477, 517, 580}},
         {},
         {{619, 252}, {558, 498}}},
        {"the decks take the whole column", {{2.0, 11.0}}, {true, true, true}, {}, {{517, 211, 517, 580}},
         {{619, 252, 578, 375}, {578, 375, 558, 498}}, {{619, 252}, {578, 375}, {558, 498}}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Etat_collection e = etat_charge();
        Mesures_profil m;
        const Chargement_trou chargement = chargement_essai(c.bouchons, c.minces);
        const Plan_vue v = disposer(e, m, Disposition_vue::ecran, &chargement);
        ASSERT_EQ(v.profil.transformation.echelle, 450.0f / 11.0f);
        ASSERT_TRUE(v.chargement);
        EXPECT_EQ(v.chargement->explosif, c.explosif);
        EXPECT_EQ(v.chargement->bouchons, c.bouchons_vue);
        EXPECT_EQ(v.chargement->front_mince, c.front);
        EXPECT_EQ(v.chargement->points_minces, c.points);
        // The column starts where the stemming drawn ends and ends at the hole's bottom.
        EXPECT_EQ(v.marques.positions.y_bourrage, 211);
        EXPECT_EQ(v.marques.positions.y_pied_trou, 580);
    }
}

TEST(Plan_vue, AnInclinedColumnRunsFromTheStemmingToTheBottomDrawn) {
    Etat_collection e = etat_charge();
    e.profil.forage.angle = 15.0f;
    e.profil.forage.profondeur = 9.0f;  // the bottom above the toe: the hole is drawn whole
    Mesures_profil m;
    Chargement_trou chargement = chargement_essai({}, {false, false, false});
    chargement.longueur_colonne = 7.0;
    const Plan_vue v = disposer(e, m, Disposition_vue::ecran, &chargement);
    const Positions_trou& t = v.marques.positions;
    ASSERT_TRUE(v.chargement);
    ASSERT_EQ(v.chargement->explosif.size(), 1u);
    const Trait& colonne = v.chargement->explosif.front();
    EXPECT_EQ(colonne, (Trait{t.x_bourrage, t.y_bourrage, t.x_pied_trou, t.y_pied_trou}));
    EXPECT_NE(colonne.x1, colonne.x2);
}

TEST(Plan_vue, LoadingOnlyWhereAskedAndWhereTheHoleIsDrawn) {
    const Chargement_trou chargement = chargement_essai({{5.4, 9.6}}, {false, true, true});
    Chargement_trou sans_forage = chargement;
    sans_forage.avec_forage = false;  // what the document holds for a profile without drilling values
    struct Cas {
        const char* nom;
        bool avec_forage;
        Disposition_vue disposition;
        const Chargement_trou* chargement;
        bool table_valeurs;
        bool attendu;
    };
    const Cas cas[] = {
        {"screen", true, Disposition_vue::ecran, &chargement, false, true},
        {"paper", true, Disposition_vue::impression, &chargement, false, true},
        {"not asked", true, Disposition_vue::ecran, nullptr, false, false},
        {"point editing", true, Disposition_vue::edition_points, &chargement, false, false},
        {"table of values over the view", true, Disposition_vue::ecran, &chargement, true, false},
        {"no drilling values", false, Disposition_vue::ecran, &chargement, false, false},
        {"a loading without a hole", true, Disposition_vue::ecran, &sans_forage, false, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Etat_collection e = c.avec_forage ? etat_charge() : etat_essai(false);
        Mesures_profil m;
        const Plan_vue v = disposer(e, m, c.disposition, c.chargement, c.table_valeurs);
        EXPECT_EQ(v.chargement.has_value(), c.attendu);
    }
    // The toggle off gives the plan of a view that knows nothing of the loading.
    Etat_collection e = etat_charge();
    Mesures_profil m;
    Reperes_vue r1, r2;
    r1.curseur_y = r2.curseur_y = 400;
    Parametres_vue p;
    p.nom_fichier = "front.log";
    calculer_figures(e, m);
    const Plan_vue sans = disposer_vue(e, m, r1, p);
    p.chargement = &chargement;
    EXPECT_EQ(disposer_vue(e, m, r2, p), sans);
}
