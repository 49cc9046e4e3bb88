// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The erase half of a drawing: the white fills a tick makes before a screen draws, decided from
// the screen flags before the pass and painted by the screen's drawing function first.

#include <QRect>
#include <QSize>
#include <vector>

class QPainter;
struct Etat_application;

struct Effacement {
    std::vector<QRect> zones;  // filled white in this order
    bool complet = false;      // the tick repaints the whole client area (the start screen then draws its fixed part)

    // A fresh picture: the whole target white, as for an image or a printed page.
    static Effacement tout(QSize taille) { return {{QRect(QPoint(0, 0), taille)}, true}; }
};

// The tick's erase for screen n on a client of this size: an erase an input handler asked for,
// then the full repaint when dessin_complet is set, then the erase step of screens 3, 8 and 10
// (the profile view every pass, the others every other pass). Updates the flags it consumes.
Effacement preparer_effacement(Etat_application& etat, int n, QSize taille_client);

void effacer(QPainter& p, const Effacement& e);
