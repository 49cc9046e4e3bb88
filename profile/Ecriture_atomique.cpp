#include "Ecriture_atomique.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <random>
#include <system_error>

#include "Message_systeme.h"

namespace orvaline {

namespace {

int ouvrir_reel(const char* chemin, int drapeaux, mode_t mode) { return ::open(chemin, drapeaux, mode); }

Resultat echec_ecriture(const std::filesystem::path& cible, const std::string& cause, bool existe) {
    return Resultat::echec(Erreur::ecriture_impossible,
                           "Impossible d'enregistrer le fichier " + cible.filename().string() + " : " + cause +
                               (existe ? ". Le fichier n'a pas été modifié." : ". Le fichier n'a pas été créé."));
}

// The file a path names once the symbolic links of its last component are followed, so that
// the rename replaces the real file and not the link. Errno-style failure in code.
std::filesystem::path suivre_liens(const std::filesystem::path& cible, int& code) {
    std::filesystem::path p = cible;
    for (int i = 0; i < 40; ++i) {
        struct stat st {};
        if (::lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return p;
        std::error_code ec;
        const std::filesystem::path lien = std::filesystem::read_symlink(p, ec);
        if (ec) {
            code = ec.value();
            return {};
        }
        p = lien.is_absolute() ? lien : p.parent_path() / lien;
    }
    code = ELOOP;
    return {};
}

// A unique name beside the preferred one, for when that one is taken.
std::string nom_unique(const std::string& nom, std::mt19937& alea) {
    static constexpr char chiffres[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::string s = nom + ".";
    for (int i = 0; i < 8; ++i) s += chiffres[alea() % 36];
    return s;
}

// Makes the rename itself durable; a failure here no longer endangers the data.
void synchroniser_dossier(const std::filesystem::path& dossier) {
    const int fd = ::open(dossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

Appels_ecriture appels_ecriture_reels() { return {ouvrir_reel, ::write, ::fsync, ::rename}; }

Appels_ecriture& appels_ecriture() {
    static Appels_ecriture appels = appels_ecriture_reels();
    return appels;
}

Resultat ecrire_atomique(const std::filesystem::path& cible, const std::string& contenu,
                         const std::string& nom_temporaire) {
    const Appels_ecriture& sys = appels_ecriture();
    int code = 0;
    const std::filesystem::path reelle = suivre_liens(cible, code);
    if (reelle.empty()) return echec_ecriture(cible, message_systeme(code), true);

    struct stat st {};
    const bool existe = ::stat(reelle.c_str(), &st) == 0;
    if (!existe && errno != ENOENT) return echec_ecriture(cible, message_systeme(errno), false);
    if (existe) {
        if (S_ISDIR(st.st_mode)) return echec_ecriture(cible, message_systeme(EISDIR), true);
        if (!S_ISREG(st.st_mode)) return echec_ecriture(cible, "ce n'est pas un fichier ordinaire", true);
        // A file the operator made read-only stays as it is, even where the folder would allow
        // replacing it (and even for the superuser, whom access() always lets write).
        if ((st.st_mode & 0222) == 0 || ::faccessat(AT_FDCWD, reelle.c_str(), W_OK, AT_EACCESS) != 0)
            return echec_ecriture(cible, "le fichier est protégé en écriture", true);
    }

    std::filesystem::path dossier = reelle.parent_path();
    if (dossier.empty()) dossier = ".";

    // Created exclusively: a file or a link already at the name is never opened, truncated or followed.
    // A replacement starts no wider than the file it replaces; a new file gets 0666 less the umask.
    const mode_t mode_creation = existe ? (st.st_mode & 0666) : 0666;
    const int drapeaux = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    std::mt19937 alea{std::random_device{}()};
    std::filesystem::path temporaire;
    int fd = -1;
    for (int essai = 0; essai < 100 && fd < 0; ++essai) {
        const std::string nom = essai == 0 ? nom_temporaire : nom_unique(nom_temporaire, alea);
        if (nom == reelle.filename().string()) continue;  // a target itself named like the working copy
        temporaire = dossier / nom;
        fd = sys.ouvrir(temporaire.c_str(), drapeaux, mode_creation);
        if (fd < 0 && errno != EEXIST) return echec_ecriture(cible, message_systeme(errno), existe);
    }
    if (fd < 0) return echec_ecriture(cible, message_systeme(EEXIST), existe);

    auto abandonner = [&](int cause) {
        if (fd >= 0) ::close(fd);
        ::unlink(temporaire.c_str());
        return echec_ecriture(cible, message_systeme(cause), existe);
    };

    if (existe) {
        // Best effort: only the superuser may give the copy another owner; chown first, since
        // it clears the set-id bits that the chmod then puts back.
        if (st.st_uid != ::geteuid() || st.st_gid != ::getegid()) (void)::fchown(fd, st.st_uid, st.st_gid);
        (void)::fchmod(fd, st.st_mode & 07777);
    }
    const char* p = contenu.data();
    std::size_t reste = contenu.size();
    while (reste > 0) {
        const ssize_t n = sys.ecrire(fd, p, reste);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return abandonner(n < 0 ? errno : ENOSPC);
        p += n;
        reste -= static_cast<std::size_t>(n);
    }
    if (sys.synchroniser(fd) != 0) return abandonner(errno);
    const int fermeture = ::close(fd);
    fd = -1;
    if (fermeture != 0) return abandonner(errno);
    if (sys.renommer(temporaire.c_str(), reelle.c_str()) != 0) return abandonner(errno);
    synchroniser_dossier(dossier);
    return {};
}

}  // namespace orvaline
