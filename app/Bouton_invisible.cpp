// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Bouton_invisible.h"

#include <QMouseEvent>

// Nothing here paints a background or takes the keyboard focus, so keys stay with the window; a
// left press emits the stored id at once.
Bouton_invisible::Bouton_invisible(int commande, QWidget* parent) : QWidget(parent), commande_(commande) {
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
    setFocusPolicy(Qt::NoFocus);
}

void Bouton_invisible::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) emit commande_emise(commande_);
}
