// SPDX-License-Identifier: GPL-3.0-or-later
// The headless report: its figures, its JSON and CSV, its errors, and the file it reads left as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <random>
#include <sstream>
#include <utility>
#include <vector>

#include "tests/support/Dossier_temporaire.h"
#include "report/Ecriture_rapport.h"
#include "report/Ligne_commande.h"
#include "report/Rapport.h"
#include "tests/support/Texte_profil.h"

using namespace orvaline;

namespace {

// Runs the report inside the test process and compares its text and figures with values worked out
// by hand. lancer takes the command-line path, from analyser_arguments to executer_rapport, and
// returns the status with both output streams. Other tests call construire_rapport to fill a
// Rapport, then inspect it or format it with rapport_json or rapport_csv. Surveys come from the
// data and sample folders or are written to a temporary folder, and several tests read them again
// to prove that a report leaves its input alone.
const std::string DEUX_PROFILS = std::string(TEST_DATA_DIR) + "/rapport_deux_profils.log";

std::string lire(const std::filesystem::path& p) { return essai::Dossier_temporaire::lire(p); }

using Dossier = essai::Dossier_temporaire;

struct Sortie {
    int code;
    std::string out, err;
};

Sortie lancer(std::vector<std::string> args) {
    // The name is inserted before the pointers are taken, since an insertion would move the
    // strings. args is a copy owned by this function, so the pointers stay valid until the run has
    // ended.
    args.insert(args.begin(), "orvaline");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    std::ostringstream out, err;
    const int code = executer_rapport(analyser_arguments(static_cast<int>(argv.size()), argv.data()), out, err);
    return {code, out.str(), err.str()};
}

}  // namespace

TEST(Rapport, JsonOfTwoProfiles) {
    // Profile 1: vertical hole 3 m behind the crest, 11 m deep under a 10 m face, so every point is
    // above its bottom: b = 8 - HD (3, 2, 0.5), position = depth (0, 4, 9), mean 5.5 / 3,
    // surface (3 + 2) * 4 / 2 + (2 + 0.5) * 5 / 2 = 16.25; tolerance 2.5 +- 20 % = [2, 3] inclusive.
    // Profile 2 has no drilling values: no burden figures.
    // Proposal for profile 1: the face recedes 2.5 m down to its toe, so no hole keeps the three
    // burdens in [2, 3] (the middle point is always 1.5 c + 5 s >= 1.5 m more than the toe); none
    // too small leaves crest and middle above the band, and the toe at most 3.0 at any angle: the
    // current angle 0 with D = 2.5 + 3 = 5.5 (burdens 5.5, 4.5, 3), depth (1 + 10) / 1 = 11.
    // Loading with the default settings (rho 1.2, K 20, F 2, L 300, margin 0.5): m = 1200 pi
    // 0.102^2 / 4 = 9.8055 kg/m over the column 2.5..11 (83.3471 kg); B_lim = sqrt(m) (800 /
    // (9.81 * 300))^(1/2.6) = 1.8974, so only the toe (b 0.5 at 9) is thin: one deck 8.5..9.5, 7.5 m
    // of charge (73.5415 kg). Clearances 81.55 (sqrt(m) / b)^2.6: 261.6109 at 4 (b 2), 9616.3858 at
    // the toe, cratering over S = 2.5: 146.4502, no ejection from a vertical hole. With the deck the
    // hole throws 261.6 m, within 300.
    const Sortie s = lancer({"--report", DEUX_PROFILS});
    ASSERT_EQ(s.code, 0) << s.err;
    EXPECT_EQ(s.err, "");
    // The path is inserted as it stands, without JSON escaping, so TEST_DATA_DIR must hold no
    // quote or backslash for this comparison to work.
    const std::string attendu =
        "{\n"
        "  \"fichier\": \"" + DEUX_PROFILS + "\",\n"
        "  \"nb_profil\": 2,\n"
        "  \"avertissements\": [],\n"
        "  \"reglages_tir\": {\"densite\": 1.2, \"constante_k\": 20, \"facteur_securite\": 2, \"limite\": 300, "
        "\"marge_bouchon\": 0.5},\n"
        "  \"profils\": [\n"
        "    {\n"
        "      \"num_profil\": 1,\n"
        "      \"nb_points\": 3,\n"
        "      \"plusieurs_raies\": false,\n"
        "      \"avec_forage\": true,\n"
        "      \"num_trou\": 1,\n"
        "      \"distance\": 3,\n"
        "      \"angle\": 0,\n"
        "      \"diametre\": 102,\n"
        "      \"profondeur\": 11,\n"
        "      \"banquette\": 2.5,\n"
        "      \"pourcentage\": 20,\n"
        "      \"banquette_mesuree\": 3,\n"
        "      \"bourrage\": 2.5,\n"
        "      \"hauteur_front\": 10,\n"
        "      \"profondeur_verticale\": 11,\n"
        "      \"surprofondeur\": 1,\n"
        "      \"banquette_min\": 0.5,\n"
        "      \"position_min\": 9,\n"
        "      \"indice_min\": 2,\n"
        "      \"banquette_max\": 3,\n"
        "      \"position_max\": 0,\n"
        "      \"indice_max\": 0,\n"
        "      \"banquette_moyenne\": 1.8333,\n"
        "      \"banquette_pied\": 0.5,\n"
        "      \"surface_profil\": 16.25,\n"
        "      \"proposition\": {\"trou_actuel\": false, \"dans_tolerance\": false, \"distance\": 5.5, "
        "\"angle\": 0, \"profondeur\": 11, \"banquette_min\": 3, \"banquette_max\": 5.5, \"nb_points\": 3, "
        "\"trop_faibles\": 0, \"trop_fortes\": 2, \"hors_tolerance\": 2, \"hors_tolerance_actuel\": 1},\n"
        "      \"sans_proposition\": null,\n"
        "      \"chargement\": {\"charge_lineaire\": 9.8055, \"colonne_debut\": 2.5, \"colonne_fin\": 11, "
        "\"longueur_colonne\": 8.5, \"masse\": 83.3471, \"masse_bouchons\": 73.5415, \"longueur_bouchons\": 1, "
        "\"bouchons\": [{\"debut\": 8.5, \"fin\": 9.5}], \"banquette_limite\": 1.8974, "
        "\"portee_cratere\": 146.4502, \"portee_ejection\": 0, \"portee\": 261.6109, \"portee_illimitee\": false, "
        "\"cause\": \"eclatement_front\", \"portee_sans_bouchons\": 9616.3858, "
        "\"portee_sans_bouchons_illimitee\": false, \"cause_sans_bouchons\": \"eclatement_front\", "
        "\"dans_limite\": true},\n"
        "      \"points\": [\n"
        "        {\"ht\": 10, \"hd\": 5, \"remarque\": \"crete\", \"profondeur_verticale\": 0, \"position\": 0, \"banquette\": 3, \"hors_tolerance\": false},\n"
        "        {\"ht\": 6, \"hd\": 6, \"remarque\": \"\", \"profondeur_verticale\": 4, \"position\": 4, \"banquette\": 2, \"hors_tolerance\": false},\n"
        "        {\"ht\": 1, \"hd\": 7.5, \"remarque\": \"pied\", \"profondeur_verticale\": 9, \"position\": 9, \"banquette\": 0.5, \"hors_tolerance\": true}\n"
        "      ]\n"
        "    },\n"
        "    {\n"
        "      \"num_profil\": 2,\n"
        "      \"nb_points\": 2,\n"
        "      \"plusieurs_raies\": false,\n"
        "      \"avec_forage\": false,\n"
        "      \"num_trou\": null,\n"
        "      \"distance\": 0,\n"
        "      \"angle\": null,\n"
        "      \"diametre\": null,\n"
        "      \"profondeur\": null,\n"
        "      \"banquette\": null,\n"
        "      \"pourcentage\": null,\n"
        "      \"banquette_mesuree\": null,\n"
        "      \"bourrage\": null,\n"
        "      \"hauteur_front\": 8,\n"
        "      \"profondeur_verticale\": null,\n"
        "      \"surprofondeur\": null,\n"
        "      \"banquette_min\": null,\n"
        "      \"position_min\": null,\n"
        "      \"indice_min\": null,\n"
        "      \"banquette_max\": null,\n"
        "      \"position_max\": null,\n"
        "      \"indice_max\": null,\n"
        "      \"banquette_moyenne\": null,\n"
        "      \"banquette_pied\": null,\n"
        "      \"surface_profil\": null,\n"
        "      \"proposition\": null,\n"
        "      \"sans_proposition\": \"profil sans valeurs de forage\",\n"
        "      \"chargement\": null,\n"
        "      \"points\": [\n"
        "        {\"ht\": 8, \"hd\": 4, \"remarque\": \"\"},\n"
        "        {\"ht\": 0, \"hd\": 5, \"remarque\": \"\"}\n"
        "      ]\n"
        "    }\n"
        "  ],\n"
        "  \"resume\": {\n"
        "    \"profils\": [\n"
        "      {\"num_profil\": 1, \"num_trou\": 1, \"avec_forage\": true, \"banquette_sommet\": 3, \"banquette_min\": 0.5, \"position_min\": 9, \"banquette_max\": 3, \"position_max\": 0, \"banquette_moyenne\": 1.8333, \"banquette_pied\": 0.5, \"surprofondeur\": 1, \"hauteur_front\": 10, \"surface_profil\": 16.25, \"nb_points\": 3, \"nb_hors_tolerance\": 1, "
        "\"proposition_distance\": 5.5, \"proposition_angle\": 0, \"proposition_profondeur\": 11, "
        "\"proposition_banquette_min\": 3, \"proposition_banquette_max\": 5.5, \"proposition_hors_tolerance\": 2, "
        "\"sans_proposition\": null, \"masse_bouchons\": 73.5415, \"nb_bouchons\": 1, \"portee\": 261.6109, "
        "\"portee_illimitee\": false, \"cause\": \"eclatement_front\", \"dans_limite\": true},\n"
        "      {\"num_profil\": 2, \"num_trou\": null, \"avec_forage\": false, \"banquette_sommet\": null, \"banquette_min\": null, \"position_min\": null, \"banquette_max\": null, \"position_max\": null, \"banquette_moyenne\": null, \"banquette_pied\": null, \"surprofondeur\": null, \"hauteur_front\": 8, \"surface_profil\": null, \"nb_points\": 2, \"nb_hors_tolerance\": 0, "
        "\"proposition_distance\": null, \"proposition_angle\": null, \"proposition_profondeur\": null, "
        "\"proposition_banquette_min\": null, \"proposition_banquette_max\": null, "
        "\"proposition_hors_tolerance\": null, \"sans_proposition\": \"profil sans valeurs de forage\", "
        "\"masse_bouchons\": null, \"nb_bouchons\": null, \"portee\": null, \"portee_illimitee\": null, "
        "\"cause\": null, \"dans_limite\": null}\n"
        "    ],\n"
        "    \"nb_profil\": 2,\n"
        "    \"nb_points\": 5,\n"
        "    \"nb_hors_tolerance\": 1,\n"
        "    \"nb_sans_forage\": 1,\n"
        "    \"surface_totale\": 16.25,\n"
        "    \"pire_profil\": 1,\n"
        "    \"masse_explosif\": 73.5415,\n"
        "    \"profil_plus_grande_portee\": 1\n"
        "  }\n"
        "}\n";
    // Equality of the whole text also fixes the order of the keys, the spacing and the use of
    // null, so a field added to the report has to be added above. In the summary, profile 2 counts
    // for its 2 points (3 + 2 = 5) but adds nothing to the surface or the explosive mass. The
    // proposal wins with two points out of tolerance against one: its 5.5 and 4.5 are too large,
    // whereas the current hole's 0.5 is too small.
    EXPECT_EQ(s.out, attendu);
}

TEST(Rapport, FileLeftAsItWasWhenTheReaderWouldRepairIt) {
    // Header says 3 for 2 blocks; profile 2 has the older drilling block without BOURRAGE and an
    // angle above the limit.
    const std::string contenu =
        "NB_PROFIL=3\n"
        "NUM_PROFIL=1\nNUM_RAIE=1\nHT=10.0\tHD=5.0\nHT=0.0\tHD=6.0\nVALEUR_FORAGE=0\nFIN_PROFIL\n"
        "NUM_PROFIL=2\nNUM_RAIE=1\nHT=10.0\tHD=5.0\tnote\nHT=0.0\tHD=6.0\n"
        "VALEUR_FORAGE=1\nNUM_TROU=4\nDISTANCE=3.0\nANGLE=55.0\nDIAMETRE=90.0\nPROFONDEUR=0.0\n"
        "BANQUETTE=3.0\nPOURCENTAGE=10\nBANQUETTE_MESUREE=3.00\nFIN_PROFIL\n";
    Dossier d;
    const auto chemin = d.ecrire("front.log", contenu);
    // The time is compared as well as the bytes, because a rewrite with identical content would
    // pass the first check alone.
    const auto avant = std::filesystem::last_write_time(chemin);

    Rapport r;
    // The settings path names a file that does not exist: the report has to fall back on its
    // default stemming without creating that file, which the folder count below confirms.
    ASSERT_TRUE(construire_rapport(chemin, d.chemin() / "absent.cfg", r).ok());
    EXPECT_EQ(lire(chemin), contenu);
    EXPECT_EQ(std::filesystem::last_write_time(chemin), avant);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(d.chemin()), {}), 1);  // no texte.tmp, no Config.cfg

    // The blocks found decide the count, not the 3 in the header. The assertion stops the test
    // here, as profils[1] would otherwise be read out of range.
    ASSERT_EQ(r.nb_profil, 2);
    const Profil_rapport& p = r.profils[1];
    EXPECT_FLOAT_EQ(p.forage.bourrage, 0.5f);  // the fresh default stemming
    // The file says 55; the report holds the angle at the limit of 50 while the file keeps its own
    // value.
    EXPECT_FLOAT_EQ(p.forage.angle, 50.0f);
    // Depth 0: the bottom is at the top of the face, no point lies above it.
    EXPECT_TRUE(p.avec_banquettes);
    // The two flags differ on purpose: burdens exist for the points, but the extremes are taken
    // over points above the bottom of the hole, and here there are none. The JSON must then give
    // null and not a number that looks measured.
    EXPECT_FALSE(p.avec_extremes);
    const std::string json = rapport_json(r);
    EXPECT_NE(json.find("\"banquette_min\": null,\n      \"position_min\": null,\n      \"indice_min\": null,\n"
                        "      \"banquette_max\": null"),
              std::string::npos);

    // The stemming height comes from the given settings file when there is one.
    const auto cfg = d.ecrire("Config.cfg", "BOURAGE_DEFAUT = 1.25");
    // The same Rapport is filled a second time. Finding 1.25 at index 1 shows that the earlier
    // profiles were replaced: had the new ones been appended, index 1 would still hold 0.5.
    ASSERT_TRUE(construire_rapport(chemin, cfg, r).ok());
    EXPECT_FLOAT_EQ(r.profils[1].forage.bourrage, 1.25f);
    EXPECT_EQ(lire(cfg), "BOURAGE_DEFAUT = 1.25");
}

TEST(Rapport, SamplesAreReportedAndLeftUnchanged) {
    const std::filesystem::path echantillons = std::filesystem::path(TEST_DATA_DIR) / ".." / ".." / "samples";
    for (const char* nom : {"front.log", "ancien_forage.log", "trois_raies.log"}) {
        SCOPED_TRACE(nom);
        const auto chemin = echantillons / nom;
        // GTEST_SKIP returns from the test, so a missing sample also leaves out the samples that
        // follow it in the list.
        if (!std::filesystem::exists(chemin)) GTEST_SKIP() << "sample missing";
        const std::string avant = lire(chemin);
        const Sortie s = lancer({"--report", chemin.string()});
        EXPECT_EQ(s.code, 0) << s.err;
        EXPECT_NE(s.out.find("\"profils\": ["), std::string::npos);
        EXPECT_EQ(lire(chemin), avant);
    }
}

TEST(Rapport, CsvRowsPerPoint) {
    Rapport r;
    ASSERT_TRUE(construire_rapport(DEUX_PROFILS, {}, r).ok());
    // Changed in memory after the read, to put a comma and quotes in a remark. The CSV field must
    // then be enclosed in quotes with the inner ones doubled: a,"b" becomes "a,""b""".
    r.profils[0].points[1].remarque = "a,\"b\"";
    // Rows end in CR LF, the last one included. Profile 2 has no drilling values, so its hole
    // number and last four columns are empty, but the commas remain and the row still has ten
    // fields like the header.
    EXPECT_EQ(rapport_csv(r),
              "num_profil,num_trou,indice,ht,hd,remarque,profondeur_verticale,position,banquette,hors_tolerance\r\n"
              "1,1,0,10,5,crete,0,0,3,false\r\n"
              "1,1,1,6,6,\"a,\"\"b\"\"\",4,4,2,false\r\n"
              "1,1,2,1,7.5,pied,9,9,0.5,true\r\n"
              "2,,0,8,4,,,,,\r\n"
              "2,,1,0,5,,,,,\r\n");
}

TEST(Rapport, NumbersRoundedToATenthOfAMillimetre) {
    // At most four decimals are kept and trailing zeros dropped: 2.91549 gives 2.9155 and 3.0
    // gives 3. Large values are written without an exponent. JSON has no form for infinity or NaN,
    // so both become null, which keeps the output readable by a parser.
    const std::pair<double, const char*> cas[] = {
        {2.2999985, "2.3"},      // a burden of 2.30 computed in binary
        {1.0999994, "1.1"},      // a depth of 1.1
        {16.25, "16.25"},
        {3.0, "3"},
        {1.8333333, "1.8333"},
        {2.91549, "2.9155"},     // rounded, not cut
        {-1.5, "-1.5"},
        {-0.00004, "0"},         // rounds to zero: no sign
        {65536.0, "65536"},
        {123456.789, "123456.789"},
        {std::numeric_limits<double>::infinity(), "null"},
        {std::numeric_limits<double>::quiet_NaN(), "null"},
    };
    for (const auto& [v, texte] : cas) EXPECT_EQ(nombre_json(v), texte) << v;
}

TEST(Rapport, FiguresOnTheFilesDecimals) {
    // Vertical hole 3 m behind the crest: point 1 lies 10 - 8.9 = 1.1 m down, its burden is
    // 5.0 - 5.7 + 3.0 = 2.3, on the high bound 2.0 * 1.15 = 2.3 (within); point 0 (3) is above it.
    // Mean (3 + 2.3) / 2 = 2.65; surface (3 + 2.3) * 1.1 / 2 = 2.915.
    Dossier d;
    // The values are given as text so that the file holds exactly these decimals. Numbers such as
    // 2.3 have no exact binary form, which is what this test is about.
    const essai::Forage_texte forage{.diametre = "89.5", .profondeur = "12.3", .banquette = "2.0", .pourcentage = "15",
                                     .banquette_mesuree = "2.70", .bourrage = "2.10"};
    const auto chemin = d.ecrire("front.log", essai::fichier({essai::bloc(1, "10.0 5.0;8.9 5.7", forage.texte())}));
    const Sortie csv = lancer({"--report", chemin.string(), "--format", "csv"});
    ASSERT_EQ(csv.code, 0) << csv.err;
    // Point 1 must read false although its burden sits on the bound: 5.0 - 5.7 + 3.0 in binary can
    // land slightly beside 2.3, so a comparison without regard for rounding could flag it. Point
    // 0, at 3, is truly outside and reads true.
    EXPECT_EQ(csv.out,
              "num_profil,num_trou,indice,ht,hd,remarque,profondeur_verticale,position,banquette,hors_tolerance\r\n"
              "1,1,0,10,5,,0,0,3,true\r\n"
              "1,1,1,8.9,5.7,,1.1,1.1,2.3,false\r\n");
    const Sortie json = lancer({"--report", chemin.string()});
    ASSERT_EQ(json.code, 0) << json.err;
    // The comma closing each pattern matters: without it "2.3" would also match 2.3001. The excess
    // depth is 12.3 - 10 = 2.3, so the face counts from its top at HT 10 down to HT 0, not to the
    // lowest point at 8.9.
    for (const char* champ : {"\"diametre\": 89.5,", "\"profondeur\": 12.3,", "\"surprofondeur\": 2.3,",
                              "\"banquette_min\": 2.3,", "\"position_min\": 1.1,", "\"banquette_moyenne\": 2.65,",
                              "\"surface_profil\": 2.915,", "\"bourrage\": 2.1,"})
        EXPECT_NE(json.out.find(champ), std::string::npos) << champ;
}

TEST(LigneCommande, ErrorsAreOneLineWithStatusTwo) {
    Dossier d;
    const auto pas_profils = d.ecrire("notes.log", "bonjour\n");
    // Besides missing or repeated options, the list has a survey given as its own --output, which
    // must be refused because writing the report there would destroy the survey. The last case
    // names an output in a folder that does not exist, so the failure comes from writing and not
    // from the arguments.
    const std::vector<std::vector<std::string>> cas = {
        {},
        {"--report"},
        {"--report", (d.chemin() / "absent.log").string()},
        {"--report", pas_profils.string()},
        {"--report", DEUX_PROFILS, "--format", "xml"},
        {"--report", DEUX_PROFILS, "--format"},
        {"--report", DEUX_PROFILS, "--report", DEUX_PROFILS},
        {"--report", DEUX_PROFILS, "--output", DEUX_PROFILS},
        {"--report", DEUX_PROFILS, "--output", (d.chemin() / "absent" / "r.json").string()},
    };
    for (const auto& args : cas) {
        const Sortie s = lancer(args);
        SCOPED_TRACE(s.err);
        EXPECT_EQ(s.code, 2);
        EXPECT_EQ(s.out, "");
        // Needed before the next check: on an empty string size() - 1 wraps around to npos, which
        // is also what find returns, so a silent failure would pass as one line.
        ASSERT_FALSE(s.err.empty());
        // The first line end is the last character, hence exactly one line: unlike an unknown
        // option, these errors are not followed by the usage.
        EXPECT_EQ(s.err.find('\n'), s.err.size() - 1);
        EXPECT_EQ(s.err.rfind("orvaline : ", 0), 0u);
    }
    EXPECT_EQ(lire(pas_profils), "bonjour\n");
}

TEST(LigneCommande, HelpOutputAndRecognition) {
    for (const char* h : {"--help", "-h"}) {
        const Sortie s = lancer({h});
        EXPECT_EQ(s.code, 0);
        EXPECT_NE(s.out.find("--format json|csv"), std::string::npos);
        EXPECT_NE(s.out.find("--output"), std::string::npos);
        // The help states the same precision that the number formatting test expects, so the two
        // have to change together.
        EXPECT_NE(s.out.find("4 décimales"), std::string::npos);
    }
    Dossier d;
    const auto sortie = d.chemin() / "r.csv";
    const Sortie s = lancer({"--report", DEUX_PROFILS, "--format", "csv", "--output", sortie.string()});
    EXPECT_EQ(s.code, 0) << s.err;
    // With --output the report goes to the file and standard output stays empty; the file must
    // begin with the CSV header.
    EXPECT_EQ(s.out, "");
    EXPECT_EQ(lire(sortie).rfind("num_profil,", 0), 0u);

    // argv takes pointers to writable characters, which string literals do not give, hence the
    // named strings that outlive both arrays.
    std::string a0 = "orvaline", a1 = "--report", a2 = "x.log", a3 = "fichier.log";
    char* rapport[] = {a0.data(), a1.data(), a2.data()};
    char* fenetre[] = {a0.data(), a3.data()};
    EXPECT_TRUE(est_ligne_commande_rapport(3, rapport));
    EXPECT_FALSE(est_ligne_commande_rapport(2, fenetre));
    // A count of 1 leaves just the program name, the plain launch, which belongs to the window.
    EXPECT_FALSE(est_ligne_commande_rapport(1, fenetre));
}

TEST(Rapport, ProposalNeverWorseThanTheCurrentHoleOnTheSamples) {
    const std::filesystem::path echantillons = std::filesystem::path(TEST_DATA_DIR) / ".." / ".." / "samples";
    // Counts the profiles really compared, since the loop passes over several kinds.
    int profils = 0;
    for (const auto& entree : std::filesystem::directory_iterator(echantillons)) {
        if (entree.path().extension() != ".log") continue;
        SCOPED_TRACE(entree.path().filename().string());
        Rapport r;
        ASSERT_TRUE(construire_rapport(entree.path(), {}, r).ok());
        for (const Profil_rapport& p : r.profils) {
            SCOPED_TRACE(p.num_profil);
            const Proposition_forage& pr = p.proposition;
            if (!p.avec_forage) {
                EXPECT_EQ(pr.raison, Sans_proposition::sans_forage);
                continue;
            }
            // The comparison needs both a proposal and a current hole that could be weighed;
            // pr.actuel has nothing to say otherwise.
            if (!pr.existe() || !pr.avec_trou_actuel) continue;
            ++profils;
            // The current hole must not rank strictly ahead of the proposal. When the proposal is
            // the current hole itself, the two are equal and the order has to answer false.
            EXPECT_FALSE(meilleur_trou(pr.actuel, pr.propose));
            // Exact equality is intended: the flag is set if and only if the proposal has the very
            // distance and angle of the file's hole, so a hole that is merely close counts as a
            // new one.
            EXPECT_EQ(pr.trou_actuel, pr.propose.distance == p.forage.distance && pr.propose.angle == p.forage.angle);
            // The current hole weighed as the view figures it: its extremes and its points out of tolerance.
            int hors = 0;
            // Points below the bottom of the hole do not count, whatever their own flag says; each
            // remaining point out of tolerance adds 1. The result must match the count that the
            // proposal search made for the same hole.
            for (const Point_rapport& pt : p.points) hors += pt.ligne.au_dessus_fond && pt.ligne.hors_tolerance;
            EXPECT_EQ(pr.actuel.hors_tolerance(), hors);
            if (p.avec_extremes) {
                // The search and the report each hold these figures, so a small gap from rounding
                // is allowed, but not a different choice of points.
                EXPECT_NEAR(pr.actuel.banquette_min, p.mesures.banquette_min, 1e-5);
                EXPECT_NEAR(pr.actuel.banquette_max, p.mesures.banquette_max, 1e-5);
            }
        }
    }
    // Without this the test would pass even if the conditions above had skipped every profile; at
    // least six must have been compared.
    EXPECT_GT(profils, 5);
}
