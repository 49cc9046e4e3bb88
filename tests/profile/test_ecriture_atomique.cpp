// SPDX-License-Identifier: GPL-3.0-or-later
// The atomic writer: its working copy never touches a file it did not create, a rewrite keeps the
// file's mode and its place behind a link, read-only files stay as they are, and a failure at any
// step leaves the original whole with a French message.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>
#include <set>

#include "profile/Attributs_fichier.h"
#include "profile/Copies_travail.h"
#include "profile/Ecriture_atomique.h"
#include "tests/support/Fichier_essai.h"
#include "profile/Message_systeme.h"

using namespace orvaline;
using namespace orvaline::essai;
namespace fs = std::filesystem;

namespace {

class Ecriture_atomique : public Fichier_essai {
protected:
    void TearDown() override {
        appels_ecriture() = appels_ecriture_reels();
        Fichier_essai::TearDown();
    }
    std::set<std::string> noms() const {
        std::set<std::string> s;
        for (const auto& e : fs::directory_iterator(dossier.chemin())) s.insert(e.path().filename().string());
        return s;
    }
    static mode_t mode_de(const fs::path& p) {
        struct stat st {};
        EXPECT_EQ(::stat(p.c_str(), &st), 0);
        return st.st_mode & 07777;
    }
};

const std::string UN_PROFIL = "NB_PROFIL=1\r\n" + bloc_lignes(1, {"HT=12.0\tHD=30.0\tcrete", "HT=6.0\tHD=28.5\t"});

}  // namespace

TEST_F(Ecriture_atomique, TakenWorkingCopyNameIsNeverOpened) {
    // What may already be at "texte.tmp": a crash's leftover, a link to another file, a hard link.
    const auto victime = ecrire("victime.log", "victime");
    const struct {
        const char* quoi;
        void (*preparer)(const fs::path& tmp, const fs::path& victime);
    } cas[] = {
        {"leftover", [](const fs::path& tmp, const fs::path&) { std::ofstream(tmp) << "reste"; }},
        {"symlink", [](const fs::path& tmp, const fs::path& v) { fs::create_symlink(v, tmp); }},
        {"dangling symlink", [](const fs::path& tmp, const fs::path& v) { fs::create_symlink(v.string() + ".x", tmp); }},
        {"hard link", [](const fs::path& tmp, const fs::path& v) { fs::create_hard_link(v, tmp); }},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.quoi);
        const auto cible = ecrire("front.log", "ancien");
        const auto tmp = chemin("texte.tmp");
        c.preparer(tmp, victime);
        const auto avant = noms();
        const std::string contenu_tmp = fs::is_symlink(tmp) ? "" : contenu_de(tmp);

        const Resultat r = ecrire_atomique(cible, "nouveau");
        ASSERT_TRUE(r.ok()) << r.message();
        EXPECT_EQ(contenu_de(cible), "nouveau");
        EXPECT_EQ(contenu_de(victime), "victime");
        if (!fs::is_symlink(tmp)) {
            EXPECT_EQ(contenu_de(tmp), contenu_tmp);
        }
        EXPECT_EQ(noms(), avant);  // no second leftover of ours
        fs::remove(tmp);
    }
}

TEST_F(Ecriture_atomique, ProfileFileNamedLikeTheWorkingCopy) {
    const auto p = ouvrir(UN_PROFIL);
    fs::rename(p, chemin("texte.tmp"));
    ASSERT_TRUE(fichier.ouvrir(chemin("texte.tmp")).ok());
    ASSERT_TRUE(lire(1).profil_lu);
    etat.profil.raie1().points[0].ht = 13.0f;
    ASSERT_TRUE(fichier.ecrire_profil(etat).ok());
    EXPECT_EQ(noms(), std::set<std::string>{"texte.tmp"});
    Fichier_profils relu;
    ASSERT_TRUE(relu.ouvrir(chemin("texte.tmp")).ok());
    ASSERT_TRUE(relu.lire_profil(etat, config).profil_lu);
    EXPECT_FLOAT_EQ(etat.profil.raie1().points[0].ht, 13.0f);

    // A full disk while rewriting it: the file stays whole (it used to be deleted).
    appels_ecriture().ecrire = [](int, const void*, std::size_t) -> ssize_t { return errno = ENOSPC, -1; };
    const std::string avant = contenu_de(chemin("texte.tmp"));
    etat.profil.raie1().points[0].ht = 14.0f;
    EXPECT_FALSE(fichier.ecrire_profil(etat).ok());
    EXPECT_EQ(contenu_de(chemin("texte.tmp")), avant);
    EXPECT_EQ(noms(), std::set<std::string>{"texte.tmp"});
}

TEST_F(Ecriture_atomique, ModeOfNewAndRewrittenFiles) {
    const struct {
        mode_t umask, ancien, attendu;  // ancien 0: the file is new
    } cas[] = {
        {077, 0, 0600}, {022, 0, 0644}, {002, 0, 0664}, {077, 0640, 0640}, {022, 0600, 0600}, {077, 0666, 0666},
    };
    const mode_t avant = ::umask(022);
    for (const auto& c : cas) {
        SCOPED_TRACE(std::to_string(c.umask) + " " + std::to_string(c.ancien));
        const auto p = chemin("f.log");
        fs::remove(p);
        if (c.ancien) {
            ecrire("f.log", "ancien");
            ASSERT_EQ(::chmod(p.c_str(), c.ancien), 0);
        }
        ::umask(c.umask);
        const Resultat r = ecrire_atomique(p, "nouveau");
        ::umask(022);
        ASSERT_TRUE(r.ok()) << r.message();
        EXPECT_EQ(mode_de(p), c.attendu);
    }
    ::umask(avant);
}

TEST_F(Ecriture_atomique, SaveAsCopyFollowsTheUmaskAndARewriteKeepsTheOwner) {
    const auto p = ouvrir(UN_PROFIL);
    ASSERT_EQ(::chmod(p.c_str(), 0666), 0);
    const mode_t avant = ::umask(077);
    const Resultat r = fichier.copier(chemin("copie.log"));
    Config reglages(chemin("reglages/Config.cfg"));
    const bool cree = reglages.lire_config();
    ::umask(avant);
    ASSERT_TRUE(r.ok()) << r.message();
    ASSERT_TRUE(cree);
    // Both used to be forced to 0666, so any local user could change them.
    EXPECT_EQ(mode_de(chemin("copie.log")), 0600u);
    EXPECT_EQ(mode_de(reglages.chemin()), 0600u);

    // Only the superuser can hand a file to someone else, so only it can check the owner kept.
    if (::geteuid() != 0) return;
    ASSERT_EQ(::chown(chemin("copie.log").c_str(), 4321, 4321), 0);
    ASSERT_TRUE(lire(1).profil_lu);
    etat.profil.raie1().points[0].ht = 13.0f;
    ASSERT_TRUE(fichier.ecrire_profil(etat).ok());
    struct stat st {};
    ASSERT_EQ(::stat(chemin("copie.log").c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 4321u);
    EXPECT_EQ(st.st_gid, 4321u);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
}

TEST_F(Ecriture_atomique, FileBehindALinkIsRewrittenWhereItLies) {
    fs::create_directories(chemin("releves"));
    const auto reel = ecrire("releves/front.log", UN_PROFIL);
    fs::create_symlink(fs::path("releves") / "front.log", chemin("lien.log"));  // relative, as users make them
    fs::create_symlink(chemin("lien.log"), chemin("lien2.log"));                 // and a chain of two

    ASSERT_TRUE(fichier.ouvrir(chemin("lien2.log")).ok());
    ASSERT_TRUE(lire(1).profil_lu);
    etat.profil.raie1().points[0].ht = 13.0f;
    ASSERT_TRUE(fichier.ecrire_profil(etat).ok());

    EXPECT_TRUE(fs::is_symlink(chemin("lien.log")));
    EXPECT_TRUE(fs::is_symlink(chemin("lien2.log")));
    EXPECT_NE(contenu_de(reel), UN_PROFIL);
    EXPECT_NE(contenu_de(reel).find("HT=13.0"), std::string::npos);
    EXPECT_EQ(noms(), (std::set<std::string>{"lien.log", "lien2.log", "releves"}));
    EXPECT_EQ(std::distance(fs::directory_iterator(chemin("releves")), {}), 1);
}

TEST_F(Ecriture_atomique, ReadOnlyFileIsNeverRewritten) {
    const auto p = ouvrir(UN_PROFIL);
    ASSERT_TRUE(lire(1).profil_lu);
    ASSERT_EQ(::chmod(p.c_str(), 0444), 0);
    etat.profil.raie1().points[0].ht = 13.0f;
    const Resultat r = fichier.ecrire_profil(etat);
    EXPECT_EQ(r.erreur, Erreur::ecriture_impossible);
    EXPECT_NE(r.message().find("protégé en écriture"), std::string::npos) << r.message();
    EXPECT_EQ(contenu_de(p), UN_PROFIL);
    EXPECT_EQ(mode_de(p), 0444u);
    EXPECT_EQ(noms(), std::set<std::string>{"front.log"});
}

namespace {

// The failure the next injected call gives.
int panne = 0;
int ouvrir_en_panne(const char*, int, mode_t) { return errno = panne, -1; }
ssize_t ecrire_en_panne(int fd, const void* p, std::size_t n) {
    // Half the first chunk goes to the disk, then the failure: the copy is left incomplete.
    static bool moitie = false;
    if ((moitie = !moitie) && n > 1) return ::write(fd, p, n / 2);
    return errno = panne, -1;
}
int synchroniser_en_panne(int) { return errno = panne, -1; }
int renommer_en_panne(const char*, const char*) { return errno = panne, -1; }

}  // namespace

TEST_F(Ecriture_atomique, FailureAtEachStepLeavesTheOriginalWithAFrenchCause) {
    const struct {
        const char* etape;
        int code;
        const char* cause;
    } cas[] = {
        {"ouvrir", EACCES, "permission refusée"},   {"ouvrir", EROFS, "support en lecture seule"},
        {"ouvrir", ENOENT, "introuvable"},          {"ecrire", ENOSPC, "disque plein"},
        {"ecrire", EDQUOT, "disque plein"},         {"synchroniser", EIO, "erreur de lecture ou d'écriture"},
        {"synchroniser", ENOSPC, "disque plein"},   {"renommer", EISDIR, "c'est un dossier"},
        {"renommer", EROFS, "support en lecture seule"}, {"renommer", EXDEV, "erreur du système (code "},
    };
    const std::string original = "NB_PROFIL=1\n" + bloc_lignes(1, {"HT=12.0\tHD=30.0\tcrete"});  // LF: any rewrite changes it
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(c.etape) + " " + std::strerror(c.code));
        const auto p = ouvrir(original);
        ASSERT_TRUE(lire(1).profil_lu);
        panne = c.code;
        Appels_ecriture& a = appels_ecriture();
        a = appels_ecriture_reels();
        if (std::string(c.etape) == "ouvrir") a.ouvrir = ouvrir_en_panne;
        if (std::string(c.etape) == "ecrire") a.ecrire = ecrire_en_panne;
        if (std::string(c.etape) == "synchroniser") a.synchroniser = synchroniser_en_panne;
        if (std::string(c.etape) == "renommer") a.renommer = renommer_en_panne;

        etat.profil.raie1().points[0].ht = 13.0f;
        const Resultat r = fichier.ecrire_profil(etat);
        a = appels_ecriture_reels();
        EXPECT_EQ(r.erreur, Erreur::ecriture_impossible);
        EXPECT_NE(r.message().find(c.cause), std::string::npos) << r.message();
        EXPECT_NE(r.message().find("front.log"), std::string::npos) << r.message();
        EXPECT_EQ(r.message().find(std::strerror(c.code)), std::string::npos) << r.message();
        EXPECT_EQ(contenu_de(p), original);
        EXPECT_EQ(noms(), std::set<std::string>{"front.log"});
        // The file still reads, and the next write goes through.
        ASSERT_TRUE(lire(1).profil_lu);
        etat.profil.raie1().points[0].ht = 13.0f;
        ASSERT_TRUE(fichier.ecrire_profil(etat).ok());
        EXPECT_NE(contenu_de(p).find("HT=13.0"), std::string::npos);
    }
}

TEST(Message_systeme, OwnWordingForTheCommonCauses) {
    const struct {
        int code;
        std::string texte;
    } cas[] = {
        {ENOENT, "fichier ou dossier introuvable"}, {EACCES, "permission refusée"}, {EPERM, "permission refusée"},
        {ENOSPC, "disque plein"},                   {EROFS, "support en lecture seule"}, {EISDIR, "c'est un dossier"},
        {EXDEV, "erreur du système (code " + std::to_string(EXDEV) + ")"},
    };
    for (const auto& c : cas) EXPECT_EQ(message_systeme(c.code), c.texte) << std::strerror(c.code);
}

namespace {

// What the folder holds while the copy is being written.
std::set<std::string>* vus_pendant = nullptr;
fs::path dossier_observe;
ssize_t ecrire_en_regardant(int fd, const void* p, std::size_t n) {
    for (const auto& e : fs::directory_iterator(dossier_observe)) vus_pendant->insert(e.path().filename().string());
    return ::write(fd, p, n);
}

// The text getfacl gives for p, or "" when the tool or the file system has no ACL.
std::string acl_de(const fs::path& p) {
    const std::string commande = "getfacl -cp '" + p.string() + "' 2>/dev/null";
    std::string s;
    if (FILE* f = ::popen(commande.c_str(), "r")) {
        char tampon[256];
        while (std::fgets(tampon, sizeof tampon, f)) s += tampon;
        ::pclose(f);
    }
    return s;
}

}  // namespace

// The copy has no name while it is written (where the file system allows it): a write killed
// then leaves nothing in the folder. It gets its name only once complete, just before the rename.
TEST_F(Ecriture_atomique, CopyIsUnnamedUntilComplete) {
    const auto p = ecrire("front.log", "ancien");
    std::set<std::string> vus;
    vus_pendant = &vus;
    dossier_observe = dossier.chemin();
    appels_ecriture().ecrire = ecrire_en_regardant;
    const Resultat r = ecrire_atomique(p, "nouveau");
    appels_ecriture() = appels_ecriture_reels();
    ASSERT_TRUE(r.ok()) << r.message();
    EXPECT_EQ(contenu_de(p), "nouveau");
    EXPECT_EQ(noms(), std::set<std::string>{"front.log"});
    const int fd = ::open(dossier.chemin().c_str(), O_TMPFILE | O_WRONLY, 0600);
    if (fd < 0) GTEST_SKIP() << "no O_TMPFILE on this file system: the copy is named while written";
    ::close(fd);
    EXPECT_EQ(vus, std::set<std::string>{"front.log"});
}

// A rewrite keeps the file's ACL (a named user's access, the owning group's own entry) and its
// other extended attributes; it used to apply st_mode, whose group bits hold the ACL's mask, so
// the user lost access and the owning group gained write. Where the ACL cannot be set, the copy
// starts from the owning group's entry, never from the mask.
TEST_F(Ecriture_atomique, ReplacementKeepsTheAclAndExtendedAttributes) {
    const auto p = ecrire("front.log", UN_PROFIL);
    ASSERT_EQ(::chmod(p.c_str(), 0640), 0);
    const std::string commande = "setfacl -m u:daemon:rw-,g::r--,m::rw-,o::--- '" + p.string() + "' 2>/dev/null";
    if (std::system(commande.c_str()) != 0) GTEST_SKIP() << "setfacl missing or no ACL on this file system";
    const bool utilisateur = ::setxattr(p.c_str(), "user.orvaline.releve", "carriere nord", 13, 0) == 0;
    const std::string avant = acl_de(p);
    ASSERT_NE(avant.find("user:daemon:rw-"), std::string::npos) << avant;
    EXPECT_EQ(mode_de(p), 0660u);  // the group bits show the mask
    EXPECT_EQ(mode_sans_acl(-1, p, mode_de(p)), 0640u);

    ASSERT_TRUE(fichier.ouvrir(p).ok());
    ASSERT_TRUE(lire(1).profil_lu);
    etat.profil.raie1().points[0].ht = 13.0f;
    const Resultat r = fichier.ecrire_profil(etat);
    ASSERT_TRUE(r.ok()) << r.message();
    EXPECT_NE(contenu_de(p).find("HT=13.0"), std::string::npos);
    EXPECT_EQ(acl_de(p), avant);
    EXPECT_EQ(mode_de(p), 0660u);
    if (utilisateur) {
        char valeur[32] = {};
        EXPECT_EQ(::getxattr(p.c_str(), "user.orvaline.releve", valeur, sizeof valeur), 13);
        EXPECT_STREQ(valeur, "carriere nord");
    }
    // A file without an ACL keeps its mode as it is.
    const auto q = ecrire("sans_acl.log", "x");
    ASSERT_EQ(::chmod(q.c_str(), 0664), 0);
    EXPECT_EQ(mode_sans_acl(-1, q, 0664), 0664u);
}

// The copies a killed write left (its complete copy named, not yet renamed) are removed by the
// next write in the folder, and nothing else is: not a copy a live writer holds, not what only
// looks like one, not another user's file, never the file itself.
TEST_F(Ecriture_atomique, NextWriteRemovesOnlyTheCopiesKilledWritesLeft) {
    const auto victime = ecrire("victime.log", "victime");
    int tenu = -1;  // a live writer's lock
    const struct {
        const char* nom;
        void (*preparer)(const fs::path& p, const fs::path& victime, int& tenu);
        bool retire;
    } cas[] = {
        {"texte.tmp.4711.k3j9x0aa", [](const fs::path& p, const fs::path&, int&) { std::ofstream(p) << "reste"; }, true},
        {"texte.tmp.4712.k3j9x0ab",
         [](const fs::path& p, const fs::path&, int& fd) {
             std::ofstream(p) << "en cours";
             fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC);
             ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
         },
         false},
        {"texte.tmp.4713.k3j9x0ac", [](const fs::path& p, const fs::path& v, int&) { fs::create_hard_link(v, p); }, false},
        {"texte.tmp.4714.k3j9x0ad", [](const fs::path& p, const fs::path& v, int&) { fs::create_symlink(v, p); }, false},
        {"texte.tmp.4715.k3j9x0ae",
         [](const fs::path& p, const fs::path&, int&) {
             std::ofstream(p) << "a un autre";
             if (::geteuid() == 0) ASSERT_EQ(::chown(p.c_str(), 1, 1), 0);
             else fs::remove(p);  // only the superuser can give a file away
         },
         false},
        {"texte.tmp", [](const fs::path& p, const fs::path&, int&) { std::ofstream(p) << "ancien nom"; }, false},
        {"texte.tmp.k3j9x0af", [](const fs::path& p, const fs::path&, int&) { std::ofstream(p) << "sans pid"; }, false},
        {"texte.tmp.4716.k3j9x0a", [](const fs::path& p, const fs::path&, int&) { std::ofstream(p) << "court"; }, false},
        {"texte.tmp.47a6.k3j9x0ag", [](const fs::path& p, const fs::path&, int&) { std::ofstream(p) << "pid"; }, false},
        {"copie.tmp.4717.k3j9x0ah", [](const fs::path& p, const fs::path&, int&) { std::ofstream(p) << "autre"; }, false},
    };
    for (const auto& c : cas) c.preparer(chemin(c.nom), victime, tenu);
    const auto avant = noms();

    const auto cible = ecrire("front.log", "ancien");
    ASSERT_TRUE(ecrire_atomique(cible, "nouveau").ok());
    EXPECT_EQ(contenu_de(cible), "nouveau");
    EXPECT_EQ(contenu_de(victime), "victime");
    for (const auto& c : cas) {
        if (avant.count(c.nom)) {
            EXPECT_EQ(fs::exists(fs::symlink_status(chemin(c.nom))), !c.retire) << c.nom;
        }
    }
    std::set<std::string> attendu = avant;
    attendu.erase("texte.tmp.4711.k3j9x0aa");
    attendu.insert("front.log");
    EXPECT_EQ(noms(), attendu);

    // The live writer ends without renaming its copy: the next write removes it.
    ::close(tenu);
    ASSERT_TRUE(ecrire_atomique(cible, "encore").ok());
    EXPECT_FALSE(fs::exists(chemin("texte.tmp.4712.k3j9x0ab")));

    // A profile file that bears a working copy's name is rewritten, never removed.
    const auto nommee = ecrire("texte.tmp.4718.k3j9x0ai", "ancien");
    EXPECT_EQ(nettoyer_copies_travail(nommee, "texte.tmp"), 0);
    ASSERT_TRUE(ecrire_atomique(nommee, "nouveau").ok());
    EXPECT_EQ(contenu_de(nommee), "nouveau");

    // A name too long for the suffix is shortened, and still known for a copy.
    std::mt19937 alea{7};
    const std::string long_nom = std::string(250, 'r') + ".pdf.tmp";
    const std::string n = nom_copie_travail(long_nom, alea);
    EXPECT_LE(n.size(), 255u);
    EXPECT_TRUE(est_copie_travail(n, long_nom));
    EXPECT_FALSE(est_copie_travail(n, "r.pdf.tmp"));
}

namespace {

// A file system without unnamed files: the copy is named from its creation.
int ouvrir_sans_tmpfile(const char* chemin, int drapeaux, mode_t mode) {
    if ((drapeaux & O_TMPFILE) == O_TMPFILE) return errno = EOPNOTSUPP, -1;
    return ::open(chemin, drapeaux, mode);
}
// While the named copy is written, another instance's cleanup runs on the folder.
fs::path cible_observee;
int retires_pendant = -1;
std::set<std::string>* copies_pendant = nullptr;
ssize_t ecrire_pendant_nettoyage(int fd, const void* p, std::size_t n) {
    retires_pendant = nettoyer_copies_travail(cible_observee, "texte.tmp");
    for (const auto& e : fs::directory_iterator(cible_observee.parent_path()))
        if (est_copie_travail(e.path().filename().string(), "texte.tmp")) copies_pendant->insert(e.path().filename());
    return ::write(fd, p, n);
}

}  // namespace

// Where the copy has a name from the start, its writer's lock keeps a cleanup running meanwhile
// (another instance's write in the same folder) from taking it for a leftover.
TEST_F(Ecriture_atomique, NamedCopyIsHeldAgainstACleanupWhileWritten) {
    const auto p = ecrire("front.log", "ancien");
    std::set<std::string> copies;
    cible_observee = p;
    copies_pendant = &copies;
    appels_ecriture().ouvrir = ouvrir_sans_tmpfile;
    appels_ecriture().ecrire = ecrire_pendant_nettoyage;
    const Resultat r = ecrire_atomique(p, "nouveau");
    appels_ecriture() = appels_ecriture_reels();
    ASSERT_TRUE(r.ok()) << r.message();
    EXPECT_EQ(retires_pendant, 0);
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies.begin()->rfind("texte.tmp." + std::to_string(::getpid()) + ".", 0), 0u) << *copies.begin();
    EXPECT_EQ(contenu_de(p), "nouveau");
    EXPECT_EQ(noms(), std::set<std::string>{"front.log"});
}
