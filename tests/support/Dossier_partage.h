// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A shared folder like /tmp (sticky, writable by all) inside a test's private folder, and symbolic
// links planted there by another user of the machine, as someone else would plant them.

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace orvaline::essai {

// The other user: "nobody", or its usual number.
inline uid_t autre_utilisateur() {
    const passwd* pw = ::getpwnam("nobody");
    return pw ? pw->pw_uid : 65534;
}
inline gid_t groupe_autre_utilisateur() {
    const passwd* pw = ::getpwnam("nobody");
    return pw ? pw->pw_gid : 65534;
}

// Makes the folder dossier with the mode given (umask aside); true when it is there with it.
inline bool creer_dossier_partage(const std::filesystem::path& dossier, mode_t mode = 01777) {
    return ::mkdir(dossier.c_str(), 0700) == 0 && ::chmod(dossier.c_str(), mode) == 0;
}

// Creates the link nom -> cible in dossier as the other user: a child process takes that user and
// makes the link through a descriptor of the folder (the private folders above it stay closed to
// it). False when this process cannot take another user (it is not root) or the link is refused.
inline bool planter_lien(const std::filesystem::path& dossier, const std::string& nom, const std::filesystem::path& cible) {
    const int fd = ::open(dossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const uid_t uid = autre_utilisateur();
    const gid_t gid = groupe_autre_utilisateur();
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (::setgid(gid) != 0 || ::setuid(uid) != 0 || ::geteuid() != uid) ::_exit(2);
        ::_exit(::symlinkat(cible.c_str(), fd, nom.c_str()) == 0 ? 0 : 1);
    }
    int statut = 0;
    const bool fait = pid > 0 && ::waitpid(pid, &statut, 0) == pid && WIFEXITED(statut) && WEXITSTATUS(statut) == 0;
    ::close(fd);
    return fait;
}

}  // namespace orvaline::essai
