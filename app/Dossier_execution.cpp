// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Dossier_execution.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace {

constexpr std::string_view prefixe = "orvaline-execution-";
constexpr std::size_t longueur_suffixe = 6;  // the XXXXXX of mkdtemp

std::string dossier_temporaire() {
    const char* tmp = std::getenv("TMPDIR");
    return tmp && *tmp == '/' ? tmp : "/tmp";
}

bool vivant(pid_t pid) { return ::kill(pid, 0) == 0 || errno == EPERM; }

// Empties the folder open on fd (which it closes), entry by entry through the descriptors: a link
// inside is removed, never followed. profondeur bounds the folders met inside.
void vider(int fd, int profondeur) {
    DIR* d = ::fdopendir(fd);
    if (!d) {
        ::close(fd);
        return;
    }
    while (const dirent* e = ::readdir(d)) {
        const std::string_view nom = e->d_name;
        if (nom == "." || nom == "..") continue;
        if (::unlinkat(fd, e->d_name, 0) == 0 || profondeur == 0) continue;
        const int sous = ::openat(fd, e->d_name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (sous < 0) continue;
        vider(sous, profondeur - 1);
        ::unlinkat(fd, e->d_name, AT_REMOVEDIR);
    }
    ::closedir(d);
}

// The process that made the folder named nom ("orvaline-execution-<pid>-XXXXXX"); 0 for any other
// name.
pid_t proprietaire(std::string_view nom) {
    if (!nom.starts_with(prefixe)) return 0;
    nom.remove_prefix(prefixe.size());
    const std::size_t tiret = nom.find('-');
    if (tiret == std::string_view::npos || nom.size() - tiret - 1 != longueur_suffixe) return 0;
    pid_t pid = 0;
    const auto [fin, ec] = std::from_chars(nom.data(), nom.data() + tiret, pid);
    if (ec != std::errc() || fin != nom.data() + tiret || pid <= 0) return 0;
    return pid;
}

// Removes from dossier the folders of that name owned by this user whose process is gone, never
// through a symbolic link.
void retirer_abandonnes(const std::string& dossier) {
    const int base = ::open(dossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (base < 0) return;
    const int copie = ::dup(base);
    DIR* d = copie >= 0 ? ::fdopendir(copie) : nullptr;
    if (!d && copie >= 0) ::close(copie);
    while (d) {
        const dirent* e = ::readdir(d);
        if (!e) break;
        const pid_t pid = proprietaire(e->d_name);
        if (pid == 0 || pid == ::getpid() || vivant(pid)) continue;
        // Opened without following a link, then checked on that descriptor: a folder, ours.
        const int fd = ::openat(base, e->d_name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat st {};
        if (::fstat(fd, &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) {
            ::close(fd);
            continue;
        }
        vider(fd, 8);
        ::unlinkat(base, e->d_name, AT_REMOVEDIR);
    }
    if (d) ::closedir(d);
    ::close(base);
}

}  // namespace

Dossier_execution::Dossier_execution() {
    const std::string tmp = dossier_temporaire();
    retirer_abandonnes(tmp);
    const char* existant = std::getenv("XDG_RUNTIME_DIR");
    if (existant && *existant) return;
    // The name carries the pid, so that a later run can tell a folder whose run is gone.
    std::string modele = tmp + "/" + std::string(prefixe) + std::to_string(::getpid()) + "-XXXXXX";
    // mkdtemp makes the folder 0700 and never reuses an existing name.
    if (!::mkdtemp(modele.data())) return;
    chemin_ = modele;
    ::setenv("XDG_RUNTIME_DIR", chemin_.c_str(), 1);
}

Dossier_execution::~Dossier_execution() {
    if (chemin_.empty()) return;
    std::error_code ec;
    std::filesystem::remove_all(chemin_, ec);
}
