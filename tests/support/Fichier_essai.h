// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A test on one profile file: written in the test's folder and opened with a fresh collection
// state and a Config of its own.

#include <string>
#include <utility>
#include <vector>

#include "profile/Config.h"
#include "tests/support/Dossier_temporaire.h"
#include "profile/Etat_collection.h"
#include "profile/Fichier_profils.h"
#include "tests/support/Texte_profil.h"

namespace orvaline::essai {

class Fichier_essai : public Essai_dossier {
protected:
    // Writes "front.log" and opens it; fails the test when it is refused.
    std::filesystem::path ouvrir(const std::string& contenu) {
        const auto p = ecrire("front.log", contenu);
        const Resultat r = fichier.ouvrir(p);
        EXPECT_TRUE(r.ok()) << r.message();
        return p;
    }

    Resultat lire(int k) {
        etat.profil_courant = k;
        return fichier.lire_profil(etat, config);
    }

    Config config{chemin("Config.cfg")};
    Etat_collection etat;
    Fichier_profils fichier;
};

// The hole of the profile-file tests: angle 10, 102 mm, 16.5 m deep, burden 3.5 +- 15 %, measured
// 3.20; a case states its number, crest distance and stemming ("": the older block without it).
inline std::string forage_type(int trou, const std::string& distance, const std::string& bourrage = "2.50") {
    return Forage_texte{.trou = trou, .distance = distance, .angle = "10.0", .diametre = "102.0", .profondeur = "16.5",
                        .banquette = "3.5", .pourcentage = "15", .banquette_mesuree = "3.20", .bourrage = bourrage}
        .texte();
}

// The five drilling values the figures depend on, in the order the tables of cases give them.
struct Valeurs_figures {
    const char* distance;
    const char* angle;
    const char* profondeur;
    const char* banquette;
    const char* pourcentage;
};

// A file of one profile: scan line 1 from "HT HD" text pairs, then hole 1 with the values given.
std::string fichier_un_profil(const std::vector<std::pair<const char*, const char*>>& points, const Valeurs_figures& f);

// Profile 1 of the text, read as the open command reads it, so that figures are computed on
// values parsed from their decimal text.
Profil lire_profil_texte(const std::string& texte);

}  // namespace orvaline::essai
