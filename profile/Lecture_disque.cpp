// SPDX-License-Identifier: GPL-3.0-or-later
#include "profile/Lecture_disque.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "profile/Index_fichier.h"
#include "profile/Message_systeme.h"

namespace orvaline {

namespace {

// Reads a whole file through one descriptor and reports its size, time and identity. lire_entree
// opens the path, lets fstat on the open descriptor decide between a refusal and the read, and
// closes the descriptor at one common point. lire_descripteur fills the text and answers with a
// Lecture_tout, which lire_entree turns into a Resultat. The text passed in stays untouched until
// type and size are accepted, and is emptied if the read then fails.
enum class Lecture_tout { lu, illisible, trop_grand };

void noter(const struct stat& st, Etat_disque& etat) {
    etat.taille = static_cast<std::uint64_t>(st.st_size);
    // The cast precedes the product so that it is done in 64 bits: 2 s and 5 ns give 2000000005.
    etat.date = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    etat.appareil = static_cast<std::uint64_t>(st.st_dev);
    etat.inode = static_cast<std::uint64_t>(st.st_ino);
}

// The rest of a regular file open on fd, st its fstat. One byte more than the size meets the end of
// the file; the buffer grows should the file have grown meanwhile, up to one byte past the limit,
// which tells a file too large. errno-style failure in code.
Lecture_tout lire_descripteur(int fd, const struct stat& st, std::uint64_t taille_max, std::string& contenu,
                              int& code) {
    const std::size_t plafond = static_cast<std::size_t>(taille_max) + 1;
    // A file of 100 bytes gets 101: the first read can take all 100, the next asks for one more,
    // gets 0 and ends the loop without growing the buffer.
    contenu.resize(std::min<std::size_t>(static_cast<std::size_t>(st.st_size) + 1, plafond));
    std::size_t lu = 0;
    Lecture_tout r = Lecture_tout::lu;
    while (true) {
        // A full buffer must grow or stop here, since a read of zero bytes would return 0 and pass
        // for the end of the file.
        if (lu == contenu.size()) {
            if (contenu.size() == plafond) break;
            contenu.resize(std::min(contenu.size() * 2, plafond));
        }
        const ssize_t n = ::read(fd, contenu.data() + lu, contenu.size() - lu);
        // Interrupted before any byte was moved: the same offset is tried again.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            code = errno;
            r = Lecture_tout::illisible;
        }
        if (n <= 0) break;
        lu += static_cast<std::size_t>(n);
    }
    if (r == Lecture_tout::lu && lu > taille_max) r = Lecture_tout::trop_grand;
    // Drops the spare bytes after a full read, and leaves no partial text after a failure.
    contenu.resize(r == Lecture_tout::lu ? lu : 0);
    return r;
}

// Why a descriptor that is no regular file cannot be read as a profile file.
Cause nature(mode_t mode) {
    if (S_ISDIR(mode)) return Cause::dossier;
    if (S_ISFIFO(mode)) return Cause::tube;
    if (S_ISCHR(mode) || S_ISBLK(mode)) return Cause::peripherique;
    if (S_ISSOCK(mode)) return Cause::socket;
    return Cause::pas_ordinaire;
}

Resultat refus_entree(Cause cause, int code_systeme = 0) {
    return Resultat::echec(Erreur::ouverture_impossible,
                           {.code = Message::Code::ouverture_refusee, .cause = cause, .code_systeme = code_systeme});
}

Resultat refus_systeme(int code) { return refus_entree(cause_systeme(code), code); }

}  // namespace

bool etat_disque(const std::filesystem::path& chemin, Etat_disque& etat) {
    struct stat st {};
    if (::stat(chemin.c_str(), &st) != 0) return false;
    noter(st, etat);
    return true;
}

bool etat_descripteur(int fd, Etat_disque& etat) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) return false;
    noter(st, etat);
    return true;
}

int ouverture_entree_reelle(const char* chemin, int drapeaux) { return ::open(chemin, drapeaux); }

Ouverture_entree& ouverture_entree() {
    // Returned by reference, so an assignment through it changes the open used by later calls in
    // the whole process.
    static Ouverture_entree o = ouverture_entree_reelle;
    return o;
}

Resultat lire_entree(const std::filesystem::path& chemin, std::uint64_t taille_max, std::string& contenu,
                     Etat_disque* etat) {
    const int fd = ouverture_entree()(chemin.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        // Kept at once, before another call can overwrite errno.
        const int code = errno;
        switch (code) {
            // Handled before cause_systeme, which would give introuvable_chemin, the cause meant
            // for writes.
            case ENOENT: return refus_entree(Cause::introuvable);
            case ELOOP: return refus_entree(Cause::boucle_liens);
            case ENXIO: return refus_entree(nature(S_IFSOCK));  // a socket, or a device without its driver
            default: return refus_systeme(code);
        }
    }
    struct stat st {};
    Resultat r;
    int code = 0;
    if (::fstat(fd, &st) != 0) {
        r = refus_systeme(errno);
    } else if (!S_ISREG(st.st_mode)) {
        r = refus_entree(nature(st.st_mode));
    } else if (static_cast<std::uint64_t>(st.st_size) > taille_max) {
        r = fichier_trop_grand();
    } else {
        // Taken before the read: if the file grows meanwhile, contenu can be longer than
        // etat->taille. It stays filled even when the read fails.
        if (etat) noter(st, *etat);
        switch (lire_descripteur(fd, st, taille_max, contenu, code)) {
            case Lecture_tout::lu: break;
            case Lecture_tout::trop_grand: r = fichier_trop_grand(); break;
            case Lecture_tout::illisible: r = refus_systeme(code); break;
        }
    }
    ::close(fd);
    return r;
}

}  // namespace orvaline
