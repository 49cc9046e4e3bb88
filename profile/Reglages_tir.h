// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The blast's settings that the loading of each hole depends on, and the small file of our own
// that keeps them beside "Config.cfg" ("Reglages_tir.cfg"; "Config.cfg" keeps its one line).

#include <filesystem>
#include <string>

#include "profile/Message.h"
#include "profile/Resultat.h"

namespace orvaline {

struct Reglages_tir {
    double densite = 1.20;          // explosive density, g/cm3
    double constante_k = 20.0;      // flyrock constant K of the site
    double facteur_securite = 2.0;  // applied once to every clearance
    double limite = 300.0;          // the clearance the site clears for the blast, m
    double marge_bouchon = 0.5;     // how far an inert deck extends beyond a thin stretch, m

    bool operator==(const Reglages_tir&) const = default;
};

// The file's keys, in the order it is written; also the names a refusal gives.
inline constexpr const char* CLE_DENSITE = "DENSITE";
inline constexpr const char* CLE_CONSTANTE_K = "CONSTANTE_K";
inline constexpr const char* CLE_FACTEUR_SECURITE = "FACTEUR_SECURITE";
inline constexpr const char* CLE_LIMITE = "LIMITE_PROJECTION";
inline constexpr const char* CLE_MARGE_BOUCHON = "MARGE_BOUCHON";

inline constexpr const char* NOM_REGLAGES_TIR = "Reglages_tir.cfg";

// What refused a setting: the key named (or the line number of a line that is no setting).
struct Refus_reglage {
    bool refuse = false;
    std::string cle;     // the setting refused, "" for a line that does not parse
    int ligne = 0;       // the line of the file (from 1), 0 for a value given otherwise
    std::string texte;   // what was read

    explicit operator bool() const { return refuse; }
};

// The message that words a refusal.
Message message_refus(const Refus_reglage& f);

// Checks one value: a density, constant, factor or limit must be a finite number > 0, a margin a
// finite number >= 0.
Refus_reglage verifier_reglage(const std::string& cle, double valeur);
// Checks all five.
Refus_reglage verifier_reglages(const Reglages_tir& r);

// Sets the setting cle from texte ("1.25"); refused when texte is not a number in full or the
// value is refused, and then r is left as it was. An unknown key is refused.
Refus_reglage poser_reglage(Reglages_tir& r, const std::string& cle, const std::string& texte);

// The file's text: one "KEY = value" line per setting, "\n" line ends.
std::string texte_reglages(const Reglages_tir& r);
// Reads the file's text: "KEY = value" lines, blanks and empty lines allowed, a key missing keeps
// its default. The first refusal stops the reading and r is left as it was.
Refus_reglage lire_texte_reglages(const std::string& texte, Reglages_tir& r);

// The file beside "Config.cfg" (config's folder).
std::filesystem::path chemin_reglages_tir(const std::filesystem::path& config);

// Reads the file at chemin into r; a missing file is created with the defaults when creer (its
// folder too). False with a refusal (named) when the text is refused, or with erreur set when the
// file can neither be read nor created; r is then left as it was.
struct Lecture_reglages {
    bool ok = false;
    bool cree = false;          // the file was missing and has been written with the defaults
    Refus_reglage refus;        // the text was refused
    Message erreur;             // the file could not be read or created (empty otherwise)
};
Lecture_reglages lire_reglages_tir(const std::filesystem::path& chemin, Reglages_tir& r, bool creer = true);
// Writes r through a temporary copy beside the file (its folder created when missing).
Resultat ecrire_reglages_tir(const std::filesystem::path& chemin, const Reglages_tir& r);

}  // namespace orvaline
