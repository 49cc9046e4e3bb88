// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "profile/Config.h"
#include "tests/support/Dossier_temporaire.h"

using namespace orvaline;
using namespace orvaline::essai;

namespace {
// Checks how a Config finds, reads, creates and writes the one-line file that holds the default
// bourrage value. Most tests build a Config on a path inside a temporary folder, call lire_config
// or ecrire_config, then compare bourrage_defaut with the file's raw text. The last test needs no
// folder: it changes environment variables for the whole process and puts back the values it
// saved.
class Fichier_config : public Essai_dossier {};
}  // namespace

TEST_F(Fichier_config, MissingFileIsCreatedWithHalfAMetre) {
    // Neither folder level exists yet, so the read has to create both along with the file.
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
        // Set before the read, so a line that gives no value shows up as an unchanged 9. The
        // file's key has a single R: the line spelled BOURRAGE_DEFAUT is ignored.
        c.bourrage_defaut = 9.0f;
        // True even for an empty or unmatched line: the result tells that the file was read, not
        // that a value was found.
        EXPECT_TRUE(c.lire_config());
        EXPECT_FLOAT_EQ(c.bourrage_defaut, x.attendu) << x.ligne;
    }
}

TEST_F(Fichier_config, WrittenWithTwoDecimalsAndNoLineEnd) {
    Config c(chemin("utilisateur/orvaline/Config.cfg"));
    c.bourrage_defaut = 1.25f;
    ASSERT_TRUE(c.ecrire_config());
    EXPECT_EQ(contenu_de(c.chemin()), "BOURAGE_DEFAUT = 1.25");
    // A second object starts without the 1.25, so the value can only come from the disk.
    Config relu(c.chemin());
    ASSERT_TRUE(relu.lire_config());
    EXPECT_FLOAT_EQ(relu.bourrage_defaut, 1.25f);
    EXPECT_FALSE(std::filesystem::exists(chemin("utilisateur/orvaline/Config.cfg.tmp")));
}

TEST_F(Fichier_config, BesideTheExecutableWhenThatFolderCanBeWritten) {
    const auto utilisateur = chemin("config/orvaline");
    EXPECT_EQ(Config::choisir_chemin(dossier.chemin(), utilisateur), dossier.chemin() / "Config.cfg");
    // The user folder does not exist either, yet it is chosen: the choice does not depend on its
    // presence.
    EXPECT_EQ(Config::choisir_chemin(chemin("absent"), utilisateur), utilisateur / "Config.cfg");
    EXPECT_EQ(Config::choisir_chemin({}, utilisateur), utilisateur / "Config.cfg");
}

TEST_F(Fichier_config, UnwritablePlaceReportsFailure) {
    // A regular file stands where a folder is needed, so both reading and creating fail whatever
    // the user's rights, even for root.
    ecrire("fichier", "x");
    Config c(chemin("fichier/Config.cfg"));
    c.bourrage_defaut = 0.7f;
    EXPECT_FALSE(c.lire_config());
    EXPECT_FLOAT_EQ(c.bourrage_defaut, 0.7f);
    EXPECT_FALSE(c.ecrire_config());
}

TEST(Config_utilisateur, FolderFromXdgConfigHomeElseHome) {
    const auto garder = [](const char* nom) {
        const char* v = std::getenv(nom);
        // Copied because later setenv calls may invalidate getenv's pointer; nullopt keeps an
        // unset variable distinct from an empty one.
        return v ? std::optional<std::string>(v) : std::nullopt;
    };
    const auto xdg = garder("XDG_CONFIG_HOME"), home = garder("HOME");
    const struct {
        const char* xdg;  // nullptr: unset
        const char* attendu;
    } cas[] = {
        {"/etc/xdg-test", "/etc/xdg-test/orvaline"},
        {nullptr, "/home/operateur/.config/orvaline"},
        {"", "/home/operateur/.config/orvaline"},
        {"relatif", "/home/operateur/.config/orvaline"},  // a relative value is ignored
    };
    ::setenv("HOME", "/home/operateur", 1);
    for (const auto& x : cas) {
        if (x.xdg) ::setenv("XDG_CONFIG_HOME", x.xdg, 1);
        else ::unsetenv("XDG_CONFIG_HOME");
        // EXPECT rather than ASSERT, so a failed case still reaches the lines that restore the
        // environment.
        EXPECT_EQ(Config::dossier_utilisateur(), std::filesystem::path(x.attendu)) << (x.xdg ? x.xdg : "(unset)");
    }
    if (xdg) ::setenv("XDG_CONFIG_HOME", xdg->c_str(), 1);
    else ::unsetenv("XDG_CONFIG_HOME");
    if (home) ::setenv("HOME", home->c_str(), 1);
}
