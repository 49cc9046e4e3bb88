// The profile view's plan, laid out without a display: what each layout draws, the texts of the
// figures panel, a profile without a hole, and the point numbers kept on paper.
#include <gtest/gtest.h>

#include <algorithm>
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

Plan_vue disposer(Etat_collection& e, Mesures_profil& m, Disposition_vue d) {
    Reperes_vue v;
    v.curseur_y = 400;
    Parametres_vue p;
    p.disposition = d;
    p.largeur_client = p.largeur_fenetre = 800;
    p.hauteur_client = 600;
    p.fichier_ouvert = true;
    p.nom_fichier = "front.log";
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
