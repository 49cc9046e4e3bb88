// SPDX-License-Identifier: GPL-3.0-or-later
// The summary of a survey (per profile, totals, worst profile) and the report over several files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <vector>

#include "report/Ecriture_rapport.h"
#include "report/Ecriture_resume.h"
#include "report/Ligne_commande.h"
#include "report/Rapport.h"
#include "report/Resume_rapport.h"

using namespace orvaline;

namespace {

const std::string DEUX_PROFILS = std::string(TEST_DATA_DIR) + "/rapport_deux_profils.log";

struct Sortie {
    int code;
    std::string out, err;
};

Sortie lancer(std::vector<std::string> args) {
    args.insert(args.begin(), "orvaline");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    std::ostringstream out, err;
    const int code = executer_rapport(analyser_arguments(static_cast<int>(argv.size()), argv.data()), out, err,
                                      "/nonexistent/Config.cfg");
    return {code, out.str(), err.str()};
}

std::string lire(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

}  // namespace

TEST(Resume, FiguresTotalsAndWorstProfileOfTwoProfiles) {
    // Profile 1: angle 0, crest burden 3, points (10, 5), (6, 6), (1, 7.5): burdens 3, 2, 0.5 at
    // depths 0, 4, 9; surface (3 + 2) 4 / 2 + (2 + 0.5) 5 / 2 = 16.25; mean 5.5 / 3; subdrilling
    // 11 - 10 = 1; tolerance 2.5 +- 20 % = 2..3, so 3 and 2 lie on the bounds and only 0.5 is out.
    // Profile 2 has no drilling values: no hole and no burden figure.
    // Proposal for profile 1: with g = 0, -1, -2.5 and d = 0, 4, 9 the burdens at angle a are
    // c D, c (D - 1) - 4 s, c (D - 2.5) - 9 s; crest minus toe is 2.5 c + 9 s >= 2.5, wider than the
    // band [2, 3], so no hole keeps all three in it. None too small needs the toe >= 2, which puts
    // crest and middle above 3: two too large, and the largest smallest burden is the toe at 3,
    // reached at the current angle 0 with D = 5.5 (burdens 5.5, 4.5, 3); depth (1 + 10) / 1 = 11.
    // The current hole leaves the toe too small, so it is not kept. Profile 2: no proposal.
    Rapport r;
    ASSERT_TRUE(construire_rapport(DEUX_PROFILS, {}, r));
    const Resume s = resume_rapport(r);
    ASSERT_EQ(s.lignes.size(), 2u);
    const Ligne_resume& a = s.lignes[0];
    EXPECT_TRUE(a.avec_forage && a.avec_banquettes && a.avec_extremes);
    EXPECT_EQ(a.num_trou, 1);
    EXPECT_DOUBLE_EQ(a.banquette_sommet, 3.0);
    EXPECT_NEAR(a.banquette_min, 0.5, 1e-12);
    EXPECT_NEAR(a.position_min, 9.0, 1e-12);
    EXPECT_NEAR(a.banquette_max, 3.0, 1e-12);
    EXPECT_NEAR(a.position_max, 0.0, 1e-12);
    EXPECT_NEAR(a.banquette_moyenne, 5.5 / 3, 1e-12);
    EXPECT_NEAR(a.banquette_pied, 0.5, 1e-12);
    EXPECT_NEAR(a.surprofondeur, 1.0, 1e-12);
    EXPECT_NEAR(a.hauteur_front, 10.0, 1e-12);
    EXPECT_NEAR(a.surface, 16.25, 1e-12);
    EXPECT_EQ(a.nb_hors_tolerance, 1);
    ASSERT_TRUE(a.avec_proposition());
    EXPECT_NEAR(a.proposition_distance, 5.5, 1e-12);
    EXPECT_NEAR(a.proposition_angle, 0.0, 1e-12);
    EXPECT_NEAR(a.proposition_profondeur, 11.0, 1e-12);
    EXPECT_NEAR(a.proposition_min, 3.0, 1e-9);
    EXPECT_NEAR(a.proposition_max, 5.5, 1e-9);
    EXPECT_EQ(a.proposition_hors_tolerance, 2);
    const Ligne_resume& b = s.lignes[1];
    EXPECT_FALSE(b.avec_forage || b.avec_banquettes || b.avec_extremes);
    EXPECT_EQ(b.sans_proposition, Sans_proposition::sans_forage);
    EXPECT_EQ(b.nb_points, 2);
    EXPECT_EQ(b.nb_hors_tolerance, 0);
    EXPECT_EQ(s.nb_points, 5);
    EXPECT_EQ(s.nb_hors_tolerance, 1);
    EXPECT_EQ(s.nb_sans_forage, 1);
    EXPECT_NEAR(s.surface_totale, 16.25, 1e-12);
    EXPECT_EQ(s.pire, 0);
    // The loading with the default settings (worked in test_rapport): m = 9.8055 kg/m, one deck
    // 8.5..9.5 over the thin toe, 7.5 m of charge, the hole's clearance 261.61 m at 4 m.
    ASSERT_TRUE(a.avec_chargement);
    EXPECT_NEAR(a.masse_bouchons, 73.5415, 1e-4);
    EXPECT_EQ(a.nb_bouchons, 1);
    EXPECT_NEAR(a.portee.metres, 261.6109, 1e-4);
    EXPECT_EQ(a.portee.cause, Cause_portee::eclatement_front);
    EXPECT_TRUE(a.dans_limite);
    EXPECT_FALSE(b.avec_chargement);
    EXPECT_NEAR(s.masse_explosif, 73.5415, 1e-4);
    EXPECT_EQ(s.plus_grande_portee, 0);

    // The CSV form: empty fields where a figure does not exist, the proposal's after the others and
    // the reason where there is none (the JSON form is in test_rapport).
    const std::string csv = resume_csv({r});
    EXPECT_EQ(csv.rfind("fichier,num_profil,num_trou,avec_forage,banquette_sommet,banquette_min,position_min,"
                        "banquette_max,position_max,banquette_moyenne,banquette_pied,surprofondeur,hauteur_front,"
                        "surface_profil,nb_points,nb_hors_tolerance,proposition_distance,proposition_angle,"
                        "proposition_profondeur,proposition_banquette_min,proposition_banquette_max,"
                        "proposition_hors_tolerance,sans_proposition,masse_bouchons,nb_bouchons,portee,"
                        "portee_illimitee,cause,dans_limite\r\n", 0), 0u) << csv;
    EXPECT_NE(csv.find(DEUX_PROFILS + ",1,1,true,3,0.5,9,3,0,1.8333,0.5,1,10,16.25,3,1,5.5,0,11,3,5.5,2,,"
                                      "73.5415,1,261.6109,false,eclatement_front,true\r\n"),
              std::string::npos) << csv;
    EXPECT_NE(csv.find(DEUX_PROFILS + ",2,,false,,,,,,,,,8,,2,0,,,,,,,profil sans valeurs de forage,,,,,,\r\n"),
              std::string::npos) << csv;
}

TEST(Resume, TotalChargeAndTheHoleOfLargestClearance) {
    // An unbounded clearance is the largest; a hole without charge (decks over its whole column)
    // or without loading counts for neither; the first of equal clearances is kept.
    const auto ligne = [](bool chargement, double masse, double portee) {
        Ligne_resume l;
        l.avec_chargement = chargement;
        l.masse_bouchons = masse;
        l.portee.metres = portee;
        return l;
    };
    struct Cas {
        std::vector<Ligne_resume> lignes;
        double masse;
        int plus_grande;
    };
    const Cas cas[] = {
        {{}, 0.0, -1},
        {{ligne(false, 0, 0), ligne(true, 0, 0)}, 0.0, -1},
        {{ligne(true, 10, 120), ligne(true, 20.5, 80), ligne(true, 5, 120)}, 35.5, 0},
        {{ligne(true, 10, 120), ligne(true, 20, PORTEE_ILLIMITEE), ligne(true, 0, PORTEE_ILLIMITEE)}, 30.0, 1},
        {{ligne(false, 0, 0), ligne(true, 3, 40), ligne(true, 4, 50)}, 7.0, 2},
    };
    for (const Cas& c : cas) {
        const Resume r = resumer(c.lignes);
        EXPECT_DOUBLE_EQ(r.masse_explosif, c.masse);
        EXPECT_EQ(r.plus_grande_portee, c.plus_grande);
    }
}

TEST(Resume, WorstProfileHasTheMostPointsOutOfToleranceThenTheSmallestBurden) {
    const auto ligne = [](int num, int hors, double min, bool banquettes = true) {
        Ligne_resume l;
        l.num_profil = num;
        l.avec_forage = l.avec_banquettes = l.avec_extremes = banquettes;
        l.nb_hors_tolerance = hors;
        l.banquette_min = min;
        return l;
    };
    struct Cas {
        std::vector<Ligne_resume> lignes;
        int pire;
    };
    const std::vector<Cas> cas = {
        {{ligne(1, 2, 1.0), ligne(2, 5, 3.0), ligne(3, 5, 2.0)}, 2},  // tie on the count: smaller burden
        {{ligne(1, 5, 2.0), ligne(2, 5, 2.0)}, 0},                    // full tie: the first
        {{ligne(1, 0, 0.0, false), ligne(2, 0, 3.0)}, 1},             // without burdens: never the worst
        {{ligne(1, 0, 0.0, false)}, -1},
        {{}, -1},
    };
    for (std::size_t i = 0; i < cas.size(); ++i) EXPECT_EQ(resumer(cas[i].lignes).pire, cas[i].pire) << "case " << i;
}

TEST(Resume, ReportOfSeveralFilesNamesARefusedOneAndReportsTheOthers) {
    const auto dossier = std::filesystem::temp_directory_path() / ("orvaline_resume_" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(dossier);
    const std::string abime = (dossier / "abime.log").string();
    std::ofstream(abime, std::ios::binary) << "PAS_UN_FICHIER\r\n";
    const std::string avant = lire(DEUX_PROFILS);

    const Sortie json = lancer({"--report", DEUX_PROFILS, abime, DEUX_PROFILS});
    EXPECT_EQ(json.code, 2);
    EXPECT_EQ(json.err.rfind("orvaline : " + abime + " : ", 0), 0u) << json.err;
    EXPECT_EQ(std::count(json.err.begin(), json.err.end(), '\n'), 1);
    // An array of the two objects reported, in the order given.
    EXPECT_EQ(json.out.rfind("[\n{\n  \"fichier\": ", 0), 0u) << json.out.substr(0, 80);
    EXPECT_TRUE(json.out.ends_with("  }\n}\n]\n"));
    std::size_t objets = 0;
    for (std::size_t p = json.out.find("\n{\n"); p != std::string::npos; p = json.out.find("\n{\n", p + 1)) ++objets;
    EXPECT_EQ(objets, 2u);

    // CSV: one header, then every point led by its file's name; csv-resume: a row per profile.
    const Sortie csv = lancer({"--report", DEUX_PROFILS, DEUX_PROFILS, "--format", "csv"});
    EXPECT_EQ(csv.code, 0) << csv.err;
    EXPECT_EQ(csv.out.rfind("fichier,num_profil,num_trou,indice,", 0), 0u);
    EXPECT_EQ(std::count(csv.out.begin(), csv.out.end(), '\n'), 1 + 2 * 5);
    EXPECT_NE(csv.out.find("\r\n" + DEUX_PROFILS + ",2,,1,0,5,,,,,\r\n"), std::string::npos) << csv.out;
    const Sortie resume = lancer({"--report", DEUX_PROFILS, abime, "--format", "csv-resume"});
    EXPECT_EQ(resume.code, 2);
    EXPECT_EQ(std::count(resume.out.begin(), resume.out.end(), '\n'), 1 + 2);

    // One file alone keeps the one object, and every file was only read.
    const Sortie seul = lancer({"--report", DEUX_PROFILS});
    EXPECT_EQ(seul.code, 0);
    EXPECT_EQ(seul.out.rfind("{\n", 0), 0u);
    const Sortie aucun = lancer({"--report", abime});
    EXPECT_EQ(aucun.code, 2);
    EXPECT_TRUE(aucun.out.empty());
    EXPECT_EQ(lire(DEUX_PROFILS), avant);
    EXPECT_EQ(lire(abime), "PAS_UN_FICHIER\r\n");
    std::filesystem::remove_all(dossier);
}
