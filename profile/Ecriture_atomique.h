// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one place that writes files: a complete temporary copy beside the target, synced, renamed over it.

#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "profile/Lecture_disque.h"
#include "profile/Resultat.h"

namespace orvaline {

// What the file to be replaced must still be just before the rename: its state and its bytes (an
// edit that kept the size and put the modification time back shows only in the bytes).
struct Fichier_attendu {
    Etat_disque etat;
    std::string_view texte;
};

// Writes contenu to a temporary file in the target's folder, syncs it, renames it over cible and
// syncs the folder. The temporary file is an unnamed one (O_TMPFILE) where the file system allows
// it, given a name only once complete, so that a write killed before that leaves nothing; elsewhere
// it is created exclusively. Its name is nom_temporaire followed by our pid and a random suffix
// (Copies_travail.h), a free one: an existing file or link there is never opened or taken over. The
// copies that killed writes left beside the file under such names are removed first.
// cible reached through a symbolic link is written at the link's target (the link stays a link);
// a link the kernel's protected-link rule would not follow (another user's, in a sticky folder
// writable by all: suivre_liens) is refused, its target left as it was (Cause::lien_protege).
// An existing target keeps its mode, owner and group (the owner where permitted), its ACL and its
// other extended attributes; one whose ACL cannot be kept is replaced no more open than it was. A
// new file follows the umask. A target without write permission, or that is not a regular file,
// is refused. attendu, when given, is the state and content the target must still have just
// before it is replaced (Erreur::fichier_change otherwise); ecrit, when given, gets the state of the new file.
// On any failure the target is left as it was, our temporary file is removed, and the message
// names the cause.
Resultat ecrire_atomique(const std::filesystem::path& cible, const std::string& contenu,
                         const std::string& nom_temporaire = "texte.tmp", const Fichier_attendu* attendu = nullptr,
                         Etat_disque* ecrit = nullptr);

// The same write with the content given in pieces, so that a long content is never held whole:
// produire is called once, after the copy is created, with a function that appends a piece to the
// copy (false once a write has failed: the pieces after it are dropped and the write's error is
// returned). produire returns false to give up: the copy is removed, the target is left as it is,
// and the result is Erreur::ecriture_impossible without a message. A target that cannot be
// written fails before produire is called.
using Ecrire_morceau = std::function<bool(std::string_view)>;
Resultat ecrire_atomique_flux(const std::filesystem::path& cible,
                              const std::function<bool(const Ecrire_morceau&)>& produire,
                              const std::string& nom_temporaire = "texte.tmp", const Fichier_attendu* attendu = nullptr,
                              Etat_disque* ecrit = nullptr);

// The refusal of a write of cible that failed with errno code_systeme; existe: cible was there
// (and is unchanged) rather than not created.
Resultat echec_ecriture(const std::filesystem::path& cible, int code_systeme, bool existe = true);

// The system calls of the steps of a rewrite. Tests replace an entry to make that step fail and
// put appels_ecriture_reels() back afterwards.
struct Appels_ecriture {
    int (*ouvrir)(const char* chemin, int drapeaux, mode_t mode);
    ssize_t (*ecrire)(int fd, const void* donnees, std::size_t taille);
    int (*synchroniser)(int fd);
    int (*renommer)(const char* ancien, const char* nouveau);
    int (*lier)(const char* source, const char* nom);  // names the unnamed copy (linkat)
};
Appels_ecriture appels_ecriture_reels();
Appels_ecriture& appels_ecriture();

}  // namespace orvaline
