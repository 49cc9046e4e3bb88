// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keeps the windows placed beside the main window on the screen: a window that would run off an
// edge of the screen's available area is moved back inside it, and made smaller only where it is
// larger than that area, so that every one of its buttons can be reached. Where the main window
// says what must stay in sight (the profile's face, the top band's buttons), the window goes to
// the nearest place that covers none of it.

#include <QList>
#include <QRect>

class QWidget;

// The rectangle fenetre moved (then, if still too large, cut) to lie within zone.
QRect dans_zone(const QRect& fenetre, const QRect& zone);

// dans_zone, then moved to the place within zone nearest to that one that overlaps none of
// a_garder; where no such place exists at its size, the same at the narrowest width it allows
// (largeur_min, when smaller); where none exists either, the last entries are given up one by one
// (the first is the most needed); left where dans_zone puts it when none can be kept.
QRect hors_de(const QRect& fenetre, const QRect& zone, const QList<QRect>& a_garder, int largeur_min = 0);

// The top-level window w, frame included, kept within the available area of its screen and off
// a_garder (screen pixels), narrowed down to its minimum size hint where that is what it takes.
void garder_dans_ecran(QWidget& w, const QList<QRect>& a_garder = {});
