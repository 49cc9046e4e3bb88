// SPDX-License-Identifier: GPL-3.0-or-later
#include "profile/Message_systeme.h"

#include <cerrno>

namespace orvaline {

// Sorts an errno into a Cause, which message_systeme then has worded by cause_francaise.
Cause cause_systeme(int code) {
    switch (code) {
        case ENOENT: return Cause::introuvable_chemin;
        case EACCES:
        case EPERM: return Cause::permission;
        case ENOSPC:
        case EDQUOT: return Cause::disque_plein;
        case EROFS: return Cause::lecture_seule;
        case EISDIR: return Cause::dossier;
        case ENOTDIR: return Cause::pas_un_dossier;
        case ENAMETOOLONG: return Cause::nom_trop_long;
        case EIO: return Cause::erreur_support;
        default: return Cause::systeme;
    }
}

std::string message_systeme(int code) {
    // The number goes along with every cause, because Cause::systeme has nothing else to tell one
    // error from another.
    return cause_francaise({.cause = cause_systeme(code), .code_systeme = code});
}

}  // namespace orvaline
