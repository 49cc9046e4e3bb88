// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/Passe_ecran.h"

#include <QPainter>

#include "views/Ecran_depart.h"
#include "views/Ecrans_secondaires.h"
#include "etat/Etat_application.h"
#include "etat/Hote_fenetre.h"

// Runs one pass of the screen numbered n: the preparation works on the state first, then a painter
// opens on the device and the drawing reads the result. A number without a case draws nothing and
// answers continuer. Only the profile view's preparation decides what the timer does next;
// suivre_passe_profil applies that answer to the timer once the pass is over.
Suite_vue executer_passe(Etat_application& etat, Ecrans_secondaires& ecrans, int n, const Effacement& effacement,
                         QPaintDevice& cible, QSize taille) {
    // The painter opens once the preparation is over and closes with the drawing: a device takes
    // one painter at a time, and no painter stays open while the state changes.
    switch (n) {
    case ecran::depart: {
        Ecran_depart::preparer(etat);
        QPainter p(&cible);
        Ecran_depart::dessiner(p, {etat, effacement, taille}, taille);
        return Suite_vue::continuer;
    }
    case ecran::vue_profil: {
        // The answer is kept in a local because the drawing still has to run before the caller may
        // act on the timer.
        const Suite_vue suite = Ecran_profil::preparer(etat, taille);
        QPainter p(&cible);
        Ecran_profil::dessiner(p, {etat.vue.plan, etat.ressources, effacement}, taille);
        return suite;
    }
    case ecran::reglages: {
        // The scene is complete, preparation included, before the painter opens on the next line.
        const Scene_reglages scene{etat, effacement, taille, ecrans.preparer_reglages()};
        QPainter p(&cible);
        dessiner_scene_reglages(p, scene, taille);
        return Suite_vue::continuer;
    }
    case ecran::vue_dessus: {
        const Scene_vue_dessus scene{etat, effacement, taille, ecrans.preparer_vue_dessus(taille)};
        QPainter p(&cible);
        dessiner_scene_vue_dessus(p, scene, taille);
        return Suite_vue::continuer;
    }
    default:
        return Suite_vue::continuer;
    }
}

void suivre_passe_profil(Suite_vue suite, Etat_application& etat, Hote_fenetre& hote) {
    switch (suite) {
    case Suite_vue::arreter: hote.KillTimer(ecran::vue_profil); break;
    // Sets the view timer to a 200 ms period; continuer leaves the running period as it is.
    case Suite_vue::relancer_appui: hote.SetTimer(ecran::vue_profil, 200); break;
    case Suite_vue::continuer: break;
    }
    // Stops at zero: a count of 1 allows this pass and is then used up.
    if (etat.drapeaux.maintien_vue > 0) --etat.drapeaux.maintien_vue;
}
