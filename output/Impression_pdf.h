#pragma once
// "orvaline --print-pdf OUT.pdf FILE.log": the pages of "Imprimer tous les profils" written to a
// PDF without a window. The profile file is read from a private copy and never written; the PDF
// replaces only a regular file (or a free name) at once, never the file read.

#include <QSize>
#include <filesystem>
#include <ostream>

namespace orvaline {

// True when the arguments ask for the PDF.
bool est_ligne_commande_pdf(int argc, char** argv);

// The client size the pages are laid out for: the main window's on a 1184 x 864 screen.
inline constexpr QSize CLIENT_PDF(800, 790);

// Runs the command (a QApplication must exist). Errors go to err as one line each; the exit status
// is 0 on success and 2 on any error. config is the "Config.cfg" giving the default stemming
// height; it is only read.
int executer_ligne_commande_pdf(int argc, char** argv, std::ostream& err, const std::filesystem::path& config);

}  // namespace orvaline
