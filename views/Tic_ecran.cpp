// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/Tic_ecran.h"

#include "views/Effacement.h"
#include "etat/Etat_application.h"
#include "etat/Hote_fenetre.h"
#include "views/Passe_ecran.h"

// Serves one timer tick, or drops it whole while the window is busy. A pending refresh first
// restarts the profile timer; then, for the four screens known here, the erase is prepared and the
// pass drawn, and a profile pass has its answer applied to the timer.
bool executer_tic(Etat_application& etat, Hote_fenetre& hote, Ecrans_secondaires& ecrans, int n, QPaintDevice& canvas) {
    Drapeaux_ecran& e = etat.drapeaux;
    if (e.occupe) return false;

    if (e.demande_rafraichir && !e.table_valeurs_affichee) {
        e.demande_rafraichir = false;
        hote.SetTimer(ecran::vue_profil, 50);
        if (e.init_terminee) hote.activer();
        // Grants the profile view one more pass, which suivre_passe_profil counts off.
        e.maintien_vue = 1;
    }

    if (n == ecran::depart || n == ecran::vue_profil || n == ecran::reglages || n == ecran::vue_dessus) {
        // Any screen but the start screen may show them, even one reached before the start ends.
        if (n != ecran::depart) etat.ressources.charger_bitmaps_profil();
        const QSize taille = hote.taille_client();
        const Effacement effacement = preparer_effacement(etat, n, taille);
        const Suite_vue suite = executer_passe(etat, ecrans, n, effacement, canvas, taille);
        if (n == ecran::vue_profil) suivre_passe_profil(suite, etat, hote);
    }
    // Also drops a request that was not served because the values table is shown.
    e.demande_rafraichir = false;
    return true;
}
