// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "orvaline --print-pdf OUT.pdf FILE.log...": the pages of "Imprimer tous les profils" of each file
// in turn written to one PDF without a window. Each profile file is read once, through one
// descriptor, held in memory and never written; the PDF replaces only a regular file (or a free
// name) at once, never a file read.

#include <QSize>
#include <QString>
#include <filesystem>
#include <ostream>

#include "report/Arguments.h"
#include "output/Impression.h"

class QIODevice;
struct Etat_application;

namespace orvaline {

// The window's fonts, pens, bitmaps and frame, for pages laid out on a client of this size
// without a window.
void preparer_sans_fenetre(Etat_application& etat, QSize client);

// The pages of "Imprimer tous les profils" as a PDF written on sortie, with the page layout and
// resolution of a PDF printer (A4 portrait, 1200 dpi).
Bilan_impression ecrire_pdf_tous(Impression& impression, QIODevice& sortie, const QString& titre);

// The client size the pages are laid out for: the main window's on a 1184 x 864 screen.
inline constexpr QSize CLIENT_PDF(800, 790);

// Runs the command (a QApplication must exist). Errors go to err as one line each; a file refused
// is named with its reason and the others are printed. The exit status is 0 on success and 2 on
// any error or refused file. config is the "Config.cfg" giving the default stemming
// height; it is only read, and so is "Reglages_tir.cfg" beside it, the blast's settings that the
// command's options override (refused settings refuse the command, nothing written).
int executer_pdf(const Commande& a, std::ostream& err, const std::filesystem::path& config);

}  // namespace orvaline
