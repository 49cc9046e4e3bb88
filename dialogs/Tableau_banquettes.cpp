// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/Tableau_banquettes.h"

#include "etat/Commandes.h"
#include "etat/Etat_application.h"
#include "etat/Hote_fenetre.h"
#include "dialogs/Place_ecran.h"

Tableau_banquettes::~Tableau_banquettes() { delete fenetre_.data(); }

void Tableau_banquettes::suivre_profil() {
    if (etat_.drapeaux.tableau_banquettes_affiche && fenetre_) fenetre_->suivre_profil();
}

void Tableau_banquettes::commande() {
    Drapeaux_ecran& e = etat_.drapeaux;
    if (e.tableau_banquettes_affiche) {
        e.tableau_banquettes_affiche = false;
        hote_.cocher_menu(commande::tableau_banquettes, false);
        // Closed by the operator already: nothing left to close.
        if (fenetre_) fenetre_->fermer_sur_demande();
        return;
    }
    e.tableau_banquettes_affiche = true;
    // Placed beside the client area as it is on the screen, at its scale.
    const QSize client = hote_.echelle_client().vers_widget(QRect(QPoint(0, 0), hote_.taille_client())).size();
    fenetre_ = new CTableau_Profil(etat_, hote_.parent_dialogues(), client);
    // Closed by the operator: the menu item is unchecked at once.
    QObject::connect(fenetre_, &CTableau_Profil::fermee_par_operateur, fenetre_, [this] {
        etat_.drapeaux.tableau_banquettes_affiche = false;
        hote_.cocher_menu(commande::tableau_banquettes, false);
    });
    fenetre_->show();
    garder_dans_ecran(*fenetre_, etat_.cadre.a_garder);
    fenetre_->lower();
    hote_.activer();
    hote_.cocher_menu(commande::tableau_banquettes, true);
}
