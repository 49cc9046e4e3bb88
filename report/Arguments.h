// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command line, parsed in one place for every mode: the window on a file, --report, --print-pdf,
// --dxf, --help and --version. main() dispatches on the mode; each mode reads only what is parsed here.

#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace orvaline {

enum class Mode_commande { fenetre, rapport, pdf, dxf, aide, version };

struct Commande {
    Mode_commande mode = Mode_commande::fenetre;
    std::vector<std::string> fichiers;   // the profile files: the report's, the PDF's, or the window's one
    std::string format = "json";         // --format of the report
    std::optional<std::string> sortie;   // --output of the report, or the PDF or DXF written
    std::string erreur;                  // not empty: the command line is refused for this reason
    bool usage = false;                  // with erreur: the usage follows it
    const char* argv0 = nullptr;         // the program as started, to find "Config.cfg" beside it
    // The blast's settings given for --report and --print-pdf, over those of the settings file:
    // (the file's key, the value as typed), each checked when parsed.
    std::vector<std::pair<std::string, std::string>> reglages;

    bool refuse() const { return !erreur.empty(); }
};

// The mode is the first that applies: --report, --help, -h or --version before a "--" (the report's
// options, the help, the version); else --print-pdf (then it must come first: "--print-pdf
// SORTIE.pdf FICHIER.log..."); else --dxf (first too: "--dxf SORTIE.dxf FICHIER.log"); else the window, on at most one file ("--" before a name that
// starts with "-").
Commande analyser_arguments(int argc, char** argv);

// The option that gives the setting of the settings file's key cle ("--densite" for "DENSITE"),
// nullptr for no such key.
const char* option_reglage(const std::string& cle);

// "--print-pdf a.log b.log": the PDF's name was forgotten and a.log taken for it. The refusal
// when the output of --print-pdf ends in ".log" (any case), as profile files are named; "" otherwise.
std::string sortie_pdf_manquante(const Commande& a);

// Writes "orvaline : <texte>" to err on one line (line ends become spaces) and returns the exit
// status of a failed command, 2.
int erreur_commande(std::ostream& err, std::string texte);

// The refusal on one line, "orvaline : <reason>", the usage after it where it helps; returns 2.
int refuser_arguments(const Commande& a, std::ostream& err);

// "Usage : ..." and the whole help of --help.
extern const char* const USAGE;
extern const char* const AIDE;

}  // namespace orvaline
