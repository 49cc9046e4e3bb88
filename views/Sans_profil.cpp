// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/Sans_profil.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "etat/Commandes.h"
#include "etat/Dialogues.h"
#include "views/Ecran_depart.h"
#include "etat/Etat_application.h"
#include "etat/Hote_fenetre.h"

// Decides whether a profile can be shown and leads back to the start screen when none can.
// exiger_profils tests first and, on failure, warns before changing screen; oublier_fichier closes
// the file, resets the editing flags and closes the dependent windows. Both end in
// retour_ecran_depart, so the profile timer is stopped the same way on either path.
bool profils_disponibles(const Etat_application& etat) {
    return etat.fichier.profils_disponibles();
}

bool exiger_profils(Etat_application& etat, Hote_fenetre& hote) {
    if (profils_disponibles(etat)) return true;
    const Etat_fichier& f = etat.fichier;
    const QString titre = QCoreApplication::translate("Messages", "Aucun profil");
    // An open file without profiles is named in the message, without its folders: /tirs/a.dat
    // shows as a.dat. Otherwise the message says that no file is open.
    const QString message =
        f.fichier_ouvert() && f.fichier.fichier_ouvert()
            ? QCoreApplication::translate("Messages", "Le fichier « %1 » ne contient aucun profil.")
                  .arg(QFileInfo(f.chemin_fichier()).fileName())
            : QCoreApplication::translate("Messages", "Aucun fichier de profils n'est ouvert.");
    hote.dialogues().avertissement(hote.parent_dialogues(), message, titre);
    retour_ecran_depart(etat, hote);
    return false;
}

void oublier_fichier(Etat_application& etat, Hote_fenetre& hote) {
    Drapeaux_ecran& e = etat.drapeaux;
    etat.fichier.fermer();
    e.mode_edition_points = 0;
    e.point_saisi = 0;
    e.panneau_valeurs = false;
    hote.afficher_titre(QStringLiteral("Profil Laser SOLKA"));
    // The windows that show the profile and the file's holes close with them.
    if (e.fenetre_info_affichee) hote.executer_commande(commande::informations_profil);
    // Each command is sent only while its flag says the window is shown, so a window already
    // closed receives none.
    if (e.tableau_banquettes_affiche) hote.executer_commande(commande::tableau_banquettes);
    if (e.table_valeurs_affichee) hote.executer_commande(commande::bascule_table_valeurs);
    retour_ecran_depart(etat, hote);
}

void retour_ecran_depart(Etat_application& etat, Hote_fenetre& hote) {
    hote.KillTimer(ecran::vue_profil);
    // The erase request is in place before entrer runs, so the start screen is entered with it
    // already pending.
    etat.drapeaux.effacement = Effacement_demande::client;
    Ecran_depart::entrer(etat, hote);
}
