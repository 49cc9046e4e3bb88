#include "profile/Message.h"

#include <filesystem>

namespace orvaline {

namespace {

std::string n(long v) { return std::to_string(v); }

std::string suite_francaise(Suite s) {
    switch (s) {
        case Suite::aucune: break;
        case Suite::non_modifie: return " Le fichier n'a pas été modifié.";
        case Suite::non_cree: return " Le fichier n'a pas été créé.";
    }
    return {};
}

std::string ecriture(const std::string& nom, const Message& m) {
    return "Impossible d'enregistrer le fichier " + nom + " : " + cause_francaise(m) + ".";
}

// The sentence without what follows it.
std::string phrase(const Message& m) {
    using C = Message::Code;
    const std::string ouvrir = "Impossible d'ouvrir ce fichier : ";
    const std::string pas_profils = ", ce n'est pas un fichier de profils.";
    const std::string reglages = "Le fichier de réglages " + m.detail +
                                 " ne peut être ni lu ni créé, la hauteur de bourrage par défaut 0.50 m est utilisée. (";
    switch (m.code) {
        case C::aucun: return {};
        case C::ouverture_impossible: return "Impossible d'ouvrir ce fichier";
        case C::ouverture_refusee: return ouvrir + cause_francaise(m) + ".";
        case C::memoire_insuffisante: return "Impossible de lire ce fichier : mémoire insuffisante.";
        case C::fichier_vide: return ouvrir + "le fichier est vide.";
        case C::caracteres_controle:
            return ouvrir + "la ligne " + n(m.ligne) + " contient des caractères de contrôle" + pas_profils;
        case C::retour_chariot_isole:
            return ouvrir + "la ligne " + n(m.ligne) + " contient un retour chariot isolé au milieu de la ligne" +
                   pas_profils;
        case C::sans_nb_profil:
            return ouvrir + "la première ligne n'est pas « NB_PROFIL= » suivi d'un nombre" + pas_profils;
        case C::entete_hors_entier:
            return ouvrir + "le nombre de profils de la ligne 1 ne tient pas dans un entier, la limite est de " +
                   n(m.limite) + " profils par fichier.";
        case C::trop_de_profils:
            return ouvrir + "le fichier contient plus de " + n(m.limite) + " profils (la ligne " + n(m.ligne) +
                   " termine le " + n(m.limite + 1) + "e), la limite est de " + n(m.limite) + " profils par fichier.";
        case C::num_profil_dans_bloc:
            return ouvrir + "la ligne " + n(m.ligne) +
                   " « NUM_PROFIL » se trouve à l'intérieur du profil commencé à la ligne " + n(m.autre_ligne) +
                   " : il manque une ligne « FIN_PROFIL » avant elle, le fichier est abîmé.";
        case C::fin_profil_manquante:
            return ouvrir + "le profil commencé à la ligne " + n(m.autre_ligne) +
                   " n'a pas de ligne « FIN_PROFIL » : le fichier se termine ligne " + n(m.ligne) +
                   " au milieu de ce profil, il est coupé ou abîmé.";
        case C::fichier_trop_grand:
            return ouvrir + "il dépasse " + n(m.valeur) + " Mo, plus qu'un fichier de " + n(m.limite) +
                   " profils ne peut en contenir.";
        case C::forage_coupe:
            return ouvrir + "le bloc de forage se termine avant la ligne " + m.detail + " (ligne " + n(m.ligne) + ").";
        case C::ligne_forage_illisible:
            return ouvrir + "la ligne " + n(m.ligne) + " est illisible (« " + m.detail + " » suivi d'un nombre attendu).";
        case C::ligne_point_illisible:
            return ouvrir + "la ligne " + n(m.ligne) + " est illisible (point « HT=<nombre> HD=<nombre> » attendu).";
        case C::trou_hors_limites:
            return ouvrir + "le trou numéro " + n(m.valeur) + " (ligne " + n(m.ligne) +
                   ") sort des numéros permis, de 0 à " + n(m.limite) + ".";
        case C::valeur_hors_limites:
            return ouvrir + "la valeur " + n(m.valeur) + " de « " + m.detail + " » (ligne " + n(m.ligne) +
                   ") sort des valeurs permises, de 0 à " + n(m.limite) + ".";
        case C::trop_de_points:
            return ouvrir + "la raie " + n(m.raie) + " a plus de " + n(m.limite) + " points (ligne " + n(m.ligne) +
                   "), la limite est de " + n(m.limite) + " points par raie.";
        case C::ecriture_impossible: return ecriture(m.detail, m);
        case C::profil_non_enregistrable:
            return "Impossible d'enregistrer le profil" + (m.profil > 0 ? " " + n(m.profil) : std::string()) + " : " +
                   cause_francaise(m) + ".";
        case C::profil_inexistant: return "Le profil " + n(m.profil) + " n'existe pas.";
        case C::aucun_fichier: return "Aucun fichier de profils n'est ouvert.";
        case C::reglages_secours: return reglages + cause_francaise(m) + ")";
        case C::reglages_secours_creation:
            return reglages + ecriture(std::filesystem::path(m.detail).filename().string(), m) +
                   suite_francaise(m.suite) + ")";
    }
    return {};
}

}  // namespace

std::string cause_francaise(const Message& m) {
    switch (m.cause) {
        case Cause::aucune: break;
        case Cause::systeme: return "erreur du système (code " + n(m.code_systeme) + ")";
        case Cause::introuvable_chemin: return "fichier ou dossier introuvable";
        case Cause::permission: return "permission refusée";
        case Cause::disque_plein: return "disque plein";
        case Cause::lecture_seule: return "support en lecture seule";
        case Cause::pas_un_dossier: return "un élément du chemin n'est pas un dossier";
        case Cause::nom_trop_long: return "nom de fichier trop long";
        case Cause::erreur_support: return "erreur de lecture ou d'écriture sur le support";
        case Cause::introuvable: return "fichier introuvable";
        case Cause::boucle_liens: return "boucle de liens symboliques";
        case Cause::lien_protege:
            return "lien symbolique d'un autre utilisateur dans un dossier partagé, qui n'est pas suivi";
        case Cause::dossier: return "c'est un dossier";
        case Cause::tube: return "c'est un tube (FIFO), pas un fichier ordinaire";
        case Cause::peripherique: return "c'est un périphérique, pas un fichier ordinaire";
        case Cause::socket: return "c'est une socket, pas un fichier ordinaire";
        case Cause::pas_ordinaire: return "ce n'est pas un fichier ordinaire";
        case Cause::protege: return "le fichier est protégé en écriture";
        case Cause::point_invalide:
            return "le point " + n(m.valeur) + " de la raie " + n(m.raie) + " n'a pas de coordonnées valides";
        case Cause::trou_hors_limites:
            return "le numéro de trou " + n(m.valeur) + " sort des numéros permis, de 0 à " + n(m.limite);
        case Cause::pourcentage_hors_limites:
            return "le pourcentage " + n(m.valeur) + " sort des valeurs permises, de 0 à " + n(m.limite);
        case Cause::valeur_non_nombre: return "une valeur de forage n'est pas un nombre";
    }
    return {};
}

std::string texte_francais(const Message& m) {
    if (m.code == Message::Code::reglages_secours_creation) return phrase(m);  // its suite is inside
    return phrase(m) + suite_francaise(m.suite);
}

}  // namespace orvaline
