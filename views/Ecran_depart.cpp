#include "Ecran_depart.h"

#include <QPainter>

#include "ORVALINEDlg.h"

namespace Ecran_depart {

void entrer(ORVALINEDlg& dlg) {
    Etat_ecran& e = dlg.ecran();
    e.dessin_complet = true;
    e.ecran_courant = ecran::depart;
    for (int id : {3, 8, 10}) dlg.KillTimer(id);
    e.compte_clignotement = 0;
    dlg.OnTimer(ecran::depart);
    dlg.SetTimer(ecran::depart, 400);
}

void repeindre(QPainter& p, ORVALINEDlg& dlg) {
    const Ressources_dessin& r = dlg.ressources();
    // Copied, not stretched: the kept size only says how much of it lands on the window.
    copier_bitmap(p, r.barre_chrono_D, 0, 0);
    p.setBackgroundMode(Qt::TransparentMode);
    p.setFont(r.police_boutons);
    p.setPen(QColor(0, 0, 0));
    ecrire(p, 540, 35, QStringLiteral("Mesure du"));
    ecrire(p, 540, 60, QStringLiteral("Pied de front"));
    p.setPen(QColor(255, 0, 0));
    ecrire(p, 340, 35, QStringLiteral("Mesure de la"));
    ecrire(p, 310, 60, QStringLiteral("Hauteur de référence"));
    p.setPen(QColor(0, 0, 0));
}

void passe(QPainter& p, ORVALINEDlg& dlg) {
    dlg.ecran().ecran_courant = ecran::depart;
    dlg.ecran().barre_commandes = true;
    p.setFont(dlg.ressources().police_valeurs);
}

}  // namespace Ecran_depart
