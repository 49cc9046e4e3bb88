#include "Ecriture_atomique.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace orvaline {

namespace {

std::string raison(int code) { return std::strerror(code); }

Resultat echec_ecriture(const std::filesystem::path& cible, const std::string& detail) {
    return Resultat::echec(Erreur::ecriture_impossible,
                           "Impossible d'enregistrer le fichier " + cible.filename().string() + " : " + detail +
                               ". Le fichier n'a pas été modifié.");
}

// Makes the rename itself durable; a failure here no longer endangers the data.
void synchroniser_dossier(const std::filesystem::path& dossier) {
    const int fd = ::open(dossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

Resultat ecrire_atomique(const std::filesystem::path& cible, const std::string& contenu,
                         const std::string& nom_temporaire) {
    std::filesystem::path dossier = cible.parent_path();
    if (dossier.empty()) dossier = ".";
    const std::filesystem::path temporaire = dossier / nom_temporaire;

    // The copy keeps the permissions of the file it replaces.
    mode_t mode = 0666;
    struct stat st {};
    if (::stat(cible.c_str(), &st) == 0) mode = st.st_mode & 07777;

    const int fd = ::open(temporaire.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
    if (fd < 0) return echec_ecriture(cible, raison(errno));

    auto abandonner = [&](int code) {
        ::close(fd);
        ::unlink(temporaire.c_str());
        return echec_ecriture(cible, raison(code));
    };

    (void)::fchmod(fd, mode);  // best effort: the umask may have narrowed the mode
    const char* p = contenu.data();
    std::size_t reste = contenu.size();
    while (reste > 0) {
        const ssize_t n = ::write(fd, p, reste);
        if (n < 0) {
            if (errno == EINTR) continue;
            return abandonner(errno);
        }
        p += n;
        reste -= static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0) return abandonner(errno);
    if (::close(fd) != 0) {
        const int code = errno;
        ::unlink(temporaire.c_str());
        return echec_ecriture(cible, raison(code));
    }
    if (::rename(temporaire.c_str(), cible.c_str()) != 0) {
        const int code = errno;
        ::unlink(temporaire.c_str());
        return echec_ecriture(cible, raison(code));
    }
    synchroniser_dossier(dossier);
    return {};
}

}  // namespace orvaline
