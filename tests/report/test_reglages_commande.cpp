// SPDX-License-Identifier: GPL-3.0-or-later
// The blast's settings of --report and --print-pdf: the options over the settings file, a value or
// a file refused by the setting's name with nothing written, and the file never created.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "report/Ligne_commande.h"
#include "tests/support/Dossier_temporaire.h"

using namespace orvaline;

namespace {

using Dossier = essai::Dossier_temporaire;

// A vertical 89 mm hole 11 m deep, stemming 2.5 m, behind burdens 3, 2, 0.5 at 0, 4, 9 m.
const std::string TROU_89 =
    "NB_PROFIL=1\nNUM_PROFIL=1\nNUM_RAIE=1\nHT=10.0\tHD=5.0\nHT=6.0\tHD=6.0\nHT=1.0\tHD=7.5\n"
    "VALEUR_FORAGE=1\nNUM_TROU=1\nDISTANCE=3.0\nANGLE=0.0\nDIAMETRE=89.0\nPROFONDEUR=11.0\nBANQUETTE=2.5\n"
    "POURCENTAGE=20\nBANQUETTE_MESUREE=3.00\nBOURRAGE=2.50\nFIN_PROFIL\n";

struct Sortie {
    int code;
    std::string out, err;
};

// The report of the arguments, "Config.cfg" (and so "Reglages_tir.cfg") looked for in d.
Sortie lancer(const Dossier& d, std::vector<std::string> args) {
    args.insert(args.begin(), "orvaline");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    std::ostringstream out, err;
    const int code = executer_rapport(analyser_arguments(static_cast<int>(argv.size()), argv.data()), out, err,
                                      d.chemin() / "Config.cfg", 1);
    return {code, out.str(), err.str()};
}

bool contient(const std::string& s, const std::string& t) { return s.find(t) != std::string::npos; }

}  // namespace

TEST(Reglages_commande, OptionsOverrideTheFileWhichIsOnlyRead) {
    // m = 1200 pi 0.089^2 / 4 = 7.4654 kg/m; B_lim = sqrt(m) (K^2 F / (g L))^(1/2.6): 1.6556 with
    // L = 300, 1.3603 with L = 500.
    Dossier d;
    const auto log = d.ecrire("trou.log", TROU_89);

    // No settings file: the defaults, and the file is not created.
    Sortie s = lancer(d, {"--report", log.string()});
    ASSERT_EQ(s.code, 0) << s.err;
    EXPECT_TRUE(contient(s.out, "\"charge_lineaire\": 7.4654,")) << s.out;
    EXPECT_TRUE(contient(s.out, "\"banquette_limite\": 1.6556,")) << s.out;
    EXPECT_FALSE(std::filesystem::exists(d.chemin() / "Reglages_tir.cfg"));

    // The file's limit, then the option's over it; the file stays as it was.
    const std::string texte = "DENSITE = 1.2\nLIMITE_PROJECTION = 500\n";
    const auto cfg = d.ecrire("Reglages_tir.cfg", texte);
    s = lancer(d, {"--report", log.string()});
    ASSERT_EQ(s.code, 0) << s.err;
    EXPECT_TRUE(contient(s.out, "\"limite\": 500,")) << s.out;
    EXPECT_TRUE(contient(s.out, "\"banquette_limite\": 1.3603,")) << s.out;
    s = lancer(d, {"--report", log.string(), "--limite", "300", "--densite", "1.2"});
    ASSERT_EQ(s.code, 0) << s.err;
    EXPECT_TRUE(contient(s.out, "\"limite\": 300,")) << s.out;
    EXPECT_TRUE(contient(s.out, "\"banquette_limite\": 1.6556,")) << s.out;
    EXPECT_EQ(Dossier::lire(cfg), texte);

    // A setting the file refuses is no refusal when an option gives it; the file's others stand.
    d.ecrire("Reglages_tir.cfg", "MARGE_BOUCHON = 0.25\nLIMITE_PROJECTION = -3\n");
    s = lancer(d, {"--report", log.string(), "--limite", "300"});
    ASSERT_EQ(s.code, 0) << s.err;
    EXPECT_TRUE(contient(s.out, "\"marge_bouchon\": 0.25}")) << s.out;
}

TEST(Reglages_commande, ABadValueOrFileIsRefusedByNameAndNothingIsWritten) {
    struct Cas {
        std::string fichier;            // the settings file's text ("" for none)
        std::vector<std::string> options;
        std::vector<std::string> cites;  // what the refusal names (a refused value also says that nothing is written)
    };
    const Cas cas[] = {
        {"", {"--densite", "0"}, {"--densite", "DENSITE", "« 0 »", "rien n'est écrit"}},
        {"", {"--constante-k", "1,5"}, {"--constante-k", "CONSTANTE_K", "rien n'est écrit"}},
        {"", {"--facteur-securite", "nan"}, {"--facteur-securite", "FACTEUR_SECURITE", "rien n'est écrit"}},
        {"", {"--limite", "-300"}, {"--limite", "LIMITE_PROJECTION", "rien n'est écrit"}},
        {"", {"--marge-bouchon", "-0.1"}, {"--marge-bouchon", "MARGE_BOUCHON", ">= 0", "rien n'est écrit"}},
        {"", {"--limite", "abc"}, {"--limite", "« abc »", "rien n'est écrit"}},
        {"", {"--densite"}, {"--densite attend une valeur"}},
        {"", {"--limite", "300", "--limite", "400"}, {"--limite est donnée deux fois"}},
        // The file: a refused value (not replaced by an option) and a line that is no setting.
        {"DENSITE = 1.2\nLIMITE_PROJECTION = 0\n", {}, {"Reglages_tir.cfg", "LIMITE_PROJECTION (ligne 2)", "--limite", "rien n'est écrit"}},
        {"DENSITE = 1.2\nLIMITE_PROJECTION = 0\n", {"--densite", "1.3"}, {"LIMITE_PROJECTION (ligne 2)", "rien n'est écrit"}},
        {"DENSITE = 1.2\nportee\n", {"--limite", "300"}, {"Reglages_tir.cfg", "ligne 2", "rien n'est écrit"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.options.empty() ? c.fichier : c.options[0] + " " + c.fichier);
        Dossier d;
        const auto log = d.ecrire("trou.log", TROU_89);
        if (!c.fichier.empty()) d.ecrire("Reglages_tir.cfg", c.fichier);
        std::vector<std::string> args = {"--report", log.string(), "--output", (d.chemin() / "sortie.json").string()};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const Sortie s = lancer(d, args);
        EXPECT_EQ(s.code, 2);
        EXPECT_EQ(s.out, "");
        for (const std::string& cite : c.cites) EXPECT_TRUE(contient(s.err, cite)) << s.err;
        EXPECT_FALSE(std::filesystem::exists(d.chemin() / "sortie.json"));
        EXPECT_EQ(Dossier::lire(log), TROU_89);
        if (c.fichier.empty()) EXPECT_FALSE(std::filesystem::exists(d.chemin() / "Reglages_tir.cfg"));
        else EXPECT_EQ(Dossier::lire(d.chemin() / "Reglages_tir.cfg"), c.fichier);
    }
}

TEST(Reglages_commande, PrintPdfTakesTheOptionsAmongItsFiles) {
    const auto analyser = [](std::vector<std::string> args) {
        args.insert(args.begin(), "orvaline");
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        return analyser_arguments(static_cast<int>(argv.size()), argv.data());
    };
    Commande c = analyser({"--print-pdf", "x.pdf", "a.log", "--densite", "1.3", "b.log", "--", "--limite"});
    ASSERT_FALSE(c.refuse()) << c.erreur;
    EXPECT_EQ(c.fichiers, (std::vector<std::string>{"a.log", "b.log", "--limite"}));
    EXPECT_EQ(c.reglages, (std::vector<std::pair<std::string, std::string>>{{"DENSITE", "1.3"}}));

    c = analyser({"--print-pdf", "x.pdf", "a.log", "--marge-bouchon", "x"});
    EXPECT_TRUE(c.refuse());
    EXPECT_TRUE(contient(c.erreur, "--marge-bouchon")) << c.erreur;
    c = analyser({"--print-pdf", "x.pdf", "--densite", "1.3"});
    EXPECT_TRUE(c.refuse());  // no file left to print

    // The help lists the five options.
    Dossier d;
    const Sortie s = lancer(d, {"--help"});
    for (const char* o : {"--densite X", "--constante-k X", "--facteur-securite X", "--limite X", "--marge-bouchon X",
                          "portee_illimitee"})
        EXPECT_TRUE(contient(s.out, o)) << o;
}
