#pragma once
// A survey file of nb profiles in the recorded format, every remark set to marque, so that a
// test can tell whose content a file holds.

#include <string>

namespace orvaline::test {

inline std::string fichier_de_profils(int nb, const std::string& marque) {
    std::string s = "NB_PROFIL=" + std::to_string(nb) + "\r\n";
    for (int k = 1; k <= nb; ++k) {
        s += "NUM_PROFIL=" + std::to_string(k) + "\r\nNUM_RAIE=1\r\n";
        for (int i = 0; i < 12; ++i)
            s += "HT=" + std::to_string(12 - i) + ".0\tHD=" + std::to_string(20 + i) + ".5\t" + marque + "\r\n";
        if (k % 7 == 0) {
            s += "VALEUR_FORAGE=0\r\n";
        } else {
            s += "VALEUR_FORAGE=1\r\nNUM_TROU=" + std::to_string(k % 50) +
                 "\r\nDISTANCE=3.0\r\nANGLE=10.0\r\nDIAMETRE=102.0\r\nPROFONDEUR=14.0\r\nBANQUETTE=3.5\r\n"
                 "POURCENTAGE=15\r\nBANQUETTE_MESUREE=3.20\r\nBOURRAGE=2.50\r\n";
        }
        s += "FIN_PROFIL\r\n";
    }
    return s;
}

}  // namespace orvaline::test
