// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A profile file of the largest size the format allows (99 profiles of 150 points), generated
// the same way on every run, in a private temporary folder removed at the end.

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace orvaline::bench {

// Needs nb_points of at least 2, since the heights are spread over nb_points - 1 intervals.
// Nothing random enters, so equal arguments give equal text.
inline std::string generer_profils(int nb_profils, int nb_points) {
    std::string s = "NB_PROFIL=" + std::to_string(nb_profils) + "\r\n";
    char ligne[128];
    for (int k = 1; k <= nb_profils; ++k) {
        s += "NUM_PROFIL=" + std::to_string(k) + "\r\nNUM_RAIE=1\r\n";
        // Seven face heights in rotation, 12.0 to 15.0: k = 1 gives 12.5, k = 6 gives 15.0 and k =
        // 7 is back at 12.0.
        const double haut = 12.0 + (k % 7) * 0.5;
        for (int i = 0; i < nb_points; ++i) {
            const double ht = haut * (1.0 - static_cast<double>(i) / (nb_points - 1));
            const double hd = 30.0 + 0.03 * i + 0.4 * std::sin(0.3 * i + k);
            const char* remarque = (i % 25 == 7) ? "fissure" : "";
            std::snprintf(ligne, sizeof ligne, "HT=%1.1f\tHD=%1.1f\t%s\r\n", ht, hd, remarque);
            s += ligne;
        }
        // Hole numbers run from 1 to 49 and restart, so profile 50 has hole 1 again. The depth
        // takes a hole tilted by 10 degrees down to haut + 1 vertically: for k = 1, 13.5 / cos 10
        // is written as 13.7.
        std::snprintf(ligne, sizeof ligne,
                      "VALEUR_FORAGE=1\r\nNUM_TROU=%d\r\nDISTANCE=3.0\r\nANGLE=10.0\r\nDIAMETRE=102.0\r\n"
                      "PROFONDEUR=%1.1f\r\n",
                      1 + (k - 1) % 49, (haut + 1.0) / std::cos(10.0 / 180.0 * 3.141592653589793));
        s += ligne;
        s += "BANQUETTE=3.0\r\nPOURCENTAGE=15\r\nBANQUETTE_MESUREE=3.10\r\nBOURRAGE=2.50\r\nFIN_PROFIL\r\n";
    }
    return s;
}

class Fichier_genere {
public:
    Fichier_genere(int nb_profils = 99, int nb_points = 150) {
        dossier_ = std::filesystem::temp_directory_path() / ("orvaline_bench_" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(dossier_);
        chemin_ = dossier_ / "grand.log";
        contenu_ = generer_profils(nb_profils, nb_points);
        restaurer();
    }
    ~Fichier_genere() {
        std::error_code ec;
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::filesystem::remove_all(dossier_, ec);
    }
    // A copy would name the same folder, and the first of the two destroyed would delete it under
    // the other.
    Fichier_genere(const Fichier_genere&) = delete;
    Fichier_genere& operator=(const Fichier_genere&) = delete;

    // Binary mode keeps each \r\n as generated, and the temporary stream is closed before the
    // function returns, so the file can be reopened at once.
    void restaurer() const { std::ofstream(chemin_, std::ios::binary | std::ios::trunc) << contenu_; }
    const std::filesystem::path& chemin() const { return chemin_; }
    const std::filesystem::path& dossier() const { return dossier_; }
    const std::string& contenu() const { return contenu_; }

private:
    std::filesystem::path dossier_, chemin_;
    std::string contenu_;
};

}  // namespace orvaline::bench
