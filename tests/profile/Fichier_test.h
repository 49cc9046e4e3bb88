#pragma once
// Builds small profile files in a temporary folder and opens them with a fresh collection state.

#include <initializer_list>
#include <string>

#include "Config.h"
#include "Dossier_temporaire.h"
#include "Etat_collection.h"
#include "Fichier_profils.h"

namespace orvaline::test {

// Lines joined with CR LF, the last one ended too.
inline std::string lignes(std::initializer_list<std::string> l) {
    std::string s;
    for (const auto& x : l) s += x + "\r\n";
    return s;
}

// A block with the given point lines of scan line 1 and drilling lines.
inline std::string bloc(int n, std::initializer_list<std::string> points, const std::string& forage = "VALEUR_FORAGE=0\r\n") {
    std::string s = "NUM_PROFIL=" + std::to_string(n) + "\r\nNUM_RAIE=1\r\n";
    for (const auto& p : points) s += p + "\r\n";
    return s + forage + "FIN_PROFIL\r\n";
}

inline std::string forage(int trou, const std::string& distance, const std::string& bourrage = "BOURRAGE=2.50") {
    std::string s = lignes({"VALEUR_FORAGE=1", "NUM_TROU=" + std::to_string(trou), "DISTANCE=" + distance, "ANGLE=10.0",
                            "DIAMETRE=102.0", "PROFONDEUR=16.5", "BANQUETTE=3.5", "POURCENTAGE=15",
                            "BANQUETTE_MESUREE=3.20"});
    if (!bourrage.empty()) s += bourrage + "\r\n";
    return s;
}

class Fichier_test : public Dossier_temporaire {
protected:
    void SetUp() override {
        Dossier_temporaire::SetUp();
        config = Config(chemin("Config.cfg"));
    }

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

    Config config;
    Etat_collection etat;
    Fichier_profils fichier;
};

}  // namespace orvaline::test
