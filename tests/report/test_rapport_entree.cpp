// SPDX-License-Identifier: GPL-3.0-or-later
// The report's input: read once through one descriptor and never copied to the disk (nothing is
// left in TMPDIR, killed or not); every refusal names its real cause; a file swapped at the path
// around the open never blocks the report; an allocation failure is one line with exit status 2.
// The JSON is valid UTF-8 whatever the file's name, and says when a cut file's header was repaired.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <string>

#include "profile/Index_fichier.h"
#include "profile/Lecture_disque.h"
#include "report/Ligne_commande.h"
#include "report/Rapport.h"
#include "report/Texte_utf8.h"

using namespace orvaline;

namespace {

// A temporary folder that TMPDIR names while the test runs: anything the report put there would show.
class Copie_privee : public ::testing::Test {
protected:
    void SetUp() override {
        dossier_ = std::filesystem::temp_directory_path() / ("orvaline_copie_" + std::to_string(std::random_device{}()));
        tmp_ = dossier_ / "tmp";
        std::filesystem::create_directories(tmp_);
        if (const char* t = std::getenv("TMPDIR")) ancien_ = t;
        ::setenv("TMPDIR", tmp_.c_str(), 1);
    }
    void TearDown() override {
        if (ancien_.empty()) ::unsetenv("TMPDIR");
        else ::setenv("TMPDIR", ancien_.c_str(), 1);
        std::error_code ec;
        std::filesystem::remove_all(dossier_, ec);
    }
    std::filesystem::path ecrire(const std::string& nom, const std::string& contenu) const {
        std::ofstream(dossier_ / nom, std::ios::binary) << contenu;
        return dossier_ / nom;
    }
    bool tmp_vide() const { return std::filesystem::is_empty(tmp_); }

    std::filesystem::path dossier_, tmp_;
    std::string ancien_;
};

const std::string BLOC = "NUM_PROFIL=1\r\nNUM_RAIE=1\r\nHT=5.0\tHD=1.0\t\r\nVALEUR_FORAGE=0\r\nFIN_PROFIL\r\n";

}  // namespace

TEST_F(Copie_privee, NothingLeftInTmpdirOnSuccessOrRefusal) {
    const auto grand = ecrire("grand.log", "NB_PROFIL=1\r\n" + BLOC);
    std::filesystem::resize_file(grand, TAILLE_MAX_FICHIER + 1);
    const struct {
        std::filesystem::path fichier;
        bool ok;
        const char* dans_message;
    } cas[] = {
        {ecrire("bon.log", "NB_PROFIL=1\r\n" + BLOC), true, ""},
        {ecrire("coupe.log", "NB_PROFIL=2\r\n" + BLOC + "NUM_PROFIL=2\r\nNUM_RAIE=1\r\n"), false, "ligne 7"},
        {ecrire("binaire.log", std::string("NB_PROFIL=1\r\n\0\x01", 15)), false, "ligne 2"},
        {grand, false, "10 Mo"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.fichier.filename().string());
        Rapport rapport;
        const Resultat r = construire_rapport(c.fichier, {}, rapport);
        EXPECT_EQ(r.ok(), c.ok) << r.message();
        EXPECT_NE(r.message().find(c.dans_message), std::string::npos) << r.message();
        EXPECT_TRUE(tmp_vide());
    }
}

#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
namespace {

// The report of chemin with the address space as it is now plus 4 MB, then the exit status.
[[noreturn]] void rapport_sous_limite(const std::string& chemin) {
    std::ifstream statm("/proc/self/statm");
    unsigned long pages = 0;
    statm >> pages;
    const rlim_t limite = static_cast<rlim_t>(pages) * 4096 + (4u << 20);
    const rlimit rl{limite, limite};
    ::setrlimit(RLIMIT_AS, &rl);
    std::string a0 = "orvaline", a1 = "--report", a2 = chemin;
    char* argv[] = {a0.data(), a1.data(), a2.data(), nullptr};
    std::ostringstream sortie;
    const int code = executer_rapport(analyser_arguments(3, argv), sortie, std::cerr, "/nonexistent/Config.cfg");
    std::cerr.flush();
    std::_Exit(code);
}

}  // namespace

// Under a memory limit the file's text cannot be held: one line, exit status 2, nothing left.
TEST_F(Copie_privee, AllocationFailureIsOneLineAndExitTwo) {
    // Nine lines of 1 MB remarks: a file the format accepts, of 9 MB.
    std::string contenu = "NB_PROFIL=1\r\nNUM_PROFIL=1\r\nNUM_RAIE=1\r\n";
    for (int i = 0; i < 9; ++i) contenu += "HT=" + std::to_string(9 - i) + ".0\tHD=1.0\t" + std::string(1 << 20, 'r') + "\r\n";
    contenu += "VALEUR_FORAGE=0\r\nFIN_PROFIL\r\n";
    const auto fichier = ecrire("lourd.log", contenu);
    contenu.clear();
    contenu.shrink_to_fit();
    const std::string chemin = fichier.string();

    EXPECT_EXIT(rapport_sous_limite(chemin), ::testing::ExitedWithCode(2),
                "^orvaline : [^\n]*mémoire insuffisante[^\n]*\n$");
    EXPECT_TRUE(tmp_vide());
}
#endif

namespace {

struct Sortie {
    int code;
    std::string out, err;
};

Sortie rapport_de(const std::string& chemin, const std::string& format = "json", const std::string& autre = {}) {
    std::vector<std::string> args = {"orvaline", "--report", chemin};
    if (!autre.empty()) args.push_back(autre);
    args.insert(args.end(), {"--format", format});
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::ostringstream out, err;
    const int code =
        executer_rapport(analyser_arguments(static_cast<int>(args.size()), argv.data()), out, err,
                         "/nonexistent/Config.cfg");
    return {code, out.str(), err.str()};
}

// The path swapped for a FIFO (nobody writing to it) just before the open, or just after it.
std::string a_remplacer;
void remplacer_par_fifo() {
    std::filesystem::remove(a_remplacer);
    ::mkfifo(a_remplacer.c_str(), 0600);
}
// Only the survey is swapped: the blast's settings file, read first, opens as it is.
int fifo_puis_ouvrir(const char* chemin, int drapeaux) {
    if (a_remplacer == chemin) remplacer_par_fifo();
    return ::open(chemin, drapeaux);
}
int ouvrir_puis_fifo(const char* chemin, int drapeaux) {
    const int fd = ::open(chemin, drapeaux);
    if (a_remplacer == chemin) remplacer_par_fifo();
    return fd;
}

}  // namespace

// Each refusal names its real cause; they all used to say "fichier introuvable".
TEST_F(Copie_privee, RefusalNamesItsCause) {
    const auto bon = ecrire("bon.log", "NB_PROFIL=1\r\n" + BLOC);
    std::filesystem::create_directory(dossier_ / "dossier.log");
    ASSERT_EQ(::mkfifo((dossier_ / "tube.log").c_str(), 0600), 0);
    std::filesystem::create_symlink("boucle2.log", dossier_ / "boucle1.log");
    std::filesystem::create_symlink("boucle1.log", dossier_ / "boucle2.log");
    std::filesystem::create_directory(dossier_ / "ferme");
    ecrire("ferme/dedans.log", "NB_PROFIL=1\r\n" + BLOC);
    std::filesystem::permissions(dossier_ / "ferme", std::filesystem::perms::none);
    // A socket at the path.
    const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un adresse{};
    adresse.sun_family = AF_UNIX;
    const std::string prise = (dossier_ / "prise.log").string();
    const bool avec_prise = prise.size() < sizeof adresse.sun_path;
    if (avec_prise) {
        prise.copy(adresse.sun_path, prise.size());
        ASSERT_EQ(::bind(s, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse), 0);
    }
    const struct {
        std::string chemin;
        const char* cause;
    } cas[] = {
        {(dossier_ / "absent.log").string(), "fichier introuvable"},
        {(dossier_ / "dossier.log").string(), "c'est un dossier"},
        {(dossier_ / "tube.log").string(), "c'est un tube (FIFO), pas un fichier ordinaire"},
        {"/dev/null", "c'est un périphérique, pas un fichier ordinaire"},
        {"/dev/zero", "c'est un périphérique, pas un fichier ordinaire"},
        {(dossier_ / "boucle1.log").string(), "boucle de liens symboliques"},
        {(dossier_ / "ferme/dedans.log").string(), "permission refusée"},
        {avec_prise ? prise : "", "c'est une socket, pas un fichier ordinaire"},
    };
    for (const auto& c : cas) {
        if (c.chemin.empty()) continue;
        // The superuser enters any folder.
        if (::geteuid() == 0 && c.chemin.find("ferme") != std::string::npos) continue;
        SCOPED_TRACE(c.chemin);
        const auto debut = std::chrono::steady_clock::now();
        const Sortie r = rapport_de(c.chemin);
        EXPECT_LT(std::chrono::steady_clock::now() - debut, std::chrono::seconds(2));
        EXPECT_EQ(r.code, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, "orvaline : " + c.chemin + " : Impossible d'ouvrir ce fichier : " + c.cause + ".\n");
    }
    ::close(s);
    std::filesystem::permissions(dossier_ / "ferme", std::filesystem::perms::owner_all);
    EXPECT_EQ(rapport_de(bon.string()).code, 0);
    EXPECT_TRUE(tmp_vide());
}

// The input replaced by a FIFO at the open: the open does not block (O_NONBLOCK) and the report
// ends at once naming the FIFO; it used to hang in the copy's open. Replaced just after the open,
// the report reads the file it opened, through that descriptor.
TEST_F(Copie_privee, FifoSwappedInAroundTheOpenNeverBlocks) {
    const std::string contenu = "NB_PROFIL=1\r\n" + BLOC;
    const auto p = ecrire("front.log", contenu);
    a_remplacer = p.string();
    ::alarm(20);  // a hang ends the test program rather than the whole run

    ouverture_entree() = fifo_puis_ouvrir;
    auto debut = std::chrono::steady_clock::now();
    Sortie r = rapport_de(p.string());
    ouverture_entree() = ouverture_entree_reelle;
    EXPECT_LT(std::chrono::steady_clock::now() - debut, std::chrono::seconds(2));
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("c'est un tube (FIFO)"), std::string::npos) << r.err;

    std::filesystem::remove(p);
    ecrire("front.log", contenu);
    ouverture_entree() = ouvrir_puis_fifo;
    debut = std::chrono::steady_clock::now();
    r = rapport_de(p.string());
    ouverture_entree() = ouverture_entree_reelle;
    EXPECT_LT(std::chrono::steady_clock::now() - debut, std::chrono::seconds(2));
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("\"nb_profil\": 1"), std::string::npos) << r.out;
    ::alarm(0);
    EXPECT_TRUE(tmp_vide());
}

// A cut file (the header says 4, one block remains) is reported, and the repair is told in the
// JSON and on the error output; the file itself is not touched.
TEST_F(Copie_privee, RepairedHeaderIsTold) {
    const std::string contenu = "NB_PROFIL=4\r\n" + BLOC;
    const auto p = ecrire("coupe.log", contenu);
    for (const char* format : {"json", "csv"}) {
        SCOPED_TRACE(format);
        const Sortie r = rapport_de(p.string(), format);
        EXPECT_EQ(r.code, 0) << r.err;
        const std::string texte = "l'en-tête annonçait 4 profils, le fichier en contient 1";
        EXPECT_EQ(r.err.rfind("orvaline : " + p.string() + " : avertissement : " + texte, 0), 0u) << r.err;
        if (std::string(format) == "json") {
            EXPECT_NE(r.out.find("\"nb_profil\": 1,\n  \"avertissements\": [\"" + texte), std::string::npos) << r.out;
        }
    }
    EXPECT_EQ(rapport_de(ecrire("entier.log", "NB_PROFIL=1\r\n" + BLOC).string()).err, "");
    std::ifstream f(p, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(f), {}), contenu);
}

// A cut file of exactly the largest size is reported whatever its line ends, as the window opens
// it: the header repaired in memory is never written, so the CR LF line ends such a rewrite would
// give an LF file do not count.
TEST_F(Copie_privee, FileOfTheLargestSizeReportedWhateverItsLineEnds) {
    for (const std::string fin : {"\n", "\r\n"}) {
        SCOPED_TRACE(fin.size() == 1 ? "LF" : "CR LF");
        std::string texte = "NB_PROFIL=2" + fin + "NUM_PROFIL=1" + fin + "NUM_RAIE=1" + fin + "HT=5.0\tHD=1.0\t" + fin +
                            "VALEUR_FORAGE=0" + fin + "FIN_PROFIL" + fin;
        texte += std::string(TAILLE_MAX_FICHIER - texte.size(), '\n');  // blank lines after the last block
        const auto p = ecrire("grand.log", texte);
        const Sortie r = rapport_de(p.string());
        EXPECT_EQ(r.code, 0) << r.err;
        EXPECT_NE(r.err.find("l'en-tête annonçait 2 profils, le fichier en contient 1"), std::string::npos) << r.err;
        EXPECT_NE(r.out.find("\"nb_profil\": 1,"), std::string::npos);
    }
}

// A file name that is no UTF-8 (a byte-order mark FF FE, "café" in Latin-1) is written as valid
// UTF-8, each stray byte as U+FFFD, in the JSON and in the summary's CSV alike; both used to write
// it raw.
TEST_F(Copie_privee, FileNameIsValidUtf8) {
    const auto p = ecrire("\xFF\xFE" "caf\xE9.log", "NB_PROFIL=1\r\n" + BLOC);
    const std::string nom = (dossier_ / "\xEF\xBF\xBD\xEF\xBF\xBD" "caf").string() + "\xEF\xBF\xBD.log";
    const struct {
        const char* format;
        std::string attendu;
    } formats[] = {
        {"json", "\"fichier\": \"" + nom + "\""},
        {"csv-resume", "\r\n" + nom + ",1,"},  // the first column of the profile's row
        {"csv", "\r\n" + nom + ",1,"},         // with several files, each point's row leads with it
    };
    const auto deuxieme = ecrire("b.log", "NB_PROFIL=1\r\n" + BLOC);
    for (const auto& f : formats) {
        SCOPED_TRACE(f.format);
        const Sortie r = rapport_de(p.string(), f.format, std::string_view(f.format) == "csv" ? deuxieme.string() : "");
        ASSERT_EQ(r.code, 0) << r.err;
        EXPECT_NE(r.out.find(f.attendu), std::string::npos) << r.out;
        EXPECT_EQ(utf8_valide(r.out), r.out);
    }

    const struct {
        std::string entree, sortie;
    } cas[] = {
        {"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80", "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80"},  // é € 😀 kept
        {"\x80x", "\xEF\xBF\xBDx"},                                    // a stray continuation byte
        {"\xC3", "\xEF\xBF\xBD"},                                      // cut at the end
        {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},                      // overlong "/"
        {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},      // a surrogate
        {"\xF4\x90\x80\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // past U+10FFFF
    };
    for (const auto& c : cas) EXPECT_EQ(utf8_valide(c.entree), c.sortie) << c.entree;
}
