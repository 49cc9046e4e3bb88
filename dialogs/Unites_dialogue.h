// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Dialog units to pixels, as the dialog resources are laid out: a horizontal unit is a quarter of
// the dialog font's average character width, a vertical unit an eighth of its height.

#include <QFont>
#include <QRect>

struct Unites_dialogue {
    int base_x = 6;   // average width of "A".."Z", "a".."z", rounded as Windows rounds it
    int base_y = 12;  // the font's line height

    static Unites_dialogue depuis(const QFont& police);
    int x(int unites) const { return (unites * base_x + 2) / 4; }  // rounded like MulDiv
    int y(int unites) const { return (unites * base_y + 4) / 8; }
    QRect rect(int gauche, int haut, int largeur, int hauteur) const {
        return QRect(x(gauche), y(haut), x(largeur), y(hauteur));
    }
};

// The font the resources were drawn for ("MS Shell Dlg" 8 pt, 11 pixels at 96 dpi), here with the
// metrics of Arial. With Liberation Sans at 11 pixels the bases are 6 x 12 (the 52 letters are
// 333 pixels wide, the lines 12 high): 1.5 pixels per unit across and down.
QFont police_dialogue();
