// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The profile file on the disk: its state (size, time, identity) and one read of the whole file,
// which the settings file shares.

#include <cstdint>
#include <filesystem>
#include <string>

#include "profile/Resultat.h"

namespace orvaline {

struct Etat_disque {
    std::uint64_t taille = 0;
    std::int64_t date = 0;       // modification time, ns since the epoch
    std::uint64_t appareil = 0;  // device and inode: a rename over the path makes another file
    std::uint64_t inode = 0;

    bool operator==(const Etat_disque&) const = default;
};

// State of the file at chemin, in one call; false when it cannot be had.
bool etat_disque(const std::filesystem::path& chemin, Etat_disque& etat);
// The same for an open descriptor.
bool etat_descripteur(int fd, Etat_disque& etat);

// A profile file, or "Config.cfg", read whole through one descriptor (O_NONBLOCK: a FIFO put at the path never
// blocks the open), checked with fstat on that descriptor and read from it, so that no check and
// read can be told apart by a file swapped at the path in between. A refusal names its cause: not
// found, permission, a link loop, a folder, a FIFO, a device, a socket, too large. etat, when
// given, receives the state of the file read.
Resultat lire_entree(const std::filesystem::path& chemin, std::uint64_t taille_max, std::string& contenu,
                     Etat_disque* etat = nullptr);

// The open of lire_entree. Tests replace it to swap the file at the path around the open and put
// ouverture_entree_reelle back afterwards.
using Ouverture_entree = int (*)(const char* chemin, int drapeaux);
int ouverture_entree_reelle(const char* chemin, int drapeaux);
Ouverture_entree& ouverture_entree();

}  // namespace orvaline
