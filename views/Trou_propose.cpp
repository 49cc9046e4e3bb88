#include "Trou_propose.h"

#include <QPainter>

#include "Trace_trou_propose.h"

namespace Trou_propose {

namespace {
const QColor couleur_propose(0, 150, 60);
constexpr int demi_largeur = 15;  // as the current hole is drawn
}  // namespace

void dessiner(QPainter& p, const orvaline::Transformation_vue& t, const orvaline::Raie& raie,
              const orvaline::Trou_evalue& trou) {
    if (raie.nb_points <= 0) return;
    const orvaline::Trace_trou_propose tr = orvaline::tracer_trou_propose(t, raie, trou.distance, trou.angle, trou.profondeur);
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(couleur_propose, 2, Qt::DashLine));
    const int xh = tr.tete.x, yh = tr.tete.y, xb = tr.pied.x, yb = tr.pied.y;
    p.drawLine(xb - demi_largeur, yb, xh - demi_largeur, yh);
    p.drawLine(xb + demi_largeur, yb, xh + demi_largeur, yh);
    p.drawLine(xb - demi_largeur, yb, xb + demi_largeur, yb);
    p.setPen(QPen(couleur_propose, 1, Qt::DashDotLine));
    p.drawLine(xb, yb, xh, yh);
    p.setPen(couleur_propose);
    p.drawText(QPoint(xh + demi_largeur + 4, yh - 4),
               QString::asprintf("%.1f° %.1fm", static_cast<double>(trou.angle), static_cast<double>(trou.distance)));
    p.restore();
}

}  // namespace Trou_propose
