// SPDX-License-Identifier: GPL-3.0-or-later
#include "profile/Copies_travail.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <deque>
#include <string_view>
#include <system_error>

#include "profile/Message_systeme.h"

namespace orvaline {

namespace {

constexpr char chiffres[] = "0123456789abcdefghijklmnopqrstuvwxyz";
constexpr std::size_t longueur_alea = 8;
// A file name's limit on Linux file systems, less the longest suffix (".<10 digits>.<8>").
constexpr std::size_t longueur_prefixe_max = 255 - (1 + 10 + 1 + longueur_alea);

std::string prefixe(const std::string& nom_temporaire) { return nom_temporaire.substr(0, longueur_prefixe_max); }

bool dans(std::string_view s, std::string_view alphabet) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [&](char c) { return alphabet.find(c) != std::string_view::npos; });
}

bool meme_fichier(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// The descriptor a cleanup locks the copy through: for reading, or for writing where the copy's
// mode gives its owner no read.
int ouvrir_pour_verrou(int dossier, const char* nom) {
    const int drapeaux = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    const int fd = ::openat(dossier, nom, O_RDONLY | drapeaux);
    return fd >= 0 ? fd : ::openat(dossier, nom, O_WRONLY | drapeaux);
}

// Whether the kernel's protected-link rule lets the link lien, met in the folder dossier, be
// followed: anywhere but in a sticky folder writable by all, and there only a link of our own or
// of the folder's owner.
bool lien_permis(const struct stat& lien, const std::filesystem::path& dossier) {
    if (lien.st_uid == ::geteuid()) return true;
    struct stat d {};
    if (::stat(dossier.c_str(), &d) != 0) return false;
    if ((d.st_mode & (S_ISVTX | S_IWOTH)) != (S_ISVTX | S_IWOTH)) return true;
    return d.st_uid == lien.st_uid;
}

}  // namespace

std::string nom_copie_travail(const std::string& nom_temporaire, std::mt19937& alea) {
    std::string s = prefixe(nom_temporaire) + "." + std::to_string(::getpid()) + ".";
    for (std::size_t i = 0; i < longueur_alea; ++i) s += chiffres[alea() % 36];
    return s;
}

bool est_copie_travail(const std::string& nom, const std::string& nom_temporaire) {
    const std::string p = prefixe(nom_temporaire);
    if (nom.size() <= p.size() || nom.compare(0, p.size(), p) != 0 || nom[p.size()] != '.') return false;
    const std::string_view reste = std::string_view(nom).substr(p.size() + 1);
    const std::size_t point = reste.find('.');
    if (point == std::string_view::npos || point > 10) return false;
    const std::string_view alea = reste.substr(point + 1);
    return dans(reste.substr(0, point), "0123456789") && alea.size() == longueur_alea && dans(alea, chiffres);
}

std::filesystem::path suivre_liens(const std::filesystem::path& cible, Cause& cause, int& code) {
    namespace fs = std::filesystem;
    const auto echec = [&](Cause c, int e) {
        cause = c;
        code = e;
        return fs::path{};
    };
    std::error_code ec;
    const fs::path absolu = fs::absolute(cible, ec);
    if (ec) return echec(cause_systeme(ec.value()), ec.value());
    // The path is resolved part after part, as the kernel does, so that each link is judged in the
    // folder it lies in; a link's own parts go in front of those still to resolve.
    const fs::path relatif = absolu.relative_path();
    std::deque<fs::path> reste(relatif.begin(), relatif.end());
    fs::path courant = absolu.root_path();
    int liens = 0;
    while (!reste.empty()) {
        const fs::path partie = std::move(reste.front());
        reste.pop_front();
        if (partie.empty() || partie == ".") continue;
        if (partie == "..") {
            courant = courant.parent_path();
            continue;
        }
        fs::path p = courant / partie;
        struct stat st {};
        if (::lstat(p.c_str(), &st) != 0) {
            // Missing (or out of reach) from here on: the rest is taken as written, and the
            // write says what is wrong with it.
            for (const fs::path& r : reste) p /= r;
            return p;
        }
        if (!S_ISLNK(st.st_mode)) {
            courant = std::move(p);
            continue;
        }
        if (++liens > 40) return echec(Cause::boucle_liens, ELOOP);
        if (!lien_permis(st, courant)) return echec(Cause::lien_protege, EACCES);
        const fs::path lien = fs::read_symlink(p, ec);
        if (ec) return echec(cause_systeme(ec.value()), ec.value());
        if (lien.is_absolute()) courant = lien.root_path();
        const fs::path parties = lien.relative_path();
        reste.insert(reste.begin(), parties.begin(), parties.end());
    }
    return courant;
}

bool verrouiller_copie(int fd, bool nommee) {
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) return errno != EWOULDBLOCK;
    // A named copy that a cleanup removed just before our lock has no name left.
    struct stat st {};
    return !nommee || (::fstat(fd, &st) == 0 && st.st_nlink > 0);
}

int nettoyer_copies_travail(const std::filesystem::path& cible, const std::string& nom_temporaire) {
    Cause cause = Cause::aucune;
    int code = 0;
    const std::filesystem::path reelle = suivre_liens(cible, cause, code);
    if (reelle.empty()) return 0;
    std::filesystem::path chemin_dossier = reelle.parent_path();
    if (chemin_dossier.empty()) chemin_dossier = ".";
    struct stat epargne {};
    const bool cible_existe = ::stat(reelle.c_str(), &epargne) == 0;

    // Everything below goes through the folder's descriptor: a folder renamed or replaced by a
    // link meanwhile is never searched in its stead.
    const int dossier = ::open(chemin_dossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dossier < 0) return 0;
    DIR* liste = ::fdopendir(::fcntl(dossier, F_DUPFD_CLOEXEC, 0));
    if (!liste) {
        ::close(dossier);
        return 0;
    }
    int retires = 0;
    while (const dirent* e = ::readdir(liste)) {
        const std::string nom = e->d_name;
        if (!est_copie_travail(nom, nom_temporaire)) continue;
        // Ours and alone: a regular file (not a link) of our user, no other name, not the file itself.
        struct stat st {};
        if (::fstatat(dossier, nom.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode) ||
            st.st_uid != ::geteuid() || st.st_nlink != 1 || (cible_existe && meme_fichier(st, epargne)))
            continue;
        const int fd = ouvrir_pour_verrou(dossier, nom.c_str());
        if (fd < 0) continue;
        struct stat ouvert {}, encore {};
        // Locked means no live writer holds it; the name must still be the file that was locked.
        if (::fstat(fd, &ouvert) == 0 && meme_fichier(ouvert, st) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
            ::fstatat(dossier, nom.c_str(), &encore, AT_SYMLINK_NOFOLLOW) == 0 && meme_fichier(encore, st) &&
            encore.st_nlink == 1 && ::unlinkat(dossier, nom.c_str(), 0) == 0)
            ++retires;
        ::close(fd);
    }
    ::closedir(liste);
    ::close(dossier);
    return retires;
}

}  // namespace orvaline
