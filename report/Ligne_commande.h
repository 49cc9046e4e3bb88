// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The headless command line: "orvaline --report FILE.log... [--format json|csv|csv-resume] [--output OUT]".

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

#include "profile/Texte_message.h"
#include "report/Arguments.h"

namespace orvaline {

// Folder of the running program, where "Config.cfg" is looked for first.
std::filesystem::path dossier_programme(const char* argv0);

// True when a and b name the same file.
bool meme_fichier(const std::filesystem::path& a, const std::filesystem::path& b);
// What an output is, for the files it may replace.
enum class Genre_sortie { rapport, pdf };
// Why an output file given on the command line cannot be replaced, or "" when it can. Only a
// regular file, or a name still free, is replaced (not a folder, a pipe, a device), and only a file
// of the output's own kind: the PDF replaces a PDF (its first bytes "%PDF-") or an empty file, the
// report any file but a profile file (first bytes "NB_PROFIL="). A link on the way is followed only
// as the writer follows it (suivre_liens: never another user's link in a sticky shared folder).
std::string refus_sortie(const std::filesystem::path& sortie, Genre_sortie genre);

// True when the arguments ask for the report, the help or the version rather than the window.
bool est_ligne_commande_rapport(int argc, char** argv);

// Runs the report or prints the help or the version. Errors go to err as one line each (an unknown
// option is followed by the usage); the exit status is 0 on success and 2 on any error. config is
// "Config.cfg" for the default stemming height (read only); empty means the one beside the running
// program; the blast's settings are read from "Reglages_tir.cfg" beside it (only read), the
// command's options over them (Reglages_commande.h). The files are worked on nb_ouvriers threads, one per core when 0. A refused file's
// reason is worded by traduire (main gives the interface's language; French without it).
int executer_rapport(const Commande& a, std::ostream& out, std::ostream& err,
                     const std::filesystem::path& config = {}, unsigned nb_ouvriers = 0,
                     const Traduction& traduire = source_francaise);

// What the window is started on: "orvaline [FICHIER.log]" ("--" before a name that starts with "-").
struct Lancement_fenetre {
    std::optional<std::string> fichier;  // none: the window asks for a file first
    int code = -1;                        // -1: start the window; otherwise the exit status
};

// Checks the window's arguments, then that a display is at hand, before any window-system call (Qt
// aborts without one). A problem goes to err as one line (the usage after it for a wrong argument)
// with the exit status 2.
Lancement_fenetre lancement_fenetre(const Commande& a, std::ostream& err);

// "" when the window system can be reached from these environment values (null or empty: unset),
// otherwise why not. QT_QPA_PLATFORM may list platforms separated by ";": any usable one will do;
// platforms other than xcb and wayland (offscreen, vnc, eglfs...) need no display server.
std::string absence_affichage(const char* display, const char* wayland_display, const char* qt_qpa_platform);

}  // namespace orvaline
