// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/Trou_propose.h"

#include <QPainter>

namespace Trou_propose {

namespace {
// Draws the proposed hole from the screen points of its trace: two sides and the bottom, then a
// thinner axis and the label. The collar end stays open. The painter is saved and restored, so the
// caller's pen and brush survive.
const QColor couleur_propose(0, 150, 60);
constexpr int demi_largeur = 15;  // as the current hole is drawn
}  // namespace

void dessiner(QPainter& p, const orvaline::Trou_propose_vue& trou) {
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(couleur_propose, 2, Qt::DashLine));
    const int xh = trou.trace.tete.x, yh = trou.trace.tete.y, xb = trou.trace.pied.x, yb = trou.trace.pied.y;
    p.drawLine(xb - demi_largeur, yb, xh - demi_largeur, yh);
    p.drawLine(xb + demi_largeur, yb, xh + demi_largeur, yh);
    // A foot at x = 100 gives a bottom from 85 to 115.
    p.drawLine(xb - demi_largeur, yb, xb + demi_largeur, yb);
    p.setPen(QPen(couleur_propose, 1, Qt::DashDotLine));
    p.drawLine(xb, yb, xh, yh);
    p.setPen(couleur_propose);
    p.drawText(QPoint(trou.texte.x, trou.texte.y), QString::fromStdString(trou.texte.texte));
    p.restore();
}

}  // namespace Trou_propose
