// SPDX-License-Identifier: GPL-3.0-or-later
// "--output": the report replaces only a regular file of its own, never its input or another survey,
// never what a link or a leftover at the temporary name points to, nor what another user's link in
// a shared folder leads to, and a new output follows the umask.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <random>
#include <sstream>
#include <vector>

#include "tests/support/Dossier_partage.h"
#include "report/Ligne_commande.h"

using namespace orvaline;
namespace fs = std::filesystem;

namespace {

std::string lire(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

struct Sortie {
    int code;
    std::string err;
};

Sortie lancer(const fs::path& entree, const fs::path& sortie) {
    std::vector<std::string> args = {"orvaline", "--report", entree.string(), "--output", sortie.string()};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    std::ostringstream out, err;
    const int code = executer_rapport(analyser_arguments(static_cast<int>(argv.size()), argv.data()), out, err);
    EXPECT_EQ(out.str(), "");
    return {code, err.str()};
}

class Sortie_rapport : public ::testing::Test {
protected:
    void SetUp() override {
        dossier_ = fs::temp_directory_path() / ("orvaline_sortie_" + std::to_string(std::random_device{}()));
        fs::create_directories(dossier_);
        original_ = lire(fs::path(TEST_DATA_DIR) / "rapport_deux_profils.log");
        ASSERT_FALSE(original_.empty());
    }
    void TearDown() override { fs::remove_all(dossier_); }

    fs::path copie_entree(const std::string& nom) {
        const fs::path p = dossier_ / nom;
        std::ofstream(p, std::ios::binary) << original_;
        return p;
    }
    // The report of a successful run starts as JSON does.
    static bool est_rapport(const fs::path& p) { return lire(p).rfind("{", 0) == 0; }

    fs::path dossier_;
    std::string original_;
};

}  // namespace

// Faults reproduced: the old temporary "SORTIE.tmp" was opened with O_TRUNC and followed links.
TEST_F(Sortie_rapport, TakenTemporaryNameIsNeverTouched) {
    // The input itself at the temporary name.
    const fs::path entree = copie_entree("r.json.tmp");
    Sortie s = lancer(entree, dossier_ / "r.json");
    EXPECT_EQ(s.code, 0) << s.err;
    EXPECT_EQ(lire(entree), original_);
    EXPECT_TRUE(est_rapport(dossier_ / "r.json"));

    // A leftover link at the temporary name, pointing at another survey.
    const fs::path autre = copie_entree("survey.log");
    fs::create_symlink(autre, dossier_ / "rapport.json.tmp");
    s = lancer(entree, dossier_ / "rapport.json");
    EXPECT_EQ(s.code, 0) << s.err;
    EXPECT_EQ(lire(autre), original_);
    EXPECT_TRUE(fs::is_symlink(dossier_ / "rapport.json.tmp"));
    EXPECT_TRUE(est_rapport(dossier_ / "rapport.json"));
    // Nothing of ours is left beside them.
    EXPECT_EQ(std::distance(fs::directory_iterator(dossier_), {}), 5);
}

TEST_F(Sortie_rapport, OutputThatCannotBeReplacedIsRefused) {
    const fs::path entree = copie_entree("survey.log");
    ASSERT_EQ(::mkfifo((dossier_ / "tube").c_str(), 0600), 0);
    fs::create_directory(dossier_ / "dossier");
    fs::create_directory(dossier_ / "sous");
    fs::create_symlink(entree, dossier_ / "lien.log");
    fs::create_hard_link(entree, dossier_ / "dur.log");
    fs::create_symlink(dossier_ / "tube", dossier_ / "vers_tube");
    // A device node of our own (the null device's numbers), never the system's: a faulty writer
    // would replace it with a regular file.
    const bool avec_peripherique = ::mknod((dossier_ / "nul").c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0;

    struct Cas {
        fs::path sortie;
        const char* raison;
    };
    const Cas cas[] = {
        {dossier_ / "tube", "fichier ordinaire"},
        {dossier_ / "vers_tube", "fichier ordinaire"},
        {dossier_ / "dossier", "dossier"},
        {dossier_ / "sous" / ".." / "survey.log", "fichier de profils lu"},
        {dossier_ / "." / "survey.log", "fichier de profils lu"},
        {dossier_ / "lien.log", "fichier de profils lu"},
        {dossier_ / "dur.log", "fichier de profils lu"},
    };
    std::vector<Cas> tous(std::begin(cas), std::end(cas));
    if (avec_peripherique) tous.push_back({dossier_ / "nul", "fichier ordinaire"});
    for (const Cas& c : tous) {
        const Sortie s = lancer(entree, c.sortie);
        SCOPED_TRACE(c.sortie.string() + " -> " + s.err);
        EXPECT_EQ(s.code, 2);
        EXPECT_NE(s.err.find(c.raison), std::string::npos);
        EXPECT_EQ(s.err.find('\n'), s.err.size() - 1);
        EXPECT_EQ(lire(entree), original_);
    }
    struct stat st {};
    ASSERT_EQ(::lstat((dossier_ / "tube").c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    if (avec_peripherique) {
        ASSERT_EQ(::lstat((dossier_ / "nul").c_str(), &st), 0);
        EXPECT_TRUE(S_ISCHR(st.st_mode));
    } else {
        std::cout << "(no device node could be made here: checked with the pipe only)\n";
    }
    EXPECT_TRUE(fs::is_directory(dossier_ / "dossier"));
    EXPECT_TRUE(fs::is_empty(dossier_ / "dossier"));
    EXPECT_TRUE(fs::is_symlink(dossier_ / "lien.log"));
}

TEST_F(Sortie_rapport, NewOutputFollowsTheUmaskAndAnOldOneKeepsItsMode) {
    const fs::path entree = copie_entree("survey.log");
    const mode_t avant = ::umask(077);
    const Sortie s = lancer(entree, dossier_ / "neuf.json");
    ::umask(022);
    const fs::path ancien = dossier_ / "ancien.json";
    std::ofstream(ancien) << "ancien";
    fs::permissions(ancien, fs::perms(0640));
    const Sortie s2 = lancer(entree, ancien);
    ::umask(avant);

    EXPECT_EQ(s.code, 0) << s.err;
    EXPECT_EQ(s2.code, 0) << s2.err;
    EXPECT_EQ(fs::status(dossier_ / "neuf.json").permissions(), fs::perms(0600));
    EXPECT_EQ(fs::status(ancien).permissions(), fs::perms(0640));
    EXPECT_TRUE(est_rapport(ancien));
    EXPECT_EQ(lire(entree), original_);
}

// A forgotten or misplaced --output never destroys a survey: an existing file starting with
// "NB_PROFIL=" is refused by name, whether or not it is the file read; any other regular file (an
// older report, notes) is replaced as before.
TEST_F(Sortie_rapport, OutputNeverReplacesASurvey) {
    const fs::path entree = copie_entree("survey.log");
    const fs::path autre = copie_entree("autre.log");
    // Only its first bytes make it a survey, whatever its name.
    const fs::path sans_extension = dossier_ / "releve";
    std::ofstream(sans_extension, std::ios::binary) << "NB_PROFIL=0\r\n";
    for (const fs::path& sortie : {autre, sans_extension}) {
        const std::string avant = lire(sortie);
        const Sortie s = lancer(entree, sortie);
        SCOPED_TRACE(s.err);
        EXPECT_EQ(s.code, 2);
        EXPECT_EQ(s.err, "orvaline : " + sortie.string() +
                             " : le fichier existant est un fichier de profils ; il n'est pas remplacé par le rapport\n");
        EXPECT_EQ(lire(sortie), avant);
    }
    for (const char* ancien : {"un ancien rapport", "NB_PROFIL", ""}) {
        const fs::path sortie = dossier_ / "rapport.json";
        std::ofstream(sortie, std::ios::binary | std::ios::trunc) << ancien;
        const Sortie s = lancer(entree, sortie);
        EXPECT_EQ(s.code, 0) << ancien << ": " << s.err;
        EXPECT_TRUE(est_rapport(sortie)) << ancien;
    }
    EXPECT_EQ(lire(entree), original_);
}

// Another user's link planted in a shared folder (sticky, writable by all, as /tmp) is not
// followed: the file it leads to stays as it is and the refusal names the cause. Our own link
// there is followed as before.
TEST_F(Sortie_rapport, AnotherUsersLinkInASharedFolderIsNotFollowed) {
    if (::geteuid() != 0) GTEST_SKIP() << "planting another user's link takes root (setuid in a child)";
    const fs::path entree = copie_entree("survey.log");
    const fs::path partage = dossier_ / "partage";
    ASSERT_TRUE(essai::creer_dossier_partage(partage));
    const fs::path secret = dossier_ / "secret";
    std::ofstream(secret, std::ios::binary) << "le fichier de root";
    ASSERT_EQ(::chmod(secret.c_str(), 0600), 0);
    if (!essai::planter_lien(partage, "report.json", secret)) GTEST_SKIP() << "this process cannot take the user nobody";

    const Sortie s = lancer(entree, partage / "report.json");
    EXPECT_EQ(s.code, 2);
    EXPECT_EQ(s.err, "orvaline : " + (partage / "report.json").string() +
                         " : lien symbolique d'un autre utilisateur dans un dossier partagé, qui n'est pas suivi\n");
    EXPECT_EQ(lire(secret), "le fichier de root");
    EXPECT_TRUE(fs::is_symlink(partage / "report.json"));
    EXPECT_EQ(std::distance(fs::directory_iterator(partage), {}), 1);

    fs::create_symlink(secret, partage / "mien.json");
    const Sortie mien = lancer(entree, partage / "mien.json");
    EXPECT_EQ(mien.code, 0) << mien.err;
    EXPECT_TRUE(est_rapport(secret));
    EXPECT_TRUE(fs::is_symlink(partage / "mien.json"));
}
