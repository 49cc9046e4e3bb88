// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/Effacement.h"

#include <QPainter>

#include "etat/Etat_application.h"

// Turns the pending erase flags into an ordered list of white rectangles that effacer paints
// later; the requests are cleared as they are read, so a second call does not return them again.
Effacement preparer_effacement(Etat_application& etat, int n, QSize taille) {
    Drapeaux_ecran& e = etat.drapeaux;
    const int W = taille.width(), H = taille.height();
    const QRect client(0, 0, W, H);
    // QRect built from two points includes both corners, hence W - 1 and H - 1; rows 0 to 126 stay
    // untouched.
    const QRect sous_bandeau(QPoint(0, 127), QPoint(W - 1, H - 1));
    Effacement eff;
    if (e.effacement == Effacement_demande::zone_dessin) eff.zones.push_back(sous_bandeau);
    if (e.effacement == Effacement_demande::client) eff.zones.push_back(client);
    e.effacement = Effacement_demande::aucun;

    if (e.dessin_complet) {
        etat.cadre.rect_client = client;
        eff.zones.push_back(QRect(QPoint(0, 0), QPoint(W - 1, 139)));
        // With the table of values shown, only the top 140 rows are whitened.
        if (!e.table_valeurs_affichee) {
            eff.zones.push_back(QRect(QPoint(0, 140), QPoint(602, 289)));
            eff.zones.push_back(QRect(QPoint(0, 140), QPoint(W - 1, H - 1)));
        }
        eff.complet = true;
        e.dessin_complet = false;
    }
    if (n != ecran::depart && !e.table_valeurs_affichee) {
        // From 0, one pass erases and leaves 1; the next reads 1, skips the erase unless the
        // profile view is current, and the 2 it leaves wraps to 0.
        const int ancien = e.compte_clignotement++;
        if (ancien == 0 || e.ecran_courant == ecran::vue_profil) {
            const bool tout = e.trou_saisi_haut || e.trou_saisi_bas;
            eff.zones.push_back(tout ? client : sous_bandeau);
            if (e.ecran_courant == ecran::vue_profil) e.dessin_complet = false;
        }
        if (e.compte_clignotement > 1) e.compte_clignotement = 0;
    }
    return eff;
}

void effacer(QPainter& p, const Effacement& e) {
    for (const QRect& r : e.zones) p.fillRect(r, Qt::white);
}
