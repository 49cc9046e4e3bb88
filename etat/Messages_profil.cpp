#include "etat/Messages_profil.h"

#include <QFileInfo>

using orvaline::Cause;
using orvaline::Message;
using orvaline::Suite;

namespace {

// Numbers are plain integers, as in the file, whatever the language.
QString n(long v) { return QString::number(v); }

}  // namespace

QString Messages_profil::cause(const Message& m) {
    switch (m.cause) {
        case Cause::aucune: break;
        case Cause::systeme: return tr("erreur du système (code %1)").arg(m.code_systeme);
        case Cause::introuvable_chemin: return tr("fichier ou dossier introuvable");
        case Cause::permission: return tr("permission refusée");
        case Cause::disque_plein: return tr("disque plein");
        case Cause::lecture_seule: return tr("support en lecture seule");
        case Cause::pas_un_dossier: return tr("un élément du chemin n'est pas un dossier");
        case Cause::nom_trop_long: return tr("nom de fichier trop long");
        case Cause::erreur_support: return tr("erreur de lecture ou d'écriture sur le support");
        case Cause::introuvable: return tr("fichier introuvable");
        case Cause::boucle_liens: return tr("boucle de liens symboliques");
        case Cause::lien_protege: return tr("lien symbolique d'un autre utilisateur dans un dossier partagé, qui n'est pas suivi");
        case Cause::dossier: return tr("c'est un dossier");
        case Cause::tube: return tr("c'est un tube (FIFO), pas un fichier ordinaire");
        case Cause::peripherique: return tr("c'est un périphérique, pas un fichier ordinaire");
        case Cause::socket: return tr("c'est une socket, pas un fichier ordinaire");
        case Cause::pas_ordinaire: return tr("ce n'est pas un fichier ordinaire");
        case Cause::protege: return tr("le fichier est protégé en écriture");
        case Cause::point_invalide:
            return tr("le point %1 de la raie %2 n'a pas de coordonnées valides").arg(n(m.valeur), n(m.raie));
        case Cause::trou_hors_limites:
            return tr("le numéro de trou %1 sort des numéros permis, de 0 à %2").arg(n(m.valeur), n(m.limite));
        case Cause::pourcentage_hors_limites:
            return tr("le pourcentage %1 sort des valeurs permises, de 0 à %2").arg(n(m.valeur), n(m.limite));
        case Cause::valeur_non_nombre: return tr("une valeur de forage n'est pas un nombre");
    }
    return {};
}

QString Messages_profil::suite(Suite s) {
    switch (s) {
        case Suite::aucune: break;
        case Suite::non_modifie: return QStringLiteral(" ") + tr("Le fichier n'a pas été modifié.");
        case Suite::non_cree: return QStringLiteral(" ") + tr("Le fichier n'a pas été créé.");
    }
    return {};
}

QString Messages_profil::ecriture(const QString& nom, const Message& m) {
    return tr("Impossible d'enregistrer le fichier %1 : %2.").arg(nom, cause(m));
}

// The sentence without what follows it. Names from the file (keys, file names) are put in as
// they are.
QString Messages_profil::phrase(const Message& m) {
    using C = Message::Code;
    const QString detail = QString::fromStdString(m.detail);
    switch (m.code) {
        case C::aucun: return {};
        case C::ouverture_impossible: return tr("Impossible d'ouvrir ce fichier");
        case C::ouverture_refusee: return tr("Impossible d'ouvrir ce fichier : %1.").arg(cause(m));
        case C::memoire_insuffisante: return tr("Impossible de lire ce fichier : mémoire insuffisante.");
        case C::fichier_vide: return tr("Impossible d'ouvrir ce fichier : le fichier est vide.");
        case C::caracteres_controle:
            return tr("Impossible d'ouvrir ce fichier : la ligne %1 contient des caractères de contrôle, ce n'est pas "
                      "un fichier de profils.")
                .arg(m.ligne);
        case C::retour_chariot_isole:
            return tr("Impossible d'ouvrir ce fichier : la ligne %1 contient un retour chariot isolé au milieu de la "
                      "ligne, ce n'est pas un fichier de profils.")
                .arg(m.ligne);
        case C::sans_nb_profil:
            return tr("Impossible d'ouvrir ce fichier : la première ligne n'est pas « NB_PROFIL= » suivi d'un nombre, "
                      "ce n'est pas un fichier de profils.");
        case C::entete_hors_entier:
            return tr("Impossible d'ouvrir ce fichier : le nombre de profils de la ligne 1 ne tient pas dans un "
                      "entier, la limite est de %1 profils par fichier.")
                .arg(m.limite);
        case C::trop_de_profils:
            return tr("Impossible d'ouvrir ce fichier : le fichier contient plus de %1 profils (la ligne %2 termine "
                      "le %3e), la limite est de %1 profils par fichier.")
                .arg(n(m.limite), n(m.ligne), n(m.limite + 1));
        case C::num_profil_dans_bloc:
            return tr("Impossible d'ouvrir ce fichier : la ligne %1 « NUM_PROFIL » se trouve à l'intérieur du profil "
                      "commencé à la ligne %2 : il manque une ligne « FIN_PROFIL » avant elle, le fichier est abîmé.")
                .arg(n(m.ligne), n(m.autre_ligne));
        case C::fin_profil_manquante:
            return tr("Impossible d'ouvrir ce fichier : le profil commencé à la ligne %1 n'a pas de ligne "
                      "« FIN_PROFIL » : le fichier se termine ligne %2 au milieu de ce profil, il est coupé ou abîmé.")
                .arg(n(m.autre_ligne), n(m.ligne));
        case C::fichier_trop_grand:
            return tr("Impossible d'ouvrir ce fichier : il dépasse %1 Mo, plus qu'un fichier de %2 profils ne peut en "
                      "contenir.")
                .arg(n(m.valeur), n(m.limite));
        case C::forage_coupe:
            return tr("Impossible d'ouvrir ce fichier : le bloc de forage se termine avant la ligne %1 (ligne %2).")
                .arg(detail, n(m.ligne));
        case C::ligne_forage_illisible:
            return tr("Impossible d'ouvrir ce fichier : la ligne %1 est illisible (« %2 » suivi d'un nombre attendu).")
                .arg(n(m.ligne), detail);
        case C::ligne_point_illisible:
            return tr("Impossible d'ouvrir ce fichier : la ligne %1 est illisible (point « HT=<nombre> HD=<nombre> » "
                      "attendu).")
                .arg(m.ligne);
        case C::trou_hors_limites:
            return tr("Impossible d'ouvrir ce fichier : le trou numéro %1 (ligne %2) sort des numéros permis, de 0 à "
                      "%3.")
                .arg(n(m.valeur), n(m.ligne), n(m.limite));
        case C::valeur_hors_limites:
            return tr("Impossible d'ouvrir ce fichier : la valeur %1 de « %2 » (ligne %3) sort des valeurs permises, "
                      "de 0 à %4.")
                .arg(n(m.valeur), detail, n(m.ligne), n(m.limite));
        case C::trop_de_points:
            return tr("Impossible d'ouvrir ce fichier : la raie %1 a plus de %2 points (ligne %3), la limite est de %2 "
                      "points par raie.")
                .arg(n(m.raie), n(m.limite), n(m.ligne));
        case C::ecriture_impossible: return ecriture(detail, m);
        case C::profil_non_enregistrable:
            if (m.profil > 0) return tr("Impossible d'enregistrer le profil %1 : %2.").arg(n(m.profil), cause(m));
            return tr("Impossible d'enregistrer le profil : %1.").arg(cause(m));
        case C::profil_inexistant: return tr("Le profil %1 n'existe pas.").arg(m.profil);
        case C::aucun_fichier: return tr("Aucun fichier de profils n'est ouvert.");
        case C::reglages_secours:
        case C::reglages_secours_creation: {
            const QString pourquoi = m.code == C::reglages_secours
                                         ? cause(m)
                                         : ecriture(QFileInfo(detail).fileName(), m) + suite(m.suite);
            return tr("Le fichier de réglages %1 ne peut être ni lu ni créé, la hauteur de bourrage par défaut "
                      "0.50 m est utilisée. (%2)")
                .arg(detail, pourquoi);
        }
    }
    return {};
}

QString Messages_profil::texte(const Message& m) {
    if (m.code == Message::Code::reglages_secours_creation) return phrase(m);  // its suite is inside
    return phrase(m) + suite(m.suite);
}

QString texte_message(const Message& m) { return Messages_profil::texte(m); }
