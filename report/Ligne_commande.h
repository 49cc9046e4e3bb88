#pragma once
// The headless command line: "orvaline --report FILE.log [--format json|csv] [--output OUT]".

#include <filesystem>
#include <ostream>
#include <string>

namespace orvaline {

// Folder of the running program, where "Config.cfg" is looked for first.
std::filesystem::path dossier_programme(const char* argv0);

// True when a and b name the same file.
bool meme_fichier(const std::filesystem::path& a, const std::filesystem::path& b);
// Why an output file given on the command line cannot be replaced (a folder, a pipe, a device),
// or "" when it can: only a regular file, or a name still free, is replaced.
std::string refus_sortie(const std::filesystem::path& sortie);

// True when the arguments ask for the report or the help rather than the window.
bool est_ligne_commande_rapport(int argc, char** argv);

// Runs the report or prints the help. Errors go to err as one line each; the exit status is 0 on
// success and 2 on any error. config is "Config.cfg" for the default stemming height (read only);
// empty means the one beside the running program.
int executer_ligne_commande(int argc, char** argv, std::ostream& out, std::ostream& err,
                            const std::filesystem::path& config = {});

}  // namespace orvaline
