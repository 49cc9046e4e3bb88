// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/Dessin_chargement.h"

#include <QPainter>
#include <QPolygon>

namespace Dessin_chargement {

namespace {

constexpr int demi_bande = 6;     // the hole is drawn 15 pixels either side of its axis
constexpr int epaisseur_front = 4;
constexpr int rayon_point = 4;

// The band drawn as the hole is, with horizontal sides, so that it stays inside the hole's outline.
void bande(QPainter& p, const orvaline::Trait& t, const QColor& couleur) {
    p.setBrush(couleur);
    p.drawPolygon(QPolygon({QPoint(t.x1 - demi_bande, t.y1), QPoint(t.x1 + demi_bande, t.y1),
                            QPoint(t.x2 + demi_bande, t.y2), QPoint(t.x2 - demi_bande, t.y2)}));
}

}  // namespace

void dessiner_colonne(QPainter& p, const orvaline::Chargement_vue& c) {
    p.save();
    p.setPen(Qt::NoPen);
    for (const orvaline::Trait& t : c.explosif) bande(p, t, couleur_explosif);
    for (const orvaline::Trait& t : c.bouchons) bande(p, t, couleur_bouchon);
    p.restore();
}

void dessiner_front(QPainter& p, const orvaline::Chargement_vue& c) {
    p.save();
    p.setPen(QPen(couleur_front_mince, epaisseur_front, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (const orvaline::Trait& t : c.front_mince) p.drawLine(t.x1, t.y1, t.x2, t.y2);
    p.setPen(Qt::NoPen);
    p.setBrush(couleur_front_mince);
    for (const orvaline::Point_ecran& pt : c.points_minces)
        p.drawEllipse(QPoint(pt.x, pt.y), rayon_point, rayon_point);
    p.restore();
}

}  // namespace Dessin_chargement
