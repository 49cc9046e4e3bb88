// SPDX-License-Identifier: GPL-3.0-or-later
#include "profile/Attributs_fichier.h"

#include <sys/xattr.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace orvaline {

namespace {

constexpr const char* ACL_ACCES = "system.posix_acl_access";

// The kernel's form of an ACL attribute: a 4-byte version (2), then 8-byte entries of a tag, the
// permissions and an id, little-endian.
constexpr std::uint32_t VERSION_ACL = 2;
constexpr std::uint16_t GROUPE_PROPRIETAIRE = 0x04, MASQUE = 0x10;

// The value of attribute nom, through the descriptor or else the path; false when it has none.
bool lire_attribut(int fd, const std::filesystem::path& chemin, const char* nom, std::vector<char>& valeur) {
    for (int essai = 0; essai < 4; ++essai) {
        const ssize_t n = fd >= 0 ? ::fgetxattr(fd, nom, nullptr, 0) : ::getxattr(chemin.c_str(), nom, nullptr, 0);
        if (n < 0) return false;
        valeur.resize(static_cast<std::size_t>(n));
        const ssize_t m = fd >= 0 ? ::fgetxattr(fd, nom, valeur.data(), valeur.size())
                                  : ::getxattr(chemin.c_str(), nom, valeur.data(), valeur.size());
        if (m >= 0) {
            valeur.resize(static_cast<std::size_t>(m));
            return true;
        }
        if (errno != ERANGE) return false;  // ERANGE: it grew meanwhile, ask its size again
    }
    return false;
}

// The names of the attributes, NUL-separated.
std::vector<char> noms_attributs(int fd, const std::filesystem::path& chemin) {
    std::vector<char> noms;
    for (int essai = 0; essai < 4; ++essai) {
        const ssize_t n = fd >= 0 ? ::flistxattr(fd, nullptr, 0) : ::listxattr(chemin.c_str(), nullptr, 0);
        if (n <= 0) return {};
        noms.resize(static_cast<std::size_t>(n));
        const ssize_t m = fd >= 0 ? ::flistxattr(fd, noms.data(), noms.size())
                                  : ::listxattr(chemin.c_str(), noms.data(), noms.size());
        if (m >= 0) {
            noms.resize(static_cast<std::size_t>(m));
            return noms;
        }
        if (errno != ERANGE) return {};
    }
    return {};
}

std::uint32_t lire_le(const char* p, int octets) {
    std::uint32_t v = 0;
    for (int i = octets - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(p[i]);
    return v;
}

}  // namespace

mode_t mode_sans_acl(int source, const std::filesystem::path& chemin_source, mode_t st_mode) {
    std::vector<char> acl;
    if (!lire_attribut(source, chemin_source, ACL_ACCES, acl)) return st_mode;
    if (acl.size() < 4 || (acl.size() - 4) % 8 != 0 || lire_le(acl.data(), 4) != VERSION_ACL) return st_mode & ~070;
    int groupe = -1, masque = 7;
    for (std::size_t i = 4; i < acl.size(); i += 8) {
        const std::uint32_t etiquette = lire_le(acl.data() + i, 2), permissions = lire_le(acl.data() + i + 2, 2) & 7;
        if (etiquette == GROUPE_PROPRIETAIRE) groupe = static_cast<int>(permissions);
        if (etiquette == MASQUE) masque = static_cast<int>(permissions);
    }
    // An ACL we cannot read gives the group nothing rather than what the mask allows.
    const mode_t bits = groupe < 0 ? 0 : static_cast<mode_t>(groupe & masque);
    return (st_mode & ~static_cast<mode_t>(070)) | (bits << 3);
}

void copier_attributs(int source, const std::filesystem::path& chemin_source, int copie) {
    const std::vector<char> noms = noms_attributs(source, chemin_source);
    std::vector<char> valeur;
    for (std::size_t i = 0; i < noms.size();) {
        const char* nom = noms.data() + i;
        const std::size_t longueur = ::strnlen(nom, noms.size() - i);
        i += longueur + 1;
        if (longueur == 0 || i > noms.size()) continue;
        if (lire_attribut(source, chemin_source, nom, valeur))
            (void)::fsetxattr(copie, nom, valeur.data(), valeur.size(), 0);
    }
}

}  // namespace orvaline
