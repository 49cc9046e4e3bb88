// SPDX-License-Identifier: GPL-3.0-or-later
#include "profile/Ecriture_atomique.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <random>

#include "profile/Attributs_fichier.h"
#include "profile/Copies_travail.h"
#include "profile/Message_systeme.h"

namespace orvaline {

namespace {

int ouvrir_reel(const char* chemin, int drapeaux, mode_t mode) { return ::open(chemin, drapeaux, mode); }
int lier_reel(const char* source, const char* nom) {
    return ::linkat(AT_FDCWD, source, AT_FDCWD, nom, AT_SYMLINK_FOLLOW);
}

Resultat echec_ecriture(const std::filesystem::path& cible, Cause cause, int code_systeme, bool existe) {
    return Resultat::echec(Erreur::ecriture_impossible, {.code = Message::Code::ecriture_impossible,
                                                         .cause = cause,
                                                         .code_systeme = code_systeme,
                                                         .detail = cible.filename().string(),
                                                         .suite = existe ? Suite::non_modifie : Suite::non_cree});
}

// Makes the rename itself durable; a failure here no longer endangers the data.
void synchroniser_dossier(const std::filesystem::path& dossier) {
    const int fd = ::open(dossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Whether the file at chemin is still the one expected, read now through one descriptor: the same
// file (device, inode), size and time, and the same bytes.
bool inchange(const std::filesystem::path& chemin, const Fichier_attendu& attendu) {
    std::string lu;
    Etat_disque e;
    return lire_entree(chemin, attendu.etat.taille, lu, &e).ok() && e == attendu.etat && lu == attendu.texte;
}

// O_TMPFILE refused because the file system (or the kernel) has none: the named copy is used.
bool sans_fichier_anonyme(int code) { return code == EOPNOTSUPP || code == EISDIR || code == EINVAL; }

// The temporary copy and what undoes it. The name goes before the descriptor, which holds our
// lock: a cleanup never sees the copy unlocked while it still has its name.
struct Copie {
    int fd = -1;
    std::filesystem::path nom;  // empty while the copy has no name
    ~Copie() {
        if (!nom.empty()) ::unlink(nom.c_str());
        if (fd >= 0) ::close(fd);
    }
};

}  // namespace

Resultat echec_ecriture(const std::filesystem::path& cible, int code_systeme, bool existe) {
    return echec_ecriture(cible, cause_systeme(code_systeme), code_systeme, existe);
}

Appels_ecriture appels_ecriture_reels() { return {ouvrir_reel, ::write, ::fsync, ::rename, lier_reel}; }

Appels_ecriture& appels_ecriture() {
    static Appels_ecriture appels = appels_ecriture_reels();
    return appels;
}

Resultat ecrire_atomique(const std::filesystem::path& cible, const std::string& contenu,
                         const std::string& nom_temporaire, const Fichier_attendu* attendu, Etat_disque* ecrit) {
    return ecrire_atomique_flux(
        cible, [&](const Ecrire_morceau& ecrire) {
            ecrire(contenu);
            return true;
        }, nom_temporaire, attendu, ecrit);
}

Resultat ecrire_atomique_flux(const std::filesystem::path& cible,
                              const std::function<bool(const Ecrire_morceau&)>& produire,
                              const std::string& nom_temporaire, const Fichier_attendu* attendu, Etat_disque* ecrit) {
    const Appels_ecriture& sys = appels_ecriture();
    Cause cause = Cause::aucune;
    int code = 0;
    const std::filesystem::path reelle = suivre_liens(cible, cause, code);
    if (reelle.empty()) return echec_ecriture(cible, cause, code, true);

    struct stat st {};
    const bool existe = ::stat(reelle.c_str(), &st) == 0;
    if (!existe && errno != ENOENT) return echec_ecriture(cible, errno, false);
    if (existe) {
        if (S_ISDIR(st.st_mode)) return echec_ecriture(cible, EISDIR, true);
        if (!S_ISREG(st.st_mode)) return echec_ecriture(cible, Cause::pas_ordinaire, 0, true);
        // A file the operator made read-only stays as it is, even where the folder would allow
        // replacing it (and even for the superuser, whom access() always lets write).
        if ((st.st_mode & 0222) == 0 || ::faccessat(AT_FDCWD, reelle.c_str(), W_OK, AT_EACCESS) != 0)
            return echec_ecriture(cible, Cause::protege, 0, true);
    }
    std::filesystem::path dossier = reelle.parent_path();
    if (dossier.empty()) dossier = ".";
    // The copies that killed writes left here go first.
    nettoyer_copies_travail(reelle, nom_temporaire);

    // The original's attributes are read through one descriptor (the path where it cannot be
    // opened); its group bits hold an ACL's mask, so the copy starts with the owning group's.
    int source = -1;
    mode_t mode = 0666;
    if (existe) {
        source = ::open(reelle.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC);
        mode = mode_sans_acl(source, reelle, st.st_mode & 07777);
    }
    struct Fermer {
        int& fd;
        ~Fermer() {
            if (fd >= 0) ::close(fd);
        }
    } fermer_source{source};

    // First an unnamed copy, given its name only once complete; else a named one, created
    // exclusively: a file or a link already at the name is never opened, truncated or followed.
    // Either way the name is one a later cleanup knows for ours (Copies_travail.h), and the copy
    // is locked from its creation until it is renamed or removed.
    // A new file gets 0666 less the umask; a replacement starts no wider than the file it replaces.
    Copie copie;
    const mode_t mode_creation = mode & 0666;
    const bool proc = ::access("/proc/self/fd", X_OK) == 0;  // where the unnamed copy gets its name
    if (proc) {
        copie.fd = sys.ouvrir(dossier.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode_creation);
        if (copie.fd < 0 && !sans_fichier_anonyme(errno)) return echec_ecriture(cible, errno, existe);
    }
    std::mt19937 alea{std::random_device{}()};
    auto nommer = [&](auto&& essayer) -> int {  // the first free name that essayer takes, or an errno
        for (int essai = 0; essai < 100; ++essai) {
            const std::string nom = nom_copie_travail(nom_temporaire, alea);
            if (nom == reelle.filename().string()) continue;  // a target itself named like a working copy
            const std::filesystem::path p = dossier / nom;
            if (essayer(p)) {
                copie.nom = p;
                return 0;
            }
            if (errno != EEXIST) return errno;
        }
        return EEXIST;
    };
    const bool anonyme = copie.fd >= 0;
    if (anonyme) {
        (void)verrouiller_copie(copie.fd, false);
    } else {
        const int e = nommer([&](const std::filesystem::path& p) {
            copie.fd = sys.ouvrir(p.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode_creation);
            if (copie.fd < 0) return false;
            if (verrouiller_copie(copie.fd, true)) return true;
            // Taken for a leftover by a cleanup before we held it: gone, or about to be.
            ::unlink(p.c_str());
            ::close(copie.fd);
            copie.fd = -1;
            errno = EEXIST;
            return false;
        });
        if (e != 0) return echec_ecriture(cible, e, existe);
    }

    if (existe) {
        // Best effort: only the superuser may give the copy another owner; chown first, since
        // it clears the set-id bits that the chmod then puts back. Setting the ACL last sets the
        // group bits to its mask, as the original has them.
        if (st.st_uid != ::geteuid() || st.st_gid != ::getegid()) (void)::fchown(copie.fd, st.st_uid, st.st_gid);
        (void)::fchmod(copie.fd, mode);
        copier_attributs(source, reelle, copie.fd);
    }
    int erreur_ecriture = 0;  // the errno of the first failed write
    const Ecrire_morceau ecrire = [&](std::string_view morceau) {
        const char* p = morceau.data();
        std::size_t reste = erreur_ecriture == 0 ? morceau.size() : 0;
        while (reste > 0) {
            const ssize_t n = sys.ecrire(copie.fd, p, reste);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                erreur_ecriture = n < 0 ? errno : ENOSPC;
                break;
            }
            p += n;
            reste -= static_cast<std::size_t>(n);
        }
        return erreur_ecriture == 0;
    };
    const bool complet = produire(ecrire);
    if (erreur_ecriture != 0) return echec_ecriture(cible, erreur_ecriture, existe);
    if (!complet) return Resultat::echec(Erreur::ecriture_impossible);
    if (sys.synchroniser(copie.fd) != 0) return echec_ecriture(cible, errno, existe);
    Etat_disque nouveau;
    const bool etat_connu = etat_descripteur(copie.fd, nouveau);

    // The original is looked at again as late as possible: a change made while the copy was
    // written is not replaced.
    if (attendu && !inchange(reelle, *attendu)) return Resultat::echec(Erreur::fichier_change, {});
    if (anonyme) {
        // Named and renamed in two calls in a row: a kill between them is the only one that
        // leaves the (complete) copy beside the file, under a name the next cleanup removes.
        const std::string source_lien = "/proc/self/fd/" + std::to_string(copie.fd);
        const int e = nommer([&](const std::filesystem::path& n) { return sys.lier(source_lien.c_str(), n.c_str()) == 0; });
        if (e != 0) return echec_ecriture(cible, e, existe);
    } else {
        // close reports what a network file system could not write; a second descriptor keeps
        // our lock on the copy until it is renamed.
        const int garde = ::fcntl(copie.fd, F_DUPFD_CLOEXEC, 0);
        const int fermeture = ::close(copie.fd);
        copie.fd = garde;
        if (fermeture != 0) return echec_ecriture(cible, errno, existe);
    }
    if (sys.renommer(copie.nom.c_str(), reelle.c_str()) != 0) return echec_ecriture(cible, errno, existe);
    copie.nom.clear();
    synchroniser_dossier(dossier);
    if (ecrit && !(etat_connu ? (*ecrit = nouveau, true) : etat_disque(reelle, *ecrit))) *ecrit = Etat_disque{};
    return {};
}

}  // namespace orvaline
