#pragma once
// Reads of the profile file from the disk: its state (size, time, identity), the whole file, and
// pieces of it through a descriptor kept open while the path names the same file.

#include <cstdint>
#include <filesystem>
#include <string>

namespace orvaline {

struct Etat_disque {
    std::uint64_t taille = 0;
    std::int64_t date = 0;       // modification time, ns since the epoch
    std::uint64_t appareil = 0;  // device and inode: a rename over the path makes another file
    std::uint64_t inode = 0;
};

// State of the file at chemin, in one call; false when it cannot be had.
bool etat_disque(const std::filesystem::path& chemin, Etat_disque& etat);

// The whole file; false when it cannot be read.
bool lire_tout(const std::filesystem::path& chemin, std::string& contenu);

class Lecture_disque {
public:
    Lecture_disque() = default;
    // A copy opens its own descriptor when it first needs one.
    Lecture_disque(const Lecture_disque&) {}
    Lecture_disque& operator=(const Lecture_disque&);
    ~Lecture_disque();

    // Fills texte with the bytes at offset debut of the file at chemin, whose state was just
    // taken as etat. The descriptor of an earlier read is used again only when it is that same
    // file (device and inode); otherwise the path is opened again. False when the file cannot
    // be read or is shorter than asked.
    bool lire(const std::filesystem::path& chemin, const Etat_disque& etat, std::uint64_t debut, std::string& texte);
    bool lire(const std::filesystem::path& chemin, const Etat_disque& etat, std::uint64_t debut, char* destination,
              std::size_t taille);
    void fermer();

private:
    int fd_ = -1;
    std::uint64_t appareil_ = 0, inode_ = 0;
};

}  // namespace orvaline
