// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/Hote_essai.h"

#include "views/Tic_ecran.h"

namespace essai {

// Stands in for the window around a shared Etat_application, which must outlive it: construction
// sets the client geometry and registers the host as a listener of the survey, and destruction
// withdraws it. Ticks are logged, then run on the host's image.
Hote_essai::Hote_essai(Etat_application& etat, QSize taille)
    : etat_(etat), taille_(taille), image(taille, QImage::Format_RGB32) {
    image.fill(Qt::white);
    etat.cadre.largeur_fenetre = taille.width();
    etat.cadre.rect_client = QRect(QPoint(0, 0), taille);
    etat.fichier.ajouter_ecouteur(this);
}

Hote_essai::~Hote_essai() { etat_.fichier.retirer_ecouteur(this); }

void Hote_essai::OnTimer(int n) {
    ticks.push_back(n);
    executer_tic(etat_, *this, ecrans, n, image);
}

void creer_ressources(Etat_application& etat) {
    etat.ressources.creer_polices();
    etat.ressources.creer_stylos();
    etat.ressources.charger_bitmaps_demarrage(1184);
}

bool ouvrir(Etat_application& etat, Hote_fenetre& hote, const QString& chemin) {
    // A failed result also goes through conclure_lecture; the open-file check runs only if that
    // returns true.
    const orvaline::Resultat r = ouvrir_dans_etat(etat.fichier, chemin);
    return conclure_lecture(etat, hote, r) && etat.fichier.fichier_ouvert();
}

}  // namespace essai
