// SPDX-License-Identifier: GPL-3.0-or-later
// The report of many files: their texts in the order given whatever the number of threads, the
// same on the standard output and in --output; an output whose write fails or is killed is left as
// it was; and the memory used does not grow with the number of files.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "report/Arguments.h"
#include "tests/support/Dossier_temporaire.h"
#include "profile/Ecriture_atomique.h"
#include "tests/support/Fichier_99.h"
#include "report/Ligne_commande.h"

using namespace orvaline;
namespace fs = std::filesystem;

namespace {

struct Sortie {
    int code;
    std::string out, err;
};

Sortie lancer(std::vector<std::string> args, unsigned ouvriers = 0) {
    args.insert(args.begin(), {"orvaline", "--report"});
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    std::ostringstream out, err;
    const Commande c = analyser_arguments(static_cast<int>(argv.size()), argv.data());
    const int code = executer_rapport(c, out, err, "/nonexistent/Config.cfg", ouvriers);
    return {code, out.str(), err.str()};
}

std::vector<std::string> avec(std::vector<std::string> fichiers, std::initializer_list<std::string> options) {
    fichiers.insert(fichiers.end(), options);
    return fichiers;
}

// The text without its first line.
std::string sans_entete(const std::string& t) { return t.substr(t.find("\r\n") + 2); }

// Files of every kind a report over several files meets: two different surveys, one refused, one
// whose header is repaired (a warning), and the first again, so that the order shows.
class Rapports_fichiers : public essai::Essai_dossier {
protected:
    void SetUp() override {
        const std::string deux = essai::Dossier_temporaire::lire(fs::path(TEST_DATA_DIR) / "rapport_deux_profils.log");
        const std::string coupe = "NB_PROFIL=4\r\nNUM_PROFIL=1\r\nNUM_RAIE=1\r\nHT=5.0\tHD=1.0\t\r\nVALEUR_FORAGE=0\r\nFIN_PROFIL\r\n";
        for (const auto& [nom, contenu] : std::vector<std::pair<std::string, std::string>>{
                 {"deux.log", deux}, {"neuf.log", essai::fichier_de_profils(9, "neuf")},
                 {"abime.log", "PAS_UN_FICHIER\r\n"}, {"coupe.log", coupe}})
            ecrire(nom, contenu);
        for (const char* nom : {"deux.log", "neuf.log", "abime.log", "coupe.log", "neuf.log", "deux.log", "abime.log"})
            fichiers.push_back(chemin(nom).string());
    }
    std::vector<std::string> fichiers;
};

}  // namespace

// The report of several files is made of each file's report alone, in the order given: a JSON
// array of the objects, one CSV header then every file's rows led by its name, one csv-resume
// header then every file's rows. Each refusal and warning is told on its own line in that order
// too, and a refused file makes the status 2.
TEST_F(Rapports_fichiers, FilesTextsInTheOrderGivenOnEveryCoreAndInTheOutputFile) {
    struct Format {
        std::string nom;
        std::string (*assembler)(const std::vector<std::string>& seuls, const std::vector<std::string>& noms);
    };
    const Format formats[] = {
        {"json",
         [](const std::vector<std::string>& seuls, const std::vector<std::string>&) {
             std::string s = "[\n";
             for (std::size_t i = 0; i < seuls.size(); ++i)
                 s += (i ? ",\n" : "") + seuls[i].substr(0, seuls[i].size() - 1);
             return s + "\n]\n";
         }},
        {"csv",
         [](const std::vector<std::string>& seuls, const std::vector<std::string>& noms) {
             std::string s = "fichier," + seuls[0].substr(0, seuls[0].find("\r\n") + 2);
             for (std::size_t i = 0; i < seuls.size(); ++i) {
                 const std::string lignes = sans_entete(seuls[i]);
                 for (std::size_t p = 0; p < lignes.size(); p = lignes.find("\r\n", p) + 2)
                     s += noms[i] + "," + lignes.substr(p, lignes.find("\r\n", p) + 2 - p);
             }
             return s;
         }},
        {"csv-resume",
         [](const std::vector<std::string>& seuls, const std::vector<std::string>&) {
             std::string s = seuls[0].substr(0, seuls[0].find("\r\n") + 2);
             for (const std::string& t : seuls) s += sans_entete(t);
             return s;
         }},
    };
    for (const Format& f : formats) {
        SCOPED_TRACE(f.nom);
        // Each file alone; the refused ones only say why.
        std::vector<std::string> seuls, noms;
        std::string err_attendu;
        for (const std::string& fichier : fichiers) {
            const Sortie seul = lancer({fichier, "--format", f.nom}, 1);
            err_attendu += seul.err;
            if (seul.code == 0) {
                seuls.push_back(seul.out);
                noms.push_back(fichier);
            }
        }
        ASSERT_EQ(seuls.size(), 5u);
        EXPECT_EQ(std::count(err_attendu.begin(), err_attendu.end(), '\n'), 3) << err_attendu;
        const std::string attendu = f.assembler(seuls, noms);

        for (const unsigned ouvriers : {1u, 2u, 3u, 0u}) {
            SCOPED_TRACE("threads: " + std::to_string(ouvriers));
            const Sortie sortie_standard = lancer(avec(fichiers, {"--format", f.nom}), ouvriers);
            EXPECT_EQ(sortie_standard.code, 2);
            EXPECT_EQ(sortie_standard.err, err_attendu);
            EXPECT_EQ(sortie_standard.out, attendu);

            const fs::path sortie = chemin("rapport." + f.nom);
            ecrire(sortie.filename().string(), "ancien rapport");
            const Sortie s = lancer(avec(fichiers, {"--format", f.nom, "--output", sortie.string()}), ouvriers);
            EXPECT_EQ(s.code, 2);
            EXPECT_EQ(s.err, err_attendu);
            EXPECT_EQ(s.out, "");
            EXPECT_EQ(contenu_de(sortie), attendu);
        }
    }
    // Nothing but the inputs and the outputs.
    EXPECT_EQ(std::distance(fs::directory_iterator(dossier.chemin()), {}), 4 + 3);
}

// Every file refused: the status is 2 and no output is made or replaced.
TEST_F(Rapports_fichiers, NoFileReportedLeavesTheOutputAlone) {
    const fs::path ancien = ecrire("ancien.json", "ancien");
    const std::string abime = chemin("abime.log").string();
    for (const fs::path& sortie : {ancien, chemin("neuf.json")}) {
        const Sortie s = lancer({abime, abime, "--output", sortie.string()});
        EXPECT_EQ(s.code, 2);
        EXPECT_EQ(std::count(s.err.begin(), s.err.end(), '\n'), 2) << s.err;
    }
    EXPECT_EQ(contenu_de(ancien), "ancien");
    EXPECT_FALSE(fs::exists(chemin("neuf.json")));
}

namespace {

// Writes at most 100 bytes in all, then fails as a full disk does: the output's copy fails while
// the report is streamed into it.
ssize_t ecrire_puis_disque_plein(int fd, const void* donnees, std::size_t taille) {
    static std::size_t ecrits = 0;
    if (taille == 0 || ecrits >= 100) return errno = ENOSPC, -1;
    const ssize_t n = ::write(fd, donnees, std::min<std::size_t>(taille, 100 - ecrits));
    if (n > 0) ecrits += static_cast<std::size_t>(n);
    return n;
}

}  // namespace

// A write that fails at any step leaves the old output as it was and nothing beside it; every
// refusal is still told before the write's error, and the status is 2.
TEST_F(Rapports_fichiers, FailedWriteLeavesTheOldOutput) {
    struct Cas {
        const char* quoi;
        void (*injecter)(Appels_ecriture&);
        const char* cause;
    };
    const Cas cas[] = {
        {"disk full while streaming", [](Appels_ecriture& a) { a.ecrire = ecrire_puis_disque_plein; }, "disque plein"},
        {"sync", [](Appels_ecriture& a) { a.synchroniser = [](int) { return errno = EIO, -1; }; }, ""},
        {"rename", [](Appels_ecriture& a) { a.renommer = [](const char*, const char*) { return errno = EACCES, -1; }; }, ""},
    };
    const fs::path sortie = ecrire("rapport.json", "ancien rapport");
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        c.injecter(appels_ecriture());
        const Sortie s = lancer(avec(fichiers, {"--output", sortie.string()}), 2);
        appels_ecriture() = appels_ecriture_reels();
        EXPECT_EQ(s.code, 2);
        EXPECT_EQ(contenu_de(sortie), "ancien rapport");
        // The two refusals and the warning, in order, then the write's error.
        EXPECT_EQ(std::count(s.err.begin(), s.err.end(), '\n'), 4) << s.err;
        EXPECT_EQ(s.err.find("orvaline : " + fichiers[2] + " : "), s.err.find("orvaline : "));
        const std::string erreur = "orvaline : " + sortie.string() + " : impossible d'écrire le rapport (";
        EXPECT_NE(s.err.find(erreur), std::string::npos) << s.err;
        EXPECT_GT(s.err.find(erreur), s.err.rfind(fichiers[6])) << s.err;
        EXPECT_NE(s.err.find(c.cause), std::string::npos) << s.err;
        EXPECT_EQ(std::distance(fs::directory_iterator(dossier.chemin()), {}), 4 + 1);
    }
}

// A report killed while it streams into its output leaves the old output whole and nothing beside it.
TEST_F(Rapports_fichiers, KilledReportLeavesTheOldOutput) {
    const fs::path sortie = ecrire("rapport.csv", "ancien rapport");
    const pid_t fils = ::fork();
    ASSERT_GE(fils, 0);
    if (fils == 0) {
        // Killed as its second piece is written: the header and the first file are in the copy.
        appels_ecriture().ecrire = [](int fd, const void* d, std::size_t n) -> ssize_t {
            static int appels = 0;
            if (++appels == 2) ::raise(SIGKILL);
            return ::write(fd, d, n);
        };
        (void)lancer(avec(fichiers, {"--format", "csv", "--output", sortie.string()}), 2);
        ::_exit(0);
    }
    int statut = 0;
    ASSERT_EQ(::waitpid(fils, &statut, 0), fils);
    ASSERT_TRUE(WIFSIGNALED(statut) && WTERMSIG(statut) == SIGKILL) << statut;
    EXPECT_EQ(contenu_de(sortie), "ancien rapport");
    EXPECT_EQ(std::distance(fs::directory_iterator(dossier.chemin()), {}), 4 + 1);
}

namespace {

// The highest resident memory, in kilobytes, of a child process that runs the report of n copies
// of fichier into sortie.
long memoire_rapport(const std::string& fichier, int n, const fs::path& sortie) {
    const pid_t fils = ::fork();
    if (fils < 0) return -1;
    if (fils == 0) {
        const Sortie s = lancer(avec(std::vector<std::string>(static_cast<std::size_t>(n), fichier),
                                     {"--output", sortie.string()}));
        ::_exit(s.code);
    }
    int statut = 0;
    struct rusage ru {};
    if (::wait4(fils, &statut, 0, &ru) != fils || !WIFEXITED(statut) || WEXITSTATUS(statut) != 0) return -1;
    return ru.ru_maxrss;
}

}  // namespace

// The report's text goes into the output's copy file by file: 200 files take no more memory than
// one plus a few files' texts, where holding the whole report would take all of it.
TEST_F(Rapports_fichiers, MemoryDoesNotGrowWithTheNumberOfFiles) {
#if defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer keeps freed memory in quarantine: the resident size then grows with every
    // allocation made, whatever the program still holds.
    GTEST_SKIP() << "peak memory is not the program's own under AddressSanitizer";
#endif
    const std::string grand = ecrire("grand.log", essai::fichier_de_profils(99, "grand")).string();
    const long un = memoire_rapport(grand, 1, chemin("un.json"));
    const long deux_cents = memoire_rapport(grand, 200, chemin("deux_cents.json"));
    ASSERT_GT(un, 0);
    ASSERT_GT(deux_cents, 0);
    const std::uintmax_t texte = fs::file_size(chemin("deux_cents.json"));
    const long borne_ko = 12 * 1024;
    // The whole text is several times the bound, so a report held whole would exceed it.
    ASSERT_GT(texte, 3u * static_cast<std::uintmax_t>(borne_ko) * 1024) << texte;
    std::cout << "one file: " << un << " kB, 200 files: " << deux_cents << " kB, report: " << texte / 1024 << " kB\n";
    EXPECT_LT(deux_cents - un, borne_ko) << "one file: " << un << " kB, 200 files: " << deux_cents
                                            << " kB, report: " << texte / 1024 << " kB";
}
