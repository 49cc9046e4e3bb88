// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "profile/Reglages_tir.h"
#include "tests/support/Dossier_temporaire.h"

using namespace orvaline;
using namespace orvaline::essai;

namespace {
// Takes the settings file through creation, writing, reading and refusal, in a test folder.
// lire_reglages_tir fills the Reglages_tir handed to it and returns how the read went, so the
// tests look at both: the outcome, and whether the held settings changed. poser_reglage, which
// sets a single key from its text, is also called directly for the zero bounds.
class Fichier_reglages_tir : public Essai_dossier {};
}  // namespace

TEST_F(Fichier_reglages_tir, MissingFileIsCreatedWithTheDefaultsAndReadBack) {
    const auto chemin_fichier = chemin_reglages_tir(chemin("sous/Config.cfg"));
    EXPECT_EQ(chemin_fichier, chemin("sous/Reglages_tir.cfg"));
    Reglages_tir r;
    // Not the default of 300, so the comparison below proves that creating the file also resets
    // what was held.
    r.limite = 500.0;
    const Lecture_reglages l = lire_reglages_tir(chemin_fichier, r);
    ASSERT_TRUE(l.ok);
    EXPECT_TRUE(l.cree);
    EXPECT_EQ(r, Reglages_tir{});
    EXPECT_EQ(contenu_de(chemin_fichier),
              "DENSITE = 1.2\nCONSTANTE_K = 20\nFACTEUR_SECURITE = 2\nLIMITE_PROJECTION = 300\nMARGE_BOUCHON = 0.5\n");

    // The five values all differ from the defaults, so a key lost on the way would show; 0.0 is
    // the lowest margin accepted.
    Reglages_tir ecrit{1.35, 26.5, 1.5, 450.0, 0.0};
    ASSERT_TRUE(ecrire_reglages_tir(chemin_fichier, ecrit));
    Reglages_tir relu;
    ASSERT_TRUE(lire_reglages_tir(chemin_fichier, relu).ok);
    EXPECT_EQ(relu, ecrit);
}

TEST_F(Fichier_reglages_tir, LinesInAnyOrderWithBlanksAndMissingKeysKeepTheirDefault) {
    Reglages_tir r;
    const auto f = ecrire("Reglages_tir.cfg", "\r\n  LIMITE_PROJECTION=250 \r\n\tDENSITE =\t1.1\r\n");
    ASSERT_TRUE(lire_reglages_tir(f, r).ok);
    EXPECT_DOUBLE_EQ(r.limite, 250.0);
    EXPECT_DOUBLE_EQ(r.densite, 1.1);
    EXPECT_DOUBLE_EQ(r.constante_k, 20.0);
}

// Each bad setting is refused by its name (or its line), and what was held stays: the defaults
// are never put in its place.
TEST_F(Fichier_reglages_tir, ABadSettingIsRefusedByNameAndNothingChanges) {
    const struct {
        const char* texte;
        const char* cle;
        int ligne;
    } cas[] = {
        {"DENSITE = 0\n", "DENSITE", 1},
        {"CONSTANTE_K = 20\nDENSITE = -1.2\n", "DENSITE", 2},
        {"CONSTANTE_K = vingt\n", "CONSTANTE_K", 1},
        {"FACTEUR_SECURITE = nan\n", "FACTEUR_SECURITE", 1},
        {"LIMITE_PROJECTION = inf\n", "LIMITE_PROJECTION", 1},
        {"LIMITE_PROJECTION = 300 m\n", "LIMITE_PROJECTION", 1},
        {"DENSITE = 1,2\n", "DENSITE", 1},
        {"MARGE_BOUCHON = -0.1\n", "MARGE_BOUCHON", 1},
        {"MARGE_BOUCHON =\n", "MARGE_BOUCHON", 1},
        {"DENSITE = 1.3\nLIMITE 300\n", "", 2},
        {"DENSITY = 1.3\n", "", 1},
    };
    for (const auto& k : cas) {
        // Held values differ from the defaults, so a fallback would show. In the second case the
        // valid CONSTANTE_K = 20 comes before the bad density: the constant must still be 22
        // afterwards, so nothing is applied before the whole file is accepted.
        Reglages_tir r{1.3, 22.0, 2.5, 350.0, 0.7};
        const Reglages_tir avant = r;
        const Lecture_reglages l = lire_reglages_tir(ecrire("Reglages_tir.cfg", k.texte), r);
        EXPECT_FALSE(l.ok) << k.texte;
        EXPECT_TRUE(l.refus) << k.texte;
        // The key is empty when the line names no known setting or lacks its equals sign; the line
        // number, counted from 1, then locates it.
        EXPECT_EQ(l.refus.cle, k.cle) << k.texte;
        EXPECT_EQ(l.refus.ligne, k.ligne) << k.texte;
        EXPECT_EQ(r, avant) << k.texte;
    }
    // A margin of 0 is allowed; a limit of 0 is not.
    Reglages_tir r;
    // The result is the refusal, so false means that the value was taken.
    EXPECT_FALSE(poser_reglage(r, CLE_MARGE_BOUCHON, "0"));
    EXPECT_TRUE(poser_reglage(r, CLE_LIMITE, "0"));
    EXPECT_DOUBLE_EQ(r.limite, 300.0);
}

TEST_F(Fichier_reglages_tir, AFileThatIsNoRegularFileIsNeitherReadNorReplaced) {
    // A folder bearing the file's name makes the read fail through erreur, and the held limit must
    // survive.
    std::filesystem::create_directories(chemin("Reglages_tir.cfg"));
    Reglages_tir r;
    r.limite = 123.0;
    const Lecture_reglages l = lire_reglages_tir(chemin("Reglages_tir.cfg"), r);
    EXPECT_FALSE(l.ok);
    EXPECT_FALSE(l.erreur.vide());
    EXPECT_DOUBLE_EQ(r.limite, 123.0);
    EXPECT_TRUE(std::filesystem::is_directory(chemin("Reglages_tir.cfg")));
}
