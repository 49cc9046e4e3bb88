// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "tests/support/Fichier_essai.h"

using namespace orvaline;
using namespace orvaline::essai;

namespace {

// Runs the sample logs through the same reading path as other profile files. Each test copies a
// sample into the temporary folder, reads every profile once to fill etat, then checks the
// collection, single profiles reread by number, or the file as the reading left it.
class Echantillons : public Fichier_essai {
protected:
    // The shipped samples are copied first: reading may rewrite a file.
    void ouvrir_echantillon(const std::string& nom) {
        const auto source = std::filesystem::path(TEST_DATA_DIR) / ".." / ".." / "samples" / nom;
        ASSERT_TRUE(std::filesystem::exists(source)) << source;
        ouvrir(contenu_de(source));
        const Resultat r = fichier.lire_tous(etat, config);
        ASSERT_TRUE(r.ok()) << r.message();
        // A sample's header must already be right: a repair here would mean that the shipped file
        // is faulty.
        EXPECT_FALSE(r.entete_repare);
    }
};

}  // namespace

TEST_F(Echantillons, FrontOpensWithHolesAndAProfileWithoutDrilling) {
    ouvrir_echantillon("front.log");
    EXPECT_EQ(etat.nb_profil, 8);
    // Indexed by profile number, counted from 1; 0 marks the profile without drilling.
    EXPECT_EQ(etat.trou_du_profil[4], 0);
    for (int k : {1, 2, 3, 5, 6, 7, 8}) EXPECT_GT(etat.trou_du_profil[k], 0) << k;
    ASSERT_TRUE(lire(5).profil_lu);
    EXPECT_LE(etat.profil.raie1().nb_points, MAX_POINTS);
    EXPECT_GT(etat.profil.raie1().nb_points, 100);
}

TEST_F(Echantillons, ThreeScanLinesAreRead) {
    ouvrir_echantillon("trois_raies.log");
    for (int k = 1; k <= etat.nb_profil; ++k) {
        ASSERT_TRUE(lire(k).profil_lu);
        EXPECT_TRUE(etat.profil.plusieurs_raies);
        for (const Raie& r : etat.profil.raies) EXPECT_GT(r.nb_points, 10);
        // With several scan lines, ht_min stays at 0.
        EXPECT_FLOAT_EQ(etat.profil.ht_min, 0.0f);
    }
}

TEST_F(Echantillons, OlderDrillingBlocksGainTheirStemmingLine) {
    ouvrir_echantillon("ancien_forage.log");
    // The copy is inspected, since reading has rewritten it.
    const std::string apres = contenu_de(chemin("front.log"));
    // The pattern ties BOURRAGE to the line just before FIN_PROFIL, so a value added elsewhere in
    // the block would not count.
    std::size_t n = 0;
    for (auto i = apres.find("\r\nBOURRAGE=0.50\r\nFIN_PROFIL"); i != std::string::npos;
         i = apres.find("\r\nBOURRAGE=0.50\r\nFIN_PROFIL", i + 1))
        ++n;
    EXPECT_EQ(n, 3u);  // every profile but the one without drilling values
    // Completing the blocks needed the setting, and its missing file was created on the way.
    EXPECT_EQ(contenu_de(config.chemin()), "BOURAGE_DEFAUT = 0.5");
}
