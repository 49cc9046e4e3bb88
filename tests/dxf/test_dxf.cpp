// SPDX-License-Identifier: GPL-3.0-or-later
// The DXF drawing of a survey, read back with dxflib: its layers and blocks, the face as in the
// file, the hole, its loading and the burdens worked by hand, the points out of tolerance, the
// insertions side by side.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "dxf/Bloc_profil_dxf.h"
#include "dxf/Ecriture_dxf.h"
#include "dxf/Export_dxf.h"
#include "report/Rapport.h"
#include "tests/dxf/Lecture_dxf_essai.h"
#include "tests/support/Dossier_temporaire.h"
#include "tests/support/Texte_profil.h"

using namespace orvaline;
using namespace orvaline::essai;

namespace {

constexpr double PRES = 1e-6;

// Profile 1: three points, the hole 3 m behind the crest at 10 degrees, 12 m deep, 2.5 m of
// stemming, theoretical burden 3 m +- 10 %. Profile 2: no drilling values.
// Worked by hand (sin 10 = 0.173648178, cos 10 = 0.984807753, tan 10 = 0.176326981):
//   collar (20 + 3, 10) = (23, 10); bottom (23 - 12 sin, 10 - 12 cos) = (20.916221867, -1.817693036),
//   the axis leaning towards the face as the burden's formula T = HD0 - HD + distance - d tan has it;
//   stemming ends at (23 - 2.5 sin, 10 - 2.5 cos) = (22.565879555, 7.537980617);
//   burdens c T: (10, 20) T = 3 -> 2.954423259; (5, 19) T = 4 - 5 tan = 3.118365095 -> 3.070989772;
//   (0, 18.5) T = 4.5 - 10 tan = 2.736730190 -> 2.695153360, below 2.7: out of tolerance;
//   depths along the hole d / cos + sin T: (5, 19) 5.077133 + 0.541499 = 5.618632 (the largest
//   burden), (0, 18.5) 10.154266 + 0.475230 = 10.629496 (the smallest).
std::string fichier_essai() {
    Forage_texte f;
    f.trou = 7;
    f.distance = "3.0";
    f.angle = "10.0";
    f.profondeur = "12.0";
    f.banquette = "3.0";
    f.pourcentage = "10";
    f.bourrage = "2.50";
    return fichier({bloc(1, "10.0 20.0;5.0 19.0;0.0 18.5", f.texte()), bloc(2, "8.0 50.0;0.0 49.0")});
}

void proche(Point_lu p, double x, double y, const char* quoi) {
    EXPECT_NEAR(p.x, x, PRES) << quoi;
    EXPECT_NEAR(p.y, y, PRES) << quoi;
}

class Dessin_dxf : public Essai_dossier {
protected:
    Dessin_lu dessiner(const std::string& contenu) {
        const auto releve = ecrire("releve.log", contenu);
        Dessin_plan d;
        const Resultat r = construire_dessin(releve, chemin("absent.cfg"), d);
        EXPECT_TRUE(r) << r.message();
        Dessin_lu lu = Dessin_lu::lire(texte_dxf(d));
        EXPECT_TRUE(lu.lu);
        return lu;
    }
};

TEST_F(Dessin_dxf, LayersBlocksAndUnits) {
    const Dessin_lu d = dessiner(fichier_essai());
    EXPECT_EQ(d.insunits, 6);
    for (const char* c : {"FACE", "RAIE_2", "RAIE_3", "TROU", "BOURRAGE", "CHARGE", "BOUCHON", "BANQUETTE",
                          "HORS_TOLERANCE", "TEXTE", "PROPOSITION"})
        EXPECT_NE(std::find(d.calques.begin(), d.calques.end(), c), d.calques.end()) << c;
    EXPECT_EQ(d.type_ligne_calque.at("PROPOSITION"), "DASHED");
    EXPECT_EQ(d.ordre_blocs, (std::vector<std::string>{"PROFIL_1", "PROFIL_2"}));
}

TEST_F(Dessin_dxf, FaceHoleLoadingAndBurdensWorkedByHand) {
    const Dessin_lu d = dessiner(fichier_essai());
    const Bloc_lu& b = d.blocs.at("PROFIL_1");

    ASSERT_EQ(b.polylignes.size(), 1u);
    EXPECT_EQ(b.polylignes[0].calque, "FACE");
    ASSERT_EQ(b.polylignes[0].sommets.size(), 3u);
    proche(b.polylignes[0].sommets[0], 20.0, 10.0, "point 1");
    proche(b.polylignes[0].sommets[1], 19.0, 5.0, "point 2");
    proche(b.polylignes[0].sommets[2], 18.5, 0.0, "point 3");

    const auto trou = b.sur("TROU");
    ASSERT_EQ(trou.size(), 1u);
    proche(trou[0].debut, 23.0, 10.0, "collar");
    proche(trou[0].fin, 20.916221867, -1.817693036, "bottom");

    const auto bourrage = b.sur("BOURRAGE"), charge = b.sur("CHARGE");
    ASSERT_EQ(bourrage.size(), 1u);
    ASSERT_EQ(charge.size(), 1u);
    proche(bourrage[0].debut, 23.0, 10.0, "stemming from the collar");
    proche(bourrage[0].fin, 22.565879555, 7.537980617, "stemming end");
    proche(charge[0].debut, 22.565879555, 7.537980617, "charge start");
    proche(charge[0].fin, 20.916221867, -1.817693036, "charge to the bottom");
    EXPECT_TRUE(b.sur("BOUCHON").empty());

    // Each burden from its point, as long as the burden, perpendicular to the axis.
    const auto banquettes = b.sur("BANQUETTE");
    ASSERT_EQ(banquettes.size(), 3u);
    const double longueurs[] = {2.954423259, 3.070989772, 2.695153360};
    const Point_lu depart[] = {{20.0, 10.0}, {19.0, 5.0}, {18.5, 0.0}};
    for (std::size_t i = 0; i < 3; ++i) {
        const Ligne_lue& l = banquettes[i];
        proche(l.debut, depart[i].x, depart[i].y, "burden start");
        const double dx = l.fin.x - l.debut.x, dy = l.fin.y - l.debut.y;
        EXPECT_NEAR(std::hypot(dx, dy), longueurs[i], PRES) << i;
        EXPECT_NEAR(dx * -0.173648178 + dy * -0.984807753, 0.0, PRES) << i;
    }

    ASSERT_EQ(b.points.size(), 1u);
    EXPECT_EQ(b.points[0].first, "HORS_TOLERANCE");
    proche(b.points[0].second, 18.5, 0.0, "the point out of tolerance");

    std::vector<std::string> textes;
    for (const Texte_lu& t : b.textes) {
        EXPECT_EQ(t.calque, "TEXTE");
        textes.push_back(t.texte);
    }
    EXPECT_EQ(textes, (std::vector<std::string>{"Profil 1", "Trou 7 : angle 10.0%%d, profondeur 12.0 m",
                                                "Banquette min 2.70 m a 10.63 m de profondeur",
                                                "Banquette max 3.07 m a 5.62 m de profondeur"}));

    // The current hole leaves a point out of tolerance: another one is proposed, dashed, from the crest.
    const auto proposition = b.sur("PROPOSITION");
    ASSERT_EQ(proposition.size(), 1u);
    EXPECT_EQ(proposition[0].type_ligne, "DASHED");
    EXPECT_NEAR(proposition[0].debut.y, 10.0, PRES);
}

TEST_F(Dessin_dxf, ProfileWithoutDrillingValuesHasItsFaceAndTextsOnly) {
    const Dessin_lu d = dessiner(fichier_essai());
    const Bloc_lu& b = d.blocs.at("PROFIL_2");
    ASSERT_EQ(b.polylignes.size(), 1u);
    EXPECT_EQ(b.polylignes[0].calque, "FACE");
    EXPECT_TRUE(b.lignes.empty());
    EXPECT_TRUE(b.points.empty());
    ASSERT_EQ(b.textes.size(), 1u);
    EXPECT_EQ(b.textes[0].texte, "Profil 2");
}

TEST_F(Dessin_dxf, OtherScanLinesOnTheirLayers) {
    const std::string bloc_trois_raies =
        "NUM_PROFIL=1\r\nNUM_RAIE=1\r\nHT=4.0\tHD=10.0\t\r\nHT=0.0\tHD=9.0\t\r\n"
        "NUM_RAIE=2\r\nHT=4.5\tHD=11.0\r\nHT=0.5\tHD=9.5\r\n"
        "NUM_RAIE=3\r\nHT=3.0\tHD=12.0\r\nHT=1.0\tHD=11.5\r\nHT=0.0\tHD=11.0\r\n" +
        std::string(sans_forage) + "FIN_PROFIL\r\n";
    const Dessin_lu d = dessiner(fichier({bloc_trois_raies}));
    const Bloc_lu& b = d.blocs.at("PROFIL_1");
    ASSERT_EQ(b.polylignes.size(), 3u);
    EXPECT_EQ(b.polylignes[1].calque, "RAIE_2");
    EXPECT_EQ(b.polylignes[2].calque, "RAIE_3");
    ASSERT_EQ(b.polylignes[2].sommets.size(), 3u);
    proche(b.polylignes[2].sommets[1], 11.5, 1.0, "scan line 3, point 2");
}

// An inert deck from 5 to 6 m along the hole of the fixture: the column splits around it.
// sin 10 and cos 10 as above: 5 m -> (23 - 0.868240888, 10 - 4.924038765), 6 m -> (23 - 1.041889066,
// 10 - 5.908846518).
TEST_F(Dessin_dxf, DeckSplitsTheChargedColumn) {
    const auto releve = ecrire("releve.log", fichier_essai());
    Rapport rapport;
    std::optional<Bloc_plan> bloc;
    ASSERT_TRUE(construire_rapport(releve, chemin("absent.cfg"), rapport, Reglages_tir{}, [&](const Profil& p, const Profil_rapport& r) {
        if (r.num_profil == 1) bloc = bloc_profil(p, r, {{5.0, 6.0}});
    }));
    ASSERT_TRUE(bloc);
    std::vector<Segment_plan> charges, bouchons;
    for (const Segment_plan& s : bloc->segments) {
        if (s.calque == CALQUE_CHARGE) charges.push_back(s);
        if (s.calque == CALQUE_BOUCHON) bouchons.push_back(s);
    }
    ASSERT_EQ(bouchons.size(), 1u);
    ASSERT_EQ(charges.size(), 2u);
    proche({bouchons[0].debut.x, bouchons[0].debut.y}, 22.131759112, 5.075961235, "deck top");
    proche({bouchons[0].fin.x, bouchons[0].fin.y}, 21.958110934, 4.091153482, "deck bottom");
    proche({charges[0].fin.x, charges[0].fin.y}, 22.131759112, 5.075961235, "charge down to the deck");
    proche({charges[1].debut.x, charges[1].debut.y}, 21.958110934, 4.091153482, "charge again below it");
    proche({charges[1].fin.x, charges[1].fin.y}, 20.916221867, -1.817693036, "to the bottom");
}

// Every block inserted once, in profile order, the first at its survey position, the next one
// 10 m clear of it (the geometry's extents read back, the texts' width aside).
TEST_F(Dessin_dxf, InsertionsSideBySide) {
    const Dessin_lu d = dessiner(fichier_essai());
    ASSERT_EQ(d.insertions.size(), 2u);
    EXPECT_EQ(d.insertions[0].bloc, "PROFIL_1");
    EXPECT_EQ(d.insertions[1].bloc, "PROFIL_2");
    proche(d.insertions[0].position, 0.0, 0.0, "first insertion");
    EXPECT_NEAR(d.insertions[1].position.y, 0.0, PRES);
    // PROFIL_1 reaches x = 23 (the collar), PROFIL_2 starts at x = 49: at least 10 m between them.
    EXPECT_GE(d.insertions[1].position.x + 49.0, 23.0 + 10.0 - PRES);
}

TEST(Insertions_dxf, GapOfTenMetresBetweenExtents) {
    Bloc_plan a{"PROFIL_1", {{CALQUE_FACE, {{20.0, 10.0}, {23.0, 0.0}}}}, {}, {}, {}};
    Bloc_plan b{"PROFIL_2", {{CALQUE_FACE, {{49.0, 8.0}, {50.0, 0.0}}}}, {}, {}, {}};
    Bloc_plan c{"PROFIL_3", {{CALQUE_FACE, {{5.0, 8.0}, {7.5, 0.0}}}}, {}, {}, {}};
    const auto i = insertions_cote_a_cote({a, b, c});
    ASSERT_EQ(i.size(), 3u);
    // a at 0 ends at 23; b starts at 23 + 10 = 33: shift 33 - 49 = -16, ends at 50 - 16 = 34;
    // c starts at 44: shift 44 - 5 = 39.
    EXPECT_DOUBLE_EQ(i[0].position.x, 0.0);
    EXPECT_DOUBLE_EQ(i[1].position.x, -16.0);
    EXPECT_DOUBLE_EQ(i[2].position.x, 39.0);
}

// The column below the stemming, less the decks that lie in it.
TEST(Remplissage_trou, StemmingChargeAndDecks) {
    struct Cas {
        const char* nom;
        double bourrage, profondeur;
        std::vector<Troncon_trou> bouchons;
        Troncon_trou bourrage_attendu;
        std::vector<Troncon_trou> charges, bouchons_attendus;
    };
    const Cas cas[] = {
        {"no deck", 2.5, 12.0, {}, {0.0, 2.5}, {{2.5, 12.0}}, {}},
        {"one deck", 2.5, 12.0, {{5.0, 6.0}}, {0.0, 2.5}, {{2.5, 5.0}, {6.0, 12.0}}, {{5.0, 6.0}}},
        {"deck from the stemming", 2.5, 12.0, {{1.0, 4.0}}, {0.0, 2.5}, {{4.0, 12.0}}, {{2.5, 4.0}}},
        {"deck to the bottom", 2.5, 12.0, {{10.0, 14.0}}, {0.0, 2.5}, {{2.5, 10.0}}, {{10.0, 12.0}}},
        {"stemming deeper than the hole", 15.0, 12.0, {}, {0.0, 12.0}, {}, {}},
        {"no stemming", 0.0, 12.0, {}, {0.0, 0.0}, {{0.0, 12.0}}, {}},
    };
    for (const Cas& c : cas) {
        const Remplissage_trou r = remplir_trou(c.bourrage, c.profondeur, c.bouchons);
        EXPECT_EQ(r.bourrage, c.bourrage_attendu) << c.nom;
        EXPECT_EQ(r.charges, c.charges) << c.nom;
        EXPECT_EQ(r.bouchons, c.bouchons_attendus) << c.nom;
    }
}

}  // namespace
