#pragma once
// The one place that writes files: a complete temporary copy beside the target, synced, renamed over it.

#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <string>

#include "Resultat.h"

namespace orvaline {

// Writes contenu to a temporary file created exclusively in the target's folder, syncs it, renames
// it over cible and syncs the folder. The temporary file is named nom_temporaire when that name is
// free, else a unique name beside it: an existing file or link there is never opened or taken over.
// cible reached through a symbolic link is written at the link's target (the link stays a link).
// An existing target keeps its mode (and owner where permitted); a new file follows the umask.
// A target without write permission, or that is not a regular file, is refused. On any failure the
// target is left as it was, our temporary file is removed, and the French message names the cause.
Resultat ecrire_atomique(const std::filesystem::path& cible, const std::string& contenu,
                         const std::string& nom_temporaire = "texte.tmp");

// The system calls of the steps of a rewrite. Tests replace an entry to make that step fail and
// put appels_ecriture_reels() back afterwards.
struct Appels_ecriture {
    int (*ouvrir)(const char* chemin, int drapeaux, mode_t mode);
    ssize_t (*ecrire)(int fd, const void* donnees, std::size_t taille);
    int (*synchroniser)(int fd);
    int (*renommer)(const char* ancien, const char* nouveau);
};
Appels_ecriture appels_ecriture_reels();
Appels_ecriture& appels_ecriture();

}  // namespace orvaline
