#pragma once
// A profile written as the file holds it and read back by the file reader, so that the figures
// are computed on values parsed from their decimal text.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Config.h"
#include "Dossier_essai.h"
#include "Etat_collection.h"
#include "Fichier_profils.h"

namespace orvaline::essai {

// Drilling values as their text in the file.
struct Forage_texte {
    const char* distance;
    const char* angle;
    const char* profondeur;
    const char* banquette;
    const char* pourcentage;
};

// One profile: scan line 1 from "HT HD" text pairs, then a drilling block for hole 1.
inline std::string fichier_un_profil(const std::vector<std::pair<const char*, const char*>>& points,
                                     const Forage_texte& f) {
    std::string s = "NB_PROFIL=1\r\nNUM_PROFIL=1\r\nNUM_RAIE=1\r\n";
    for (const auto& [ht, hd] : points) s += std::string("HT=") + ht + "\tHD=" + hd + "\r\n";
    s += std::string("VALEUR_FORAGE=1\r\nNUM_TROU=1\r\nDISTANCE=") + f.distance + "\r\nANGLE=" + f.angle +
         "\r\nDIAMETRE=102.0\r\nPROFONDEUR=" + f.profondeur + "\r\nBANQUETTE=" + f.banquette +
         "\r\nPOURCENTAGE=" + f.pourcentage + "\r\nBANQUETTE_MESUREE=0.00\r\nBOURRAGE=2.50\r\nFIN_PROFIL\r\n";
    return s;
}

// Profile 1 of the text, read as the open command reads it.
inline Profil lire_profil_texte(const std::string& texte) {
    Dossier_essai d;
    Fichier_profils f;
    Config cfg(d.chemin() / "Config.cfg");
    auto etat = std::make_unique<Etat_collection>();
    const Resultat o = f.ouvrir(d.ecrire("essai.log", texte));
    EXPECT_TRUE(o.ok()) << o.message();
    const Resultat r = f.lire_tous(*etat, cfg);
    EXPECT_TRUE(r.ok()) << r.message();
    return etat->profil;
}

}  // namespace orvaline::essai
