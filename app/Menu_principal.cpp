// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Menu_principal.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include "etat/Commandes.h"

Menu_principal::Menu_principal(QMenuBar* barre, QObject* parent) : QObject(parent) {
    // The text after the tab is shown as the key hint; the keys are the window's, except Ctrl+O,
    // Ctrl+A and Ctrl+Suppr, which only these items have.
    QMenu* fichier = barre->addMenu(tr("Fichier"));
    ajouter(fichier, commande::ouvrir, tr("Ouvrir\tCtrl+O"))->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    ajouter(fichier, commande::enregistrer, tr("Enregistrer le fichier\tCtrl+S"));
    ajouter(fichier, commande::imprimer_profil, tr("Imprimer le profil en cours\tCtrl+P"));
    ajouter(fichier, commande::imprimer_tous, tr("Imprimer tous les profils\tCtrl+A"))
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    ajouter(fichier, commande::exporter_dxf, tr("Exporter en DXF…"));
    ajouter(fichier, commande::quitter, tr("Quitter\tCtrl+Q"));

    QMenu* orvaline = barre->addMenu(tr("Orvaline"));
    ajouter(orvaline, commande::vue_profils, tr("Vue des profils\tF3"));
    ajouter(orvaline, commande::supprimer_profil, tr("Supprimer le Profil\tCtrl+Suppr"))
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
    ajouter(orvaline, commande::tableau_valeurs, tr("Tableau de valeurs\tF5"));
    ajouter(orvaline, commande::mode_edition_points, tr("Mode Edition Points\tF6"));
    ajouter(orvaline, commande::bourrage_defaut, tr("Réglage bourrage par défaut"));
    ajouter(orvaline, commande::proposer_forage, tr("Proposer le forage\tF9"));
    ajouter(orvaline, commande::proposer_tous, tr("Proposer pour tous les profils"));
    ajouter(orvaline, commande::chargement_vue, tr("Chargement dans la vue\tF10"), true);
    ajouter(orvaline, commande::reglages_tir, tr("Réglages du tir"));

    QMenu* fenetre = barre->addMenu(tr("Fenêtre"));
    ajouter(fenetre, commande::informations_profil, tr("Informations sur le profil\tF7"), true);
    ajouter(fenetre, commande::reglage_forage, tr("Réglage du Forage\tF2"));
    ajouter(fenetre, commande::tableau_banquettes, tr("Tableau de banquettes"), true);
    ajouter(fenetre, commande::fenetre_chargement, tr("Chargement du trou\tF11"), true);

    // Linux has no per-application system menu: the About item closes the menu bar instead.
    QAction* a_propos = barre->addAction(tr("&À propos de ORVALINE LASER..."));
    a_propos->setData(commande::a_propos);
    actions_.insert(commande::a_propos, a_propos);
    connect(a_propos, &QAction::triggered, this, [this] { emit commande(commande::a_propos); });

    // A menu closed with Escape leaves the bar in keyboard navigation, holding the keys the window
    // decodes (the arrows, the function keys) with nothing on screen to tell: once no menu is open
    // any more, the keyboard goes back to the window.
    for (QMenu* m : {fichier, orvaline, fenetre})
        connect(m, &QMenu::aboutToHide, this, [barre] {
            QTimer::singleShot(0, barre, [barre] {
                if (QApplication::activePopupWidget() || !barre->hasFocus()) return;
                QKeyEvent echap(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QCoreApplication::sendEvent(barre, &echap);
                if (barre->hasFocus() && barre->parentWidget()) barre->parentWidget()->setFocus(Qt::OtherFocusReason);
            });
        });
}

QAction* Menu_principal::ajouter(QMenu* menu, int id, const QString& texte, bool cochable) {
    QAction* a = menu->addAction(texte);
    a->setData(id);
    a->setCheckable(cochable);
    actions_.insert(id, a);
    // A checkable item's mark follows the window's state, not the click.
    connect(a, &QAction::triggered, this, [this, a, id, cochable] {
        if (cochable) a->setChecked(!a->isChecked());
        emit commande(id);
    });
    return a;
}

void Menu_principal::cocher(int id, bool c) {
    if (QAction* a = actions_.value(id)) a->setChecked(c);
}

bool Menu_principal::coche(int id) const {
    const QAction* a = actions_.value(id);
    return a && a->isChecked();
}
