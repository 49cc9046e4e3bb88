// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/Dessin_raie.h"

#include <QPainter>
#include <QVector>

#include "geometry/Recherche_face.h"
#include "etat/Ressources_dessin.h"

namespace {

// The pixels of a segment as rectangles, joining neighbours on one row or one column, so that a
// scaled painter fills each pixel as a block and the line stays the one the searches read.
void ajouter_pixels(QVector<QRect>& rects, orvaline::Point_ecran a, orvaline::Point_ecran b) {
    const std::vector<orvaline::Point_ecran> pixels = orvaline::pixels_segment(a, b);
    QRect courant;
    for (const orvaline::Point_ecran& px : pixels) {
        const QRect r(px.x, px.y, 1, 1);
        if (courant.isNull()) {
            courant = r;
        } else if (courant.height() == 1 && px.y == courant.top() &&
                   (px.x == courant.right() + 1 || px.x == courant.left() - 1)) {
            courant = courant.united(r);
        } else if (courant.width() == 1 && px.x == courant.left() &&
                   (px.y == courant.bottom() + 1 || px.y == courant.top() - 1)) {
            courant = courant.united(r);
        } else {
            rects.append(courant);
            courant = r;
        }
    }
    if (!courant.isNull()) rects.append(courant);
}

}  // namespace

void dessiner_raie(QPainter& p, const orvaline::Trace_raie& raie, const Ressources_dessin& r) {
    using T = orvaline::Element_trace::Type;
    // Segments are gathered until a marker comes: a marker's fill hides the line drawn before it.
    QVector<QRect> rects;
    const auto vider = [&] {
        if (rects.isEmpty()) return;
        p.setPen(Qt::NoPen);
        p.setBrush(r.stylo_noir.color());
        p.drawRects(rects);
        rects.clear();
    };
    for (const orvaline::Element_trace& el : raie.elements) {
        if (el.type == T::segment) {
            ajouter_pixels(rects, el.a, el.b);
        } else {
            vider();
            // Three ellipses, red outline on the white brush, half-sizes 4, 1 and 2.
            p.setPen(r.stylo_rouge);
            p.setBrush(Qt::white);
            for (int k : {4, 1, 2}) p.drawEllipse(QPoint(el.a.x, el.a.y), k, k);
        }
    }
    vider();
    p.setBrush(Qt::white);
    p.setPen(r.stylo_noir);
}
