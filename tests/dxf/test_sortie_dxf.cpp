// SPDX-License-Identifier: GPL-3.0-or-later
// "--dxf OUT.dxf FILE.log": the output rules of the report's --output: only a regular file that is
// no survey is replaced, at once; never the input, a folder or another survey.
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "dxf/Export_dxf.h"
#include "report/Arguments.h"
#include "tests/support/Dossier_temporaire.h"
#include "tests/support/Texte_profil.h"

using namespace orvaline;
using namespace orvaline::essai;
namespace fs = std::filesystem;

namespace {

struct Sortie {
    int code;
    std::string err;
};

Sortie lancer(std::vector<std::string> args, const fs::path& config) {
    args.insert(args.begin(), "orvaline");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    const Commande c = analyser_arguments(static_cast<int>(argv.size()), argv.data());
    std::ostringstream err;
    const int code = executer_dxf(c, err, config);
    return {code, err.str()};
}

class Sortie_dxf : public Essai_dossier {
protected:
    void SetUp() override { releve = ecrire("releve.log", texte_releve); }
    Sortie dxf(const fs::path& sortie) { return lancer({"--dxf", sortie.string(), releve.string()}, chemin("absent.cfg")); }

    const std::string texte_releve = fichier({bloc(1, "10.0 20.0;0.0 19.0", Forage_texte{}.texte())});
    fs::path releve;
};

TEST_F(Sortie_dxf, NewAndExistingRegularFilesGetTheDrawing) {
    for (const char* avant : {"", "ancien dessin"}) {
        const fs::path sortie = chemin("dessin.dxf");
        fs::remove(sortie);
        if (*avant) ecrire("dessin.dxf", avant);
        const Sortie s = dxf(sortie);
        EXPECT_EQ(s.code, 0) << s.err;
        EXPECT_EQ(s.err, "");
        const std::string texte = contenu_de(sortie);
        EXPECT_NE(texte.find("  0\nSECTION\n  2\nHEADER\n"), std::string::npos) << texte.substr(0, 60);
        EXPECT_TRUE(texte.ends_with("  0\nEOF\n"));
        EXPECT_EQ(contenu_de(releve), texte_releve);
    }
    // Nothing left beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(dossier.chemin()), fs::directory_iterator()), 2);
}

TEST_F(Sortie_dxf, RefusedOutputsAreLeftAsTheyWere) {
    fs::create_directory(chemin("dossier.dxf"));
    const fs::path autre_releve = ecrire("autre.log", texte_releve);
    fs::create_symlink(releve, chemin("lien.dxf"));
    struct Cas {
        fs::path sortie;
        const char* raison;
    };
    const Cas cas[] = {
        {releve, "la sortie ne peut pas être le fichier de profils lu"},
        {chemin("lien.dxf"), "la sortie ne peut pas être le fichier de profils lu"},
        {chemin("dossier.dxf"), "la sortie est un dossier"},
        {autre_releve, "le fichier existant est un fichier de profils"},
    };
    for (const Cas& c : cas) {
        const Sortie s = dxf(c.sortie);
        EXPECT_EQ(s.code, 2) << c.sortie;
        EXPECT_NE(s.err.find(c.raison), std::string::npos) << s.err;
    }
    EXPECT_EQ(contenu_de(releve), texte_releve);
    EXPECT_EQ(contenu_de(autre_releve), texte_releve);
    EXPECT_TRUE(fs::is_empty(chemin("dossier.dxf")));
}

TEST_F(Sortie_dxf, RefusedSurveyAndWrongArgumentsWriteNothing) {
    ecrire("casse.log", "PAS_UN_RELEVE\r\n");
    const Sortie refuse = lancer({"--dxf", chemin("x.dxf").string(), chemin("casse.log").string()}, chemin("a.cfg"));
    EXPECT_EQ(refuse.code, 2);
    EXPECT_NE(refuse.err.find("casse.log : "), std::string::npos) << refuse.err;
    const Sortie deux = lancer({"--dxf", chemin("x.dxf").string(), releve.string(), releve.string()}, chemin("a.cfg"));
    EXPECT_EQ(deux.code, 2);
    EXPECT_NE(deux.err.find("usage : orvaline --dxf SORTIE.dxf FICHIER.log"), std::string::npos) << deux.err;
    EXPECT_FALSE(fs::exists(chemin("x.dxf")));
}

// The decks follow the blast's settings as the report's do: the file beside "Config.cfg" (only
// read), the options over it. The fixture's one charged point, at 10 m, has a burden of 4 m:
// thick under the 300 m limit (B_lim 1.66 m), thin under a limit of 10 m (B_lim 6.12 m), which
// gives a deck from 9.5 to 10.5 m. A refused file writes nothing unless an option replaces it.
TEST_F(Sortie_dxf, DecksFollowTheSettingsFileAndTheOptions) {
    const fs::path sortie = chemin("dessin.dxf");
    const fs::path config = chemin("Config.cfg");
    const auto bouchon = [&] { return contenu_de(sortie).find("  8\nBOUCHON\n") != std::string::npos; };
    const auto lancer_avec = [&](std::vector<std::string> options) {
        std::vector<std::string> args{"--dxf", sortie.string(), releve.string()};
        args.insert(args.end(), options.begin(), options.end());
        return lancer(args, config);
    };
    ASSERT_EQ(lancer_avec({}).code, 0);
    EXPECT_FALSE(bouchon());
    ASSERT_EQ(lancer_avec({"--limite", "10"}).code, 0);
    EXPECT_TRUE(bouchon());
    ecrire("Reglages_tir.cfg", "LIMITE_PROJECTION = 10\n");
    fs::remove(sortie);
    ASSERT_EQ(lancer_avec({}).code, 0);
    EXPECT_TRUE(bouchon());

    ecrire("Reglages_tir.cfg", "LIMITE_PROJECTION = 0\n");
    fs::remove(sortie);
    const Sortie refus = lancer_avec({});
    EXPECT_EQ(refus.code, 2);
    EXPECT_NE(refus.err.find("LIMITE_PROJECTION"), std::string::npos) << refus.err;
    EXPECT_FALSE(fs::exists(sortie));
    ASSERT_EQ(lancer_avec({"--limite", "300"}).code, 0);
    EXPECT_FALSE(bouchon());
    EXPECT_EQ(contenu_de(chemin("Reglages_tir.cfg")), "LIMITE_PROJECTION = 0\n");
}

}  // namespace
