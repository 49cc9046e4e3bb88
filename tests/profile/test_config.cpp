#include <gtest/gtest.h>

#include "Config.h"
#include "Dossier_temporaire.h"

using namespace orvaline;
using namespace orvaline::test;

namespace {
class Fichier_config : public Dossier_temporaire {};
}  // namespace

TEST_F(Fichier_config, MissingFileIsCreatedWithHalfAMetre) {
    Config c(chemin("sous/dossier/Config.cfg"));
    ASSERT_TRUE(c.lire_config());
    EXPECT_FLOAT_EQ(c.bourrage_defaut, 0.5f);
    EXPECT_EQ(contenu_de(c.chemin()), "BOURAGE_DEFAUT = 0.5");
}

TEST_F(Fichier_config, LineMatchingWithOptionalBlanks) {
    const struct {
        const char* ligne;
        float attendu;  // 9 stands for the value held before
    } cas[] = {
        {"BOURAGE_DEFAUT = 1.5", 1.5f}, {"BOURAGE_DEFAUT=0.8", 0.8f},    {"BOURAGE_DEFAUT\t=\t2.25\r\n", 2.25f},
        {"BOURAGE_DEFAUT = 3e-1 m", 0.3f}, {"BOURRAGE_DEFAUT = 1.0", 9.0f}, {" BOURAGE_DEFAUT = 1.0", 9.0f},
        {"BOURAGE_DEFAUT = ", 9.0f},   {"BOURAGE_DEFAUT = nan", 9.0f}, {"", 9.0f},
    };
    for (const auto& x : cas) {
        Config c(ecrire("Config.cfg", x.ligne));
        c.bourrage_defaut = 9.0f;
        EXPECT_TRUE(c.lire_config());
        EXPECT_FLOAT_EQ(c.bourrage_defaut, x.attendu) << x.ligne;
    }
}

TEST_F(Fichier_config, WrittenWithTwoDecimalsAndNoLineEnd) {
    Config c(chemin("utilisateur/orvaline/Config.cfg"));
    c.bourrage_defaut = 1.25f;
    ASSERT_TRUE(c.ecrire_config());
    EXPECT_EQ(contenu_de(c.chemin()), "BOURAGE_DEFAUT = 1.25");
    Config relu(c.chemin());
    ASSERT_TRUE(relu.lire_config());
    EXPECT_FLOAT_EQ(relu.bourrage_defaut, 1.25f);
    EXPECT_FALSE(std::filesystem::exists(chemin("utilisateur/orvaline/Config.cfg.tmp")));
}

TEST_F(Fichier_config, BesideTheExecutableWhenThatFolderCanBeWritten) {
    const auto utilisateur = chemin("config/orvaline");
    EXPECT_EQ(Config::choisir_chemin(dossier_, utilisateur), dossier_ / "Config.cfg");
    EXPECT_EQ(Config::choisir_chemin(chemin("absent"), utilisateur), utilisateur / "Config.cfg");
    EXPECT_EQ(Config::choisir_chemin({}, utilisateur), utilisateur / "Config.cfg");
}

TEST_F(Fichier_config, UnwritablePlaceReportsFailure) {
    ecrire("fichier", "x");
    Config c(chemin("fichier/Config.cfg"));
    c.bourrage_defaut = 0.7f;
    EXPECT_FALSE(c.lire_config());
    EXPECT_FLOAT_EQ(c.bourrage_defaut, 0.7f);
    EXPECT_FALSE(c.ecrire_config());
}
