// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/Ecran_depart.h"

#include <QPainter>

#include "views/Cible_dessin.h"
#include "etat/Etat_application.h"
#include "etat/Hote_fenetre.h"

namespace Ecran_depart {

// Brings up the start screen and paints its command bar. entrer sets the flags first, stops the
// timers with ids 3, 8 and 10, runs the pass once by hand so the screen need not wait for the
// first tick, then starts the 400 ms timer. preparer sets the state for a pass, and dessiner
// paints from a const scene.
void entrer(Etat_application& etat, Hote_fenetre& hote) {
    Drapeaux_ecran& e = etat.drapeaux;
    e.dessin_complet = true;
    e.ecran_courant = ecran::depart;
    for (int id : {3, 8, 10}) hote.KillTimer(id);
    e.compte_clignotement = 0;
    hote.OnTimer(ecran::depart);
    hote.SetTimer(ecran::depart, 400);
}

void preparer(Etat_application& etat) {
    etat.drapeaux.ecran_courant = ecran::depart;
    etat.drapeaux.barre_commandes = true;
}

void dessiner(QPainter& p, const Scene& s, QSize cible) {
    p.save();
    ajuster_a_la_cible(p, s.taille_client, cible);
    effacer(p, s.effacement);
    // Without a full repaint only the erase above takes effect, and the bar and labels already on
    // the target are not drawn again.
    if (s.effacement.complet) {
        const Ressources_dessin& r = s.etat.ressources;
        // Copied, not stretched: the kept size only says how much of it lands on the window.
        copier_bitmap(p, r.barre_chrono_D, 0, 0);
        // Transparent, so that the labels do not cover the bar bitmap with a background box.
        p.setBackgroundMode(Qt::TransparentMode);
        p.setFont(r.police_boutons);
        p.setPen(QColor(0, 0, 0));
        ecrire(p, 540, 35, QStringLiteral("Mesure du"));
        ecrire(p, 540, 60, QStringLiteral("Pied de front"));
        p.setPen(QColor(255, 0, 0));
        ecrire(p, 340, 35, QStringLiteral("Mesure de la"));
        ecrire(p, 310, 60, QStringLiteral("Hauteur de référence"));
    }
    p.restore();
}

}  // namespace Ecran_depart
