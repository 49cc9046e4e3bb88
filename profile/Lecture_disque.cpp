#include "Lecture_disque.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace orvaline {

namespace {

void noter(const struct stat& st, Etat_disque& etat) {
    etat.taille = static_cast<std::uint64_t>(st.st_size);
    etat.date = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    etat.appareil = static_cast<std::uint64_t>(st.st_dev);
    etat.inode = static_cast<std::uint64_t>(st.st_ino);
}

// Fills destination[0, taille) from fd at debut; false when the file is shorter or unreadable.
bool lire_fd(int fd, std::uint64_t debut, char* destination, std::size_t taille) {
    std::size_t lu = 0;
    while (lu < taille) {
        const ssize_t n = ::pread(fd, destination + lu, taille - lu, static_cast<off_t>(debut + lu));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        lu += static_cast<std::size_t>(n);
    }
    return true;
}

// Reads fd from its start to its end into texte, which starts at the expected size plus one byte
// and grows should the file have grown meanwhile; texte keeps what was read.
bool lire_jusqu_au_bout(int fd, std::string& texte) {
    std::size_t lu = 0;
    while (true) {
        if (lu == texte.size()) texte.resize(texte.size() * 2 + 1);
        const ssize_t n = ::pread(fd, texte.data() + lu, texte.size() - lu, static_cast<off_t>(lu));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            texte.resize(lu);
            return n == 0;
        }
        lu += static_cast<std::size_t>(n);
    }
}

}  // namespace

bool etat_disque(const std::filesystem::path& chemin, Etat_disque& etat) {
    struct stat st {};
    if (::stat(chemin.c_str(), &st) != 0) return false;
    noter(st, etat);
    return true;
}

bool lire_tout(const std::filesystem::path& chemin, std::string& contenu) {
    const int fd = ::open(chemin.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0;
    if (ok) {
        contenu.resize(static_cast<std::size_t>(st.st_size) + 1);  // one more byte meets the end of the file
        ok = lire_jusqu_au_bout(fd, contenu);
    }
    ::close(fd);
    return ok;
}

Lecture_disque& Lecture_disque::operator=(const Lecture_disque& autre) {
    if (this != &autre) fermer();
    return *this;
}

Lecture_disque::~Lecture_disque() { fermer(); }

void Lecture_disque::fermer() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

bool Lecture_disque::lire(const std::filesystem::path& chemin, const Etat_disque& etat, std::uint64_t debut,
                          std::string& texte) {
    return lire(chemin, etat, debut, texte.data(), texte.size());
}

bool Lecture_disque::lire(const std::filesystem::path& chemin, const Etat_disque& etat, std::uint64_t debut,
                          char* destination, std::size_t taille) {
    if (fd_ < 0 || appareil_ != etat.appareil || inode_ != etat.inode) {
        fermer();
        fd_ = ::open(chemin.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd_ < 0) return false;
        struct stat st {};
        if (::fstat(fd_, &st) != 0) {
            fermer();
            return false;
        }
        appareil_ = static_cast<std::uint64_t>(st.st_dev);
        inode_ = static_cast<std::uint64_t>(st.st_ino);
    }
    return lire_fd(fd_, debut, destination, taille);
}

}  // namespace orvaline
