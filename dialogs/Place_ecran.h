#pragma once
// Keeps the windows placed beside the main window on the screen: a window that would run off an
// edge of the screen's available area is moved back inside it, and made smaller only where it is
// larger than that area, so that every one of its buttons can be reached.

#include <QRect>

class QWidget;

// The rectangle fenetre moved (then, if still too large, cut) to lie within zone.
QRect dans_zone(const QRect& fenetre, const QRect& zone);

// The top-level window w, frame included, kept within the available area of its screen.
void garder_dans_ecran(QWidget& w);
