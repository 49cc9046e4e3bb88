// SPDX-License-Identifier: GPL-3.0-or-later
// Rewrites killed at random moments, and two writers in one folder: the driver program
// (pilote_ecriture) does the writing, through the same public calls as the window.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <iostream>
#include <random>
#include <set>
#include <sstream>
#include <thread>
#include <vector>

#include "tests/support/Dossier_temporaire.h"
#include "tests/support/Empreinte.h"
#include "tests/support/Fichier_99.h"
#include "profile/Fichier_profils.h"

using namespace orvaline;
using namespace orvaline::essai;
namespace fs = std::filesystem;

namespace {

// The driver started with args; its stdout comes back through sortie when asked.
pid_t lancer(std::vector<std::string> args, int* sortie = nullptr) {
    // The argument list is built before the fork: the child only redirects and executes.
    std::string programme = PILOTE_ECRITURE;
    std::vector<char*> argv{programme.data()};
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    int tube[2] = {-1, -1};
    if (sortie && ::pipe(tube) != 0) return -1;
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (sortie) {
            ::dup2(tube[1], 1);
            ::close(tube[0]);
            ::close(tube[1]);
        }
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    if (sortie) {
        ::close(tube[1]);
        *sortie = tube[0];
    }
    return pid;
}

// Waits up to 10 s for the driver's "pret" line.
bool attendre_pret(int fd) {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, 10000) != 1) return false;
    char tampon[8] = {};
    return ::read(fd, tampon, sizeof tampon) >= 4 && std::string(tampon, 4) == "pret";
}

// The complete lines of the journal.
std::vector<std::string> lignes_journal(const std::string& texte) {
    std::vector<std::string> l;
    std::size_t debut = 0;
    for (std::size_t fin; (fin = texte.find('\n', debut)) != std::string::npos; debut = fin + 1)
        l.push_back(texte.substr(debut, fin - debut));
    return l;
}

bool se_rouvre(const fs::path& p, int& nb_profil) {
    Fichier_profils f;
    Config config(p.parent_path() / "Config.cfg");
    Etat_collection etat;
    const bool ok = f.ouvrir(p).ok() && f.lire_tous(etat, config).ok();
    nb_profil = etat.nb_profil;
    return ok;
}

class Coupure : public Essai_dossier {
protected:
    struct Bilan {
        int coupures = 0, abimes = 0, ecritures = 0, nouveaux = 0, restes = 0, retires = 0, apres_nettoyage = 0;
    };

    // The driver's one write in a new process, as a later run of the program makes it.
    bool une_ecriture(const fs::path& p) {
        const pid_t pid = lancer({"serie", p.string(), "1"});
        int statut = 0;
        return pid > 0 && ::waitpid(pid, &statut, 0) == pid && WIFEXITED(statut) && WEXITSTATUS(statut) == 0;
    }

    // Starts the looping driver on the file nom and kills it at a random moment, nb times; after
    // each kill the file must be the content last announced or the one before it, whole, and reopen,
    // and the working copy a kill left is gone after the cleanup: the window's on opening the file
    // (even kills) or the next write's (odd kills).
    Bilan couper(const std::string& nom, int nb) {
        Bilan b;
        const std::string initial = fichier_de_profils(99, "releve");
        const fs::path p = chemin(nom), journal = chemin("journal");
        std::mt19937 alea{std::random_device{}()};
        auto copies_de_travail = [&] {
            std::vector<fs::path> v;
            for (const auto& e : fs::directory_iterator(dossier.chemin())) {
                const std::string n = e.path().filename().string();
                if (n.rfind("texte.tmp", 0) == 0 && n != nom) v.push_back(e.path());
            }
            return v;
        };

        for (int i = 0; i < nb; ++i) {
            std::string contenu = contenu_de(p);
            if (i == 0 || std::count(contenu.begin(), contenu.end(), '\n') < 80 * 30) {
                // Back to 99 profiles once removals have shrunk the file.
                ecrire(nom, initial);
                contenu = initial;
            }
            ecrire("journal", empreinte(contenu) + "\n");

            int sortie = -1;
            const pid_t pid = lancer({"boucle", p.string(), journal.string()}, &sortie);
            EXPECT_GT(pid, 0);
            if (pid <= 0) return b;
            const bool pret = attendre_pret(sortie);
            if (pret) std::this_thread::sleep_for(std::chrono::microseconds(alea() % 40000));
            ::kill(pid, SIGKILL);
            int statut = 0;
            ::waitpid(pid, &statut, 0);
            ::close(sortie);
            EXPECT_TRUE(pret);
            EXPECT_TRUE(WIFSIGNALED(statut)) << "the driver stopped by itself, status " << WEXITSTATUS(statut);
            if (!pret || !WIFSIGNALED(statut)) return b;

            const std::vector<std::string> annonces = lignes_journal(contenu_de(journal));
            const std::string trouve = empreinte(contenu_de(p));
            const bool nouveau = trouve == annonces.back();
            const bool ancien = annonces.size() >= 2 && trouve == annonces[annonces.size() - 2];
            int nb_profil = 0;
            const bool rouvert = se_rouvre(p, nb_profil);
            ++b.coupures;
            if (!(nouveau || ancien) || !rouvert) {
                ++b.abimes;
                ADD_FAILURE() << nom << ", kill " << i << ": " << (rouvert ? "" : "does not reopen, ")
                              << (nouveau || ancien ? "" : "neither the old nor the new content");
                ecrire(nom, initial);  // go on from a sound file
            }
            b.nouveaux += nouveau && annonces.size() >= 2;
            b.ecritures += static_cast<int>(annonces.size()) - 1;

            const std::size_t restes = copies_de_travail().size();
            b.restes += restes > 0;
            if (i % 2 == 0) {
                Fichier_profils f;
                EXPECT_TRUE(f.ouvrir(p).ok());
                b.retires += f.nettoyer_copies_abandonnees();
            } else {
                EXPECT_TRUE(une_ecriture(p)) << "kill " << i << ": the next write failed";
                b.retires += static_cast<int>(restes);
            }
            const std::vector<fs::path> encore = copies_de_travail();
            b.apres_nettoyage += static_cast<int>(encore.size());
            EXPECT_TRUE(encore.empty()) << nom << ", kill " << i << ": " << encore.front().filename() << " left";
        }
        std::cout << nom << ": " << b.coupures << " kills, " << b.abimes << " damaged files; " << b.ecritures
                  << " rewrites announced, " << b.nouveaux << " kills found the newest content; " << b.restes
                  << " kills left the complete copy (named, not yet renamed), " << b.retires
                  << " removed by the cleanup, " << b.apres_nettoyage << " left after it\n";
        return b;
    }
};

}  // namespace

// Faults reproduced: a profile file itself named "texte.tmp" was truncated in place as the
// working copy, so a kill left it short; any rewrite must leave the old or the new file.
TEST_F(Coupure, KilledRewriteLeavesTheOldOrTheNewFileWhole) {
    const Bilan a = couper("front.log", 200);
    const Bilan b = couper("texte.tmp", 100);
    EXPECT_EQ(a.coupures + b.coupures, 300);
    EXPECT_EQ(a.abimes + b.abimes, 0);
    EXPECT_EQ(a.apres_nettoyage + b.apres_nettoyage, 0);
}

TEST_F(Coupure, TwoWritersInOneFolderNeverExchangeContent) {
    constexpr int essais = 20, ecritures = 40;
    const fs::path a = chemin("a.log"), b = chemin("b.log");
    int lectures = 0, echanges = 0;
    // A file holds only its own writer's remarks, and whole.
    auto verifier = [&](const fs::path& p, const std::string& sienne, const std::string& autre) {
        const std::string c = contenu_de(p);
        ++lectures;
        const bool propre = c.find(autre) == std::string::npos && c.find(sienne) != std::string::npos &&
                            c.rfind("NB_PROFIL=20\r\n", 0) == 0 && c.size() > 2000;
        if (!propre) ++echanges;
        EXPECT_TRUE(propre) << p.filename() << " holds other content";
    };
    for (int essai = 0; essai < essais; ++essai) {
        ecrire("a.log", fichier_de_profils(20, "ecrivainA"));
        ecrire("b.log", fichier_de_profils(20, "ecrivainB"));
        const pid_t pa = lancer({"serie", a.string(), std::to_string(ecritures)});
        const pid_t pb = lancer({"serie", b.string(), std::to_string(ecritures)});
        ASSERT_GT(pa, 0);
        ASSERT_GT(pb, 0);
        // Reads while they write: every state either file passes through is its own.
        for (int j = 0; j < 20; ++j) {
            verifier(a, "ecrivainA", "ecrivainB");
            verifier(b, "ecrivainB", "ecrivainA");
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        int sa = 0, sb = 0;
        ::waitpid(pa, &sa, 0);
        ::waitpid(pb, &sb, 0);
        EXPECT_TRUE(WIFEXITED(sa) && WEXITSTATUS(sa) == 0);
        EXPECT_TRUE(WIFEXITED(sb) && WEXITSTATUS(sb) == 0);
        verifier(a, "ecrivainA", "ecrivainB");
        verifier(b, "ecrivainB", "ecrivainA");
        int n = 0;
        EXPECT_TRUE(se_rouvre(a, n) && n == 20);
        EXPECT_TRUE(se_rouvre(b, n) && n == 20);
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(dossier.chemin()), {}), 2);  // no working copy left
    std::cout << essais << " trials of two writers x " << ecritures << " rewrites, " << lectures
              << " reads checked, " << echanges << " files with the other's content\n";
    EXPECT_EQ(echanges, 0);
}

// A write killed at each step of the rewrite, and what it leaves beside the file: nothing before
// the copy is complete, since it has no name until then (where the file system allows unnamed
// files). Killed between the naming and the rename, the complete copy stays under its name until
// the next write removes it; the file itself is always the old one, whole.
TEST_F(Coupure, KillAtEachStepLeavesNothingBeforeTheCopyIsNamed) {
    const int essai = ::open(dossier.chemin().c_str(), O_TMPFILE | O_WRONLY, 0600);
    if (essai < 0) GTEST_SKIP() << "no O_TMPFILE here: the copy is named from the start";
    ::close(essai);
    const struct {
        const char* etape;
        int restes;
    } cas[] = {{"ecrire", 0}, {"synchroniser", 0}, {"lier", 0}, {"renommer", 1}};
    const std::string initial = fichier_de_profils(20, "releve");
    for (const auto& c : cas) {
        SCOPED_TRACE(c.etape);
        const fs::path p = ecrire("front.log", initial);
        const pid_t pid = lancer({"etape", c.etape, p.string()});
        ASSERT_GT(pid, 0);
        int statut = 0;
        ::waitpid(pid, &statut, 0);
        ASSERT_TRUE(WIFSIGNALED(statut) && WTERMSIG(statut) == SIGKILL) << "status " << statut;
        int restes = 0;
        for (const auto& e : fs::directory_iterator(dossier.chemin()))
            if (e.path().filename() != "front.log" && e.path().filename() != "Config.cfg") ++restes;
        std::cout << "killed at " << c.etape << ": " << restes << " file(s) left beside the profile file\n";
        EXPECT_EQ(restes, c.restes);
        EXPECT_EQ(contenu_de(p), initial);
        ASSERT_TRUE(une_ecriture(p));
        std::set<std::string> noms;
        for (const auto& e : fs::directory_iterator(dossier.chemin()))
            if (e.path().filename() != "Config.cfg") noms.insert(e.path().filename().string());
        EXPECT_EQ(noms, std::set<std::string>{"front.log"});
    }
}
