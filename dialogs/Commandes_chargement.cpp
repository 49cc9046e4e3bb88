// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/Commandes_chargement.h"

#include "dialogs/Chargement_fenetre.h"
#include "dialogs/Place_ecran.h"
#include "dialogs/Reglages_tir_dialogue.h"
#include "etat/Commandes.h"
#include "etat/Dialogues.h"
#include "etat/Etat_application.h"
#include "etat/Hote_fenetre.h"
#include "etat/Messages_profil.h"

// Opens, hides and refreshes the loading window, runs the settings dialog and warns when the
// settings cannot be read at start-up. The flag affichee_ decides what the menu command does and
// is kept in step with the menu's check mark. The window is created at the first opening, then
// hidden and reused. It also has a Qt parent that may destroy it first; the QPointer is then null
// and this delete does nothing.
Commandes_chargement::~Commandes_chargement() { delete fenetre_.data(); }

void Commandes_chargement::fenetre_chargement() {
    if (affichee_) {
        affichee_ = false;
        hote_.cocher_menu(commande::fenetre_chargement, false);
        if (fenetre_) fenetre_->hide();
        return;
    }
    affichee_ = true;
    if (!fenetre_) {
        // The connection below is made once with the window, inside this branch; made at each
        // opening, it would run several times for one closing.
        fenetre_ = new Chargement_fenetre(etat_.fichier, hote_.parent_dialogues());
        // Closed by the operator: the menu item is unchecked at once.
        QObject::connect(fenetre_, &Chargement_fenetre::fermee_par_operateur, fenetre_, [this] {
            affichee_ = false;
            hote_.cocher_menu(commande::fenetre_chargement, false);
        });
    }
    // Needed on reuse too: suivre_profil skips a hidden window, which may therefore hold an older
    // profile.
    fenetre_->rafraichir();
    // Right of the client area, under the information window when it is there.
    const QRect& rc = etat_.cadre.rect_client;
    const QRect& info = etat_.cadre.rect_fenetre_info;
    const int y = etat_.drapeaux.fenetre_info_affichee && info.isValid() ? info.bottom() + 10 : rc.y() + 6;
    fenetre_->move(rc.x() + rc.width() + 20, y);
    fenetre_->show();
    // Comes after show(), when the window's frame and its borders are known.
    garder_dans_ecran(*fenetre_, etat_.cadre.a_garder);
    hote_.activer();
    hote_.cocher_menu(commande::fenetre_chargement, true);
}

void Commandes_chargement::suivre_profil() {
    if (affichee_ && fenetre_) fenetre_->rafraichir();
}

void Commandes_chargement::reglages_tir(const std::function<int(Reglages_tir_dialogue&)>& conduite) {
    Reglages_tir_dialogue dialogue(etat_.fichier, hote_.dialogues(), hote_.parent_dialogues());
    // OK gives the settings to the survey, whose notification refreshes every window.
    if (conduite) conduite(dialogue);
    else dialogue.exec();
}

void Commandes_chargement::charger_reglages() {
    const orvaline::Lecture_reglages l = etat_.fichier.charger_reglages_tir();
    if (l.ok) return;
    const QString fichier = QString::fromStdString(etat_.fichier.chemin_reglages().string());
    // A refusal names the file and where to correct the values; any other failure gives the error
    // and says that no loading is computed.
    const QString texte =
        l.refus ? texte_message(orvaline::message_refus(l.refus)) + QStringLiteral("\n\n") +
                      Chargement_fenetre::tr("Fichier : %1").arg(fichier) + QLatin1Char('\n') +
                      Chargement_fenetre::tr("Corrigez-les dans « Orvaline > Réglages du tir ».")
                : texte_message(l.erreur) + QStringLiteral("\n\n") +
                      Chargement_fenetre::tr("Les réglages du tir ne peuvent être ni lus ni créés : le chargement "
                                             "des trous n'est pas calculé.");
    hote_.dialogues().avertissement(hote_.parent_dialogues(), texte, Reglages_tir_dialogue::tr("Réglages du tir"));
}
