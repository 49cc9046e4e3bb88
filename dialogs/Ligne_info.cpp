// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/Ligne_info.h"

#include <QPainter>

void Ligne_info::setText(const QString& texte) {
    // The window rewrites its lines at each refresh; an unchanged one is not repainted.
    if (texte == texte_) return;
    texte_ = texte;
    update();
}

void Ligne_info::fixer_colonne(int x) {
    colonne_ = x;
    update();
}

void Ligne_info::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(palette().color(QPalette::WindowText));
    const int tab_debut = texte_.indexOf(QLatin1Char('\t'));
    const QRect r = rect();
    if (tab_debut < 0) {
        p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter, texte_);
        return;
    }
    // With several tabs, whatever lies between the first and the last is not drawn. Only the left
    // edge moves for the value, so it still ends at the widget's right edge.
    const int tab_fin = texte_.lastIndexOf(QLatin1Char('\t'));
    p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter, texte_.left(tab_debut).trimmed());
    p.drawText(r.adjusted(colonne_, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, texte_.mid(tab_fin + 1));
}
