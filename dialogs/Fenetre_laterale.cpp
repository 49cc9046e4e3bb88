// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/Fenetre_laterale.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>

// The close box takes Escape's path: the event is ignored so that Qt does not close the window by
// itself, and reject() hides it.
void Fenetre_laterale::closeEvent(QCloseEvent* e) {
    e->ignore();
    reject();
}

// avant_fermeture() must run first, while the window is still shown.
void Fenetre_laterale::reject() {
    avant_fermeture();
    hide();
    emit fermee_par_operateur();
}

void Fenetre_laterale::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape || !parentWidget()) QDialog::keyPressEvent(e);
    else QCoreApplication::sendEvent(parentWidget(), e);
}

void Fenetre_laterale::keyReleaseEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape || !parentWidget()) QDialog::keyReleaseEvent(e);
    else QCoreApplication::sendEvent(parentWidget(), e);
}
