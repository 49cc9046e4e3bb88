#include "Message_systeme.h"

#include <cerrno>

namespace orvaline {

std::string message_systeme(int code) {
    switch (code) {
        case ENOENT: return "fichier ou dossier introuvable";
        case EACCES:
        case EPERM: return "permission refusée";
        case ENOSPC:
        case EDQUOT: return "disque plein";
        case EROFS: return "support en lecture seule";
        case EISDIR: return "c'est un dossier";
        case ENOTDIR: return "un élément du chemin n'est pas un dossier";
        case ENAMETOOLONG: return "nom de fichier trop long";
        case EIO: return "erreur de lecture ou d'écriture sur le support";
        default: return "erreur du système (code " + std::to_string(code) + ")";
    }
}

}  // namespace orvaline
