// "Config.cfg" that gives no value: 0.50 is used, said once, and 0.00 never reaches a profile.
#include <gtest/gtest.h>

#include "Fichier_essai.h"

using namespace orvaline;
using namespace orvaline::essai;

namespace {
class Config_secours : public Fichier_essai {};
}  // namespace

TEST_F(Config_secours, NeitherReadNorCreatedGivesHalfAMetreSaidOnce) {
    ecrire("fichier", "pas un dossier");
    Config c(chemin("fichier/Config.cfg"));  // its folder is a file: no read, no creation
    EXPECT_FALSE(c.lire_config());
    EXPECT_FLOAT_EQ(c.bourrage_defaut, 0.5f);
    const std::string message = texte_francais(c.prendre_avertissement());
    EXPECT_NE(message.find("0.50"), std::string::npos) << message;
    EXPECT_NE(message.find("ni lu ni créé"), std::string::npos) << message;
    EXPECT_NE(message.find("n'est pas un dossier"), std::string::npos) << message;  // our wording of ENOTDIR
    EXPECT_TRUE(c.prendre_avertissement().vide());
    EXPECT_FALSE(c.lire_config());
    EXPECT_TRUE(c.prendre_avertissement().vide());
    EXPECT_FLOAT_EQ(c.bourrage_defaut, 0.5f);
}

TEST_F(Config_secours, LineWithoutAValueGivesHalfAMetreUnlessOneWasRead) {
    Config c(ecrire("Config.cfg", "BOURAGE_DEFAUT = rien"));
    EXPECT_TRUE(c.lire_config());
    EXPECT_FLOAT_EQ(c.bourrage_defaut, 0.5f);

    // A value the operator stored, even 0, is kept when the line later goes bad.
    Config d(ecrire("Config.cfg", "BOURAGE_DEFAUT = 0.00"));
    EXPECT_TRUE(d.lire_config());
    EXPECT_FLOAT_EQ(d.bourrage_defaut, 0.0f);
    ecrire("Config.cfg", "illisible");
    EXPECT_TRUE(d.lire_config());
    EXPECT_FLOAT_EQ(d.bourrage_defaut, 0.0f);
    EXPECT_TRUE(d.prendre_avertissement().vide());
}

TEST_F(Config_secours, OlderDrillingBlockCompletedWithHalfAMetre) {
    // Eight drilling lines: the reader completes BOURRAGE from the setting and rewrites the file.
    const std::string ancien = forage_type(1, "3.0", "");
    const auto p = ouvrir("NB_PROFIL=1\r\n" + bloc_lignes(1, {"HT=12.0\tHD=30.0\t"}, ancien));
    ecrire("fichier", "pas un dossier");
    config = Config(chemin("fichier/Config.cfg"));
    ASSERT_TRUE(lire(1).profil_lu);
    EXPECT_FLOAT_EQ(etat.profil.forage.bourrage, 0.5f);
    EXPECT_NE(contenu_de(p).find("BOURRAGE=0.50\r\n"), std::string::npos) << contenu_de(p);
    EXPECT_FALSE(config.prendre_avertissement().vide());
}
