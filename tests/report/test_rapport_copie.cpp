// The report's private copy of the file it reads: gone on every way out, errors included, and
// an allocation failure is one line of error with exit status 2.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <string>

#include "Index_fichier.h"
#include "Ligne_commande.h"
#include "Rapport.h"

using namespace orvaline;

namespace {

// A temporary folder that TMPDIR names while the test runs, so the report's copy is made in it.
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

TEST_F(Copie_privee, RemovedOnSuccessAndOnEveryRefusal) {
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
        EXPECT_EQ(r.ok(), c.ok) << r.message;
        EXPECT_NE(r.message.find(c.dans_message), std::string::npos) << r.message;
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
    const int code = executer_ligne_commande(3, argv, sortie, std::cerr, "/nonexistent/Config.cfg");
    std::cerr.flush();
    std::_Exit(code);
}

}  // namespace

// Under a memory limit the file's text cannot be held: one line, exit status 2, no copy left.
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
