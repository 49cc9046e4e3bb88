#include "Lecture_disque.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace orvaline {

namespace {

void noter(const struct stat& st, Etat_disque& etat) {
    etat.taille = static_cast<std::uint64_t>(st.st_size);
    etat.date = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    etat.appareil = static_cast<std::uint64_t>(st.st_dev);
    etat.inode = static_cast<std::uint64_t>(st.st_ino);
}

}  // namespace

bool etat_disque(const std::filesystem::path& chemin, Etat_disque& etat) {
    struct stat st {};
    if (::stat(chemin.c_str(), &st) != 0) return false;
    noter(st, etat);
    return true;
}

Lecture_tout lire_tout(const std::filesystem::path& chemin, std::uint64_t taille_max, std::string& contenu,
                       Etat_disque& etat) {
    // O_NONBLOCK: a FIFO at the path must not hang the open; it is refused below.
    const int fd = ::open(chemin.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return Lecture_tout::illisible;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return Lecture_tout::illisible;
    }
    if (static_cast<std::uint64_t>(st.st_size) > taille_max) {
        ::close(fd);
        return Lecture_tout::trop_grand;
    }
    noter(st, etat);
    // One byte more than the size met the end of the file; the buffer grows should the file have
    // grown meanwhile, up to one byte past the limit, which tells a file too large.
    const std::size_t plafond = static_cast<std::size_t>(taille_max) + 1;
    contenu.resize(std::min<std::size_t>(static_cast<std::size_t>(st.st_size) + 1, plafond));
    std::size_t lu = 0;
    Lecture_tout r = Lecture_tout::lu;
    while (true) {
        if (lu == contenu.size()) {
            if (contenu.size() == plafond) break;
            contenu.resize(std::min(contenu.size() * 2, plafond));
        }
        const ssize_t n = ::read(fd, contenu.data() + lu, contenu.size() - lu);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) r = Lecture_tout::illisible;
        if (n <= 0) break;
        lu += static_cast<std::size_t>(n);
    }
    ::close(fd);
    if (r == Lecture_tout::lu && lu > taille_max) r = Lecture_tout::trop_grand;
    contenu.resize(r == Lecture_tout::lu ? lu : 0);
    return r;
}

}  // namespace orvaline
