// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the display-settings and top-view screens draw with: the window's fonts and
// bitmaps. A missing bitmap (null or empty image) is simply not drawn.

#include <QFont>
#include <QImage>

namespace orvaline {

struct Style_ecrans {
    QFont police_boutons;
    QFont police_valeurs;
    const QImage* barre_gd = nullptr;  // bar of the other screens, stretched to the client width
    const QImage* plus = nullptr;      // display-settings buttons
    const QImage* moins = nullptr;
};

}  // namespace orvaline
