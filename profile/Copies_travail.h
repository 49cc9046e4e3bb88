// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The working copies of the atomic writer: their names, the lock each writer holds on its own, and
// the removal of those a killed writer left behind.
//
// Linux has no call that puts an unnamed file over an existing name: the complete copy is given a
// name (linkat) and then renamed over the file, and a kill between those two calls leaves it in the
// folder. So every copy is named so that it can be known for ours (the working copy's name, the
// writer's pid and a random suffix), and its writer holds a lock (flock) on it until it is renamed
// or removed. A later write into that folder, or the window opening a file there, removes the
// copies that no live writer holds.

#include <filesystem>
#include <random>
#include <string>

#include "profile/Message.h"

namespace orvaline {

// "<nom_temporaire>.<pid>.<8 characters>", the working copy's name shortened where needed so
// that the whole name fits in a file name.
std::string nom_copie_travail(const std::string& nom_temporaire, std::mt19937& alea);
// The file a path names once its symbolic links are followed, as an absolute path without links:
// the file the writer replaces, in the folder it writes its copy in. Every link met on the way is
// followed only as the kernel's protected-link rule follows one: in a sticky folder that every
// user may write to (/tmp), only a link of our own user (euid) or of the folder's owner, so that
// another user's link there never turns a write against a file of ours. Empty when a link is
// refused so (Cause::lien_protege, code EACCES), cannot be read, or the links loop (the cause
// and its errno-style code given).
std::filesystem::path suivre_liens(const std::filesystem::path& cible, Cause& cause, int& code);

// Whether nom is a name nom_copie_travail gives for nom_temporaire (any pid, any suffix).
bool est_copie_travail(const std::string& nom, const std::string& nom_temporaire);

// Takes the writer's lock on its copy fd. False when the copy lost its name before the lock was
// had (a cleanup took it for a leftover): the caller tries another name. Where the file system has
// no locks the copy goes unlocked; the cleanup, which removes only what it could lock, then
// leaves every copy there alone.
bool verrouiller_copie(int fd, bool nommee);

// Removes the working copies named for nom_temporaire beside cible (at the target of its links,
// where the writer puts them) that their writer left: a regular file of ours, with no other link,
// whose lock it can take (no live writer holds it), and never cible itself. Anything else under
// such a name is left as it is. Returns how many were removed.
int nettoyer_copies_travail(const std::filesystem::path& cible, const std::string& nom_temporaire);

}  // namespace orvaline
