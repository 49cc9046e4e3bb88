// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The figures of every profile of a survey file, computed without a window and without writing the file.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "geometry/Calcul_mesures.h"
#include "geometry/Chargement_trou.h"
#include "profile/Etat_collection.h"
#include "geometry/Lignes_tableau.h"
#include "geometry/Mesures_profil.h"
#include "profile/Profil.h"
#include "profile/Reglages_tir.h"
#include "geometry/Proposition_forage.h"
#include "profile/Resultat.h"

namespace orvaline {

struct Point_rapport {
    float ht = 0.0f, hd = 0.0f;
    std::string remarque;        // windows-1252 bytes as in the file
    Ligne_tableau ligne;         // the table row; meaningful when the profile has a burden
};

struct Profil_rapport {
    int num_profil = 0;
    int nb_points = 0;               // points of scan line 1
    bool plusieurs_raies = false;
    bool avec_forage = false;
    Valeurs_forage forage;           // angle after the 0..50 limit
    float hauteur_front = 0.0f;      // HT_0
    Mesures_profil mesures;
    Banquettes_exactes exactes;      // the burden figures in double (meaningful with avec_banquettes)
    bool avec_banquettes = false;    // distance > 0: the burden figures exist
    bool avec_extremes = false;      // some point lies above the hole bottom
    std::vector<Point_rapport> points;
    Proposition_forage proposition;  // the hole proposed for the settled profile
    Chargement_trou chargement;      // its hole's loading (avec_forage false: none)
};

struct Rapport {
    std::string fichier;             // as given on the command line
    int nb_profil = 0;
    std::vector<std::string> avertissements;  // what was found and repaired while reading (French)
    Reglages_tir reglages;           // the blast's settings the loadings are computed with
    std::vector<Profil_rapport> profils;
};

// The figures of the current profile of etat (read from its file), as the settled view computes
// them; the view's state changes (face height, angle limit) are made in etat. The hole's loading
// with reglages when given (none otherwise: the caller has it from elsewhere).
Profil_rapport rapport_profil(Etat_collection& etat, const Reglages_tir* reglages = nullptr);

// Reads every profile of fichier as the open command does and computes its figures as the
// profile view shows them once settled (face height HT_0). The file is read once, through one
// descriptor, and the work is done on its text in memory: fichier itself is never written, even
// when its header disagrees with its blocks (said in avertissements) or a drilling block lacks
// its BOURRAGE line. A refusal names its cause (not found, folder, FIFO, device, link loop,
// permission, size). config is "Config.cfg" to take the default stemming height from (only
// read, never created); empty or missing means the fresh default. Each hole's loading is computed
// with reglages (checked by the caller). profil_lu, when given, is handed each profile as read
// (its angle limited as the figures take it) with its figures, for writers that draw the scan
// lines or the hole.
using Profil_lu = std::function<void(const Profil&, const Profil_rapport&)>;
Resultat construire_rapport(const std::filesystem::path& fichier, const std::filesystem::path& config,
                            Rapport& rapport, const Reglages_tir& reglages = Reglages_tir{},
                            const Profil_lu& profil_lu = {});

// The warning of a header that announced annonce profiles in a file that holds trouves.
std::string avertissement_entete(int annonce, int trouves);

}  // namespace orvaline
