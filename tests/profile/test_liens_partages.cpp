// SPDX-License-Identifier: GPL-3.0-or-later
// Writes through symbolic links that another user planted in a shared folder (sticky, writable by
// all, as /tmp): the writer follows a link only as the kernel's protected-link rule would, so that
// such a link never turns a write against a file of ours. The tests run as root and plant the
// links as "nobody"; elsewhere they are skipped.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>

#include "tests/support/Dossier_partage.h"
#include "profile/Ecriture_atomique.h"
#include "tests/support/Fichier_essai.h"

using namespace orvaline;
using namespace orvaline::essai;
namespace fs = std::filesystem;

namespace {

const std::string UN_PROFIL = "NB_PROFIL=1\r\n" + bloc_lignes(1, {"HT=12.0\tHD=30.0\tcrete", "HT=6.0\tHD=28.5\t"});
const std::string REFUS = "lien symbolique d'un autre utilisateur dans un dossier partagé, qui n'est pas suivi";

class Liens_partages : public Fichier_essai {
protected:
    void SetUp() override {
        if (::geteuid() != 0) GTEST_SKIP() << "planting another user's link takes root (setuid in a child)";
        // The private folder keeps its owner's mode; "partage" below it is the shared folder.
        ASSERT_TRUE(creer_dossier_partage(chemin("partage")));
        secret = ecrire("secret", "le fichier d'un autre");
        ASSERT_EQ(::chmod(secret.c_str(), 0600), 0);
    }
    // A link planted by the other user; the test is skipped where none can be.
    void planter(const fs::path& dossier, const std::string& nom, const fs::path& cible) {
        if (!planter_lien(dossier, nom, cible)) GTEST_SKIP() << "this process cannot take the user nobody";
    }
    static uid_t proprietaire(const fs::path& p) {
        struct stat st {};
        EXPECT_EQ(::lstat(p.c_str(), &st), 0) << p;
        return st.st_uid;
    }
    static std::set<std::string> noms(const fs::path& d) {
        std::set<std::string> s;
        for (const auto& e : fs::directory_iterator(d)) s.insert(e.path().filename().string());
        return s;
    }

    fs::path secret;
};

}  // namespace

// The kernel's rule, case by case: who owns the link and the folder, and what the folder's mode is.
TEST_F(Liens_partages, LinkIsFollowedOnlyAsTheKernelsProtectedLinkRuleWould) {
    const uid_t autre = autre_utilisateur();
    const struct {
        const char* quoi;
        mode_t mode;               // the folder's mode once the link is in it
        bool dossier_a_l_autre;    // the folder belongs to the other user
        bool lien_a_l_autre;       // the link was planted by the other user
        bool suivi;
    } cas[] = {
        {"another user's link in a sticky folder open to all", 01777, false, true, false},
        {"our own link there", 01777, false, false, true},
        {"the link of the folder's owner", 01777, true, true, true},
        {"another user's link in a folder open to all, not sticky", 0777, false, true, true},
        {"another user's link in a sticky folder not open to all", 01775, false, true, true},
    };
    int n = 0;
    for (const auto& c : cas) {
        SCOPED_TRACE(c.quoi);
        const fs::path dossier = chemin("partage" + std::to_string(++n));
        ASSERT_TRUE(creer_dossier_partage(dossier));
        if (c.dossier_a_l_autre) {
            ASSERT_EQ(::chown(dossier.c_str(), autre, groupe_autre_utilisateur()), 0);
        }
        if (c.lien_a_l_autre) {
            planter(dossier, "report.json", secret);
        } else {
            fs::create_symlink(secret, dossier / "report.json");
        }
        if (IsSkipped()) return;
        ASSERT_EQ(proprietaire(dossier / "report.json"), c.lien_a_l_autre ? autre : 0u);
        ASSERT_EQ(::chmod(dossier.c_str(), c.mode), 0);
        ecrire("secret", "le fichier d'un autre");

        const Resultat r = ecrire_atomique(dossier / "report.json", "{\"rapport\": 1}", "report.json.tmp");
        EXPECT_TRUE(fs::is_symlink(dossier / "report.json"));
        EXPECT_EQ(noms(dossier), std::set<std::string>{"report.json"});
        if (c.suivi) {
            EXPECT_TRUE(r.ok()) << r.message();
            EXPECT_EQ(contenu_de(secret), "{\"rapport\": 1}");
        } else {
            EXPECT_EQ(r.erreur, Erreur::ecriture_impossible);
            EXPECT_EQ(r.message(), "Impossible d'enregistrer le fichier report.json : " + REFUS +
                                       ". Le fichier n'a pas été modifié.");
            EXPECT_EQ(contenu_de(secret), "le fichier d'un autre");
        }
    }
}

// The rule holds at every link on the way: a link of ours that leads to the other user's, and the
// other user's link standing for a folder of the path.
TEST_F(Liens_partages, EveryLinkOnTheWayIsJudgedInItsOwnFolder) {
    fs::create_directory(chemin("sous"));
    planter(chemin("partage"), "relais", secret);
    planter(chemin("partage"), "d", chemin("sous"));
    if (IsSkipped()) return;
    fs::create_symlink(chemin("partage") / "relais", chemin("mien.json"));  // ours, in our own folder

    for (const fs::path& sortie : {chemin("mien.json"), chemin("partage") / "d" / "report.json"}) {
        SCOPED_TRACE(sortie.string());
        const Resultat r = ecrire_atomique(sortie, "rapport");
        EXPECT_EQ(r.erreur, Erreur::ecriture_impossible);
        EXPECT_NE(r.message().find(REFUS), std::string::npos) << r.message();
    }
    EXPECT_EQ(contenu_de(secret), "le fichier d'un autre");
    EXPECT_TRUE(fs::is_empty(chemin("sous")));
    EXPECT_EQ(noms(chemin("partage")), (std::set<std::string>{"d", "relais"}));
}

// A survey reached through the other user's link is not rewritten, and save-as never replaces the
// file such a link leads to; the survey's own link rule (rewritten at the target, the link kept)
// still holds for a link of ours in the same folder.
TEST_F(Liens_partages, SurveyRewriteAndSaveAsKeepTheRule) {
    const fs::path releve = ecrire("front.log", UN_PROFIL);
    planter(chemin("partage"), "front.log", releve);
    planter(chemin("partage"), "copie.log", secret);
    if (IsSkipped()) return;

    ASSERT_TRUE(fichier.ouvrir(chemin("partage") / "front.log").ok());
    ASSERT_TRUE(lire(1).profil_lu);
    etat.profil.raie1().points[0].ht = 13.0f;
    Resultat r = fichier.ecrire_profil(etat);
    EXPECT_EQ(r.erreur, Erreur::ecriture_impossible);
    EXPECT_NE(r.message().find(REFUS), std::string::npos) << r.message();
    EXPECT_EQ(contenu_de(releve), UN_PROFIL);

    r = fichier.copier(chemin("partage") / "copie.log");
    EXPECT_EQ(r.erreur, Erreur::ecriture_impossible);
    EXPECT_NE(r.message().find(REFUS), std::string::npos) << r.message();
    EXPECT_EQ(contenu_de(secret), "le fichier d'un autre");
    struct stat st {};
    ASSERT_EQ(::stat(secret.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    EXPECT_EQ(noms(chemin("partage")), (std::set<std::string>{"copie.log", "front.log"}));

    fs::create_symlink(releve, chemin("partage") / "mien.log");
    ASSERT_TRUE(fichier.ouvrir(chemin("partage") / "mien.log").ok());
    ASSERT_TRUE(lire(1).profil_lu);
    etat.profil.raie1().points[0].ht = 13.0f;
    r = fichier.ecrire_profil(etat);
    ASSERT_TRUE(r.ok()) << r.message();
    EXPECT_NE(contenu_de(releve).find("HT=13.0"), std::string::npos);
    EXPECT_TRUE(fs::is_symlink(chemin("partage") / "mien.log"));
}
