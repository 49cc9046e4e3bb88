// SPDX-License-Identifier: GPL-3.0-or-later
// "Config.cfg" that gives no value: 0.50 is used, said once, and 0.00 never reaches a profile.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <future>
#include <optional>
#include <thread>

#include "tests/support/Fichier_essai.h"

using namespace orvaline;
using namespace orvaline::essai;

namespace {
class Config_secours : public Fichier_essai {};

// lire_config run aside, so that a read that blocks fails the test instead of hanging it (the
// thread left blocked ends with the program).
std::optional<bool> lire_sans_attendre(Config& c) {
    std::promise<bool> promesse;
    std::future<bool> lu = promesse.get_future();
    std::thread([&c, p = std::move(promesse)]() mutable { p.set_value(c.lire_config()); }).detach();
    if (lu.wait_for(std::chrono::seconds(10)) != std::future_status::ready) return std::nullopt;
    return lu.get();
}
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

TEST_F(Config_secours, FileThatIsNoSmallRegularFileRefusedUnreadAndSaidOnce) {
    // "Config.cfg" replaced by what would hang or swell a plain read, or by more than a setting:
    // refused before a byte is read, 0.50 used, the cause said once, the path left as it was.
    const std::string ligne = "BOURAGE_DEFAUT = 1.5\n";
    const struct {
        const char* nom;
        void (*preparer)(const std::filesystem::path&, const std::string&);
        const char* cause;
    } cas[] = {
        {"tube", [](const std::filesystem::path& p, const std::string&) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
         "tube (FIFO)"},
        {"lien vers un périphérique",
         [](const std::filesystem::path& p, const std::string&) { std::filesystem::create_symlink("/dev/null", p); },
         "périphérique"},
        {"dossier", [](const std::filesystem::path& p, const std::string&) { std::filesystem::create_directory(p); },
         "c'est un dossier"},
        {"4097 octets",
         [](const std::filesystem::path& p, const std::string& l) {
             std::ofstream(p, std::ios::binary) << l << std::string(4097 - l.size(), ' ');
         },
         "code 27"},  // EFBIG
    };
    for (const auto& x : cas) {
        SCOPED_TRACE(x.nom);
        const auto p = chemin(std::string(x.nom) + "/Config.cfg");
        std::filesystem::create_directory(p.parent_path());
        x.preparer(p, ligne);
        const auto avant = std::filesystem::symlink_status(p).type();
        Config c(p);
        const std::optional<bool> lu = lire_sans_attendre(c);
        ASSERT_TRUE(lu.has_value()) << "lire_config bloque";
        EXPECT_FALSE(*lu);
        EXPECT_FLOAT_EQ(c.bourrage_defaut, 0.5f);
        const std::string message = texte_francais(c.prendre_avertissement());
        EXPECT_NE(message.find("0.50 m est utilisée"), std::string::npos) << message;
        EXPECT_NE(message.find(x.cause), std::string::npos) << message;
        EXPECT_FALSE(c.lire_config());
        EXPECT_TRUE(c.prendre_avertissement().vide());
        EXPECT_EQ(std::filesystem::symlink_status(p).type(), avant);
    }
}

TEST_F(Config_secours, SettingOfExactlyTheLargestSizeIsRead) {
    const std::string ligne = "BOURAGE_DEFAUT = 1.5\r\n";
    Config c(ecrire("Config.cfg", ligne + std::string(4096 - ligne.size(), ' ')));
    EXPECT_TRUE(c.lire_config());
    EXPECT_FLOAT_EQ(c.bourrage_defaut, 1.5f);
    EXPECT_TRUE(c.prendre_avertissement().vide());
}
