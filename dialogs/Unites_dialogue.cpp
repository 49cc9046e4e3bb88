// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/Unites_dialogue.h"

#include <QFontMetrics>

// Measures a font once to get the two bases that turn dialog units into pixels: 52 letters 333
// pixels wide give 333 / 26 = 12, then (12 + 1) / 2 = 6.
Unites_dialogue Unites_dialogue::depuis(const QFont& police) {
    const QFontMetrics fm(police);
    const int largeur = fm.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    Unites_dialogue u;
    u.base_x = (largeur / 26 + 1) / 2;
    u.base_y = fm.height();
    return u;
}

QFont police_dialogue() {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(11);
    return f;
}
