// SPDX-License-Identifier: GPL-3.0-or-later
// The bench table's own extremes and the texts of the rows, on profiles read from file text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/Fichier_essai.h"
#include "geometry/Textes_tableau.h"

using namespace orvaline;

namespace {

// Vertical hole 3 m behind the crest at HD 5: burden b = 8 - HD, depth along the hole = 10 - HT.
Profil profil_vertical(const std::vector<std::pair<const char*, const char*>>& points, const char* profondeur,
                       const char* banquette = "3.0", const char* pourcentage = "10") {
    return essai::lire_profil_texte(
        essai::fichier_un_profil(points, {"3.0", "0.0", profondeur, banquette, pourcentage}));
}

std::vector<std::string> colonne_banquette(const std::vector<Textes_ligne>& t) {
    std::vector<std::string> b;
    for (const Textes_ligne& l : t) b.push_back(l.banquette);
    return b;
}

}  // namespace

TEST(TableauBanquettes, MarksOnlyAmongPointsAboveTheBottom) {
    // 5 m deep: bottom at 5. Points 3 (b = 6) and 4 (b = 0.5) lie below it and are the true
    // extremes; the marks go to points 1 (b = 4) and 2 (b = 2).
    Profil p = profil_vertical({{"10.0", "5.0"}, {"8.0", "4.0"}, {"6.0", "6.0"}, {"4.0", "2.0"}, {"3.0", "7.5"}}, "5.0");
    Mesures_profil m;
    const auto t = textes_banquettes(p.raie1(), p.forage, p.ht_max, m);
    EXPECT_EQ(colonne_banquette(t),
              (std::vector<std::string>{"3.00m", "4.00m MAX", "2.00m MIN", "6.00m", "0.50m"}));
    EXPECT_EQ(t[3].profondeur, "6.00m");
    EXPECT_EQ(t[3].profondeur_verticale, "6.00m");
    EXPECT_EQ(m.indice_max, 1);
    EXPECT_EQ(m.indice_min, 2);
    EXPECT_FLOAT_EQ(m.banquette_max, 4.0f);
    EXPECT_FLOAT_EQ(m.position_max, 2.0f);
    EXPECT_FLOAT_EQ(m.banquette_min, 2.0f);
    EXPECT_FLOAT_EQ(m.position_min, 4.0f);
}

TEST(TableauBanquettes, ExtremesStartAtZeroAndTwoHundred) {
    struct Cas {
        const char* nom;
        std::vector<std::pair<const char*, const char*>> points;
        const char* profondeur;
        std::vector<std::string> banquettes;
        float min, max;
        int indice_min, indice_max;  // 7: kept from before
    };
    const Cas cas[] = {
        // b = 3, 4, 4: the second 4 equals the maximum and does not replace it.
        {"tie keeps the first point", {{"10.0", "5.0"}, {"9.0", "4.0"}, {"8.0", "4.0"}}, "9.0",
         {"3.00m MIN", "4.00m MAX", "4.00m"}, 3.0f, 4.0f, 0, 1},
        // One point above the bottom (8.5): both extremes, and MIN is shown.
        {"one point is both", {{"10.0", "5.0"}, {"8.0", "4.0"}}, "1.5", {"3.00m MIN", "4.00m"}, 3.0f, 3.0f, 0, 0},
        // Bottom at the crest: no point takes part, the start values stay and nothing is marked.
        {"no point above the bottom", {{"10.0", "5.0"}, {"8.0", "4.0"}}, "0.0", {"3.00m", "4.00m"}, 200.0f, 0.0f, 7, 7},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Profil p = profil_vertical(c.points, c.profondeur);
        Mesures_profil m;
        m.indice_min = m.indice_max = 7;
        EXPECT_EQ(colonne_banquette(textes_banquettes(p.raie1(), p.forage, p.ht_max, m)), c.banquettes);
        EXPECT_FLOAT_EQ(m.banquette_min, c.min);
        EXPECT_FLOAT_EQ(m.banquette_max, c.max);
        EXPECT_EQ(m.indice_min, c.indice_min);
        EXPECT_EQ(m.indice_max, c.indice_max);
    }
}

TEST(TextesLignes, RemarkOrOutOfTolerance) {
    // T = 3 +- 10 % = [2.7, 3.3]; b = 3, 4, 2, 3.3 (on the bound): rows 1 and 2 are out.
    Profil p = profil_vertical({{"10.0", "5.0"}, {"8.0", "4.0"}, {"6.0", "6.0"}, {"4.0", "4.7"}}, "20.0");
    p.raie1().points[2].remarque = "fissure";
    p.raie1().points[3].remarque = "";
    const auto t = textes_lignes(p.raie1(), lignes_tableau(p.raie1(), p.forage, p.ht_max));
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[0].remarque, "");
    EXPECT_EQ(t[1].remarque, "Hors Tolerance");
    EXPECT_EQ(t[2].remarque, "fissure");  // out of tolerance, but the remark is shown
    EXPECT_EQ(t[3].remarque, "");         // 3.3 is on the bound
    EXPECT_EQ(t[1].ecart_theorique, "1.00m");
    EXPECT_EQ(t[2].ecart_theorique, "-1.00m");
    // Shown only: the points keep what they held.
    EXPECT_EQ(p.raie1().points[1].remarque, "");
}
