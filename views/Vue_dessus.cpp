// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/Vue_dessus.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygon>

#include "views/Titres_ecrans.h"
#include "geometry/Tronquer.h"

namespace orvaline {

namespace {

// Paints the top view from a finished layout, which it only reads: the band and titles, the crest
// and bench, then the holes over them. For the selected hole, figures adds the values at the
// bottom of the client area and two dimension lines, whose arrow heads come from pointe. The
// painter is saved at the start and restored at the end.
const QColor couleur_banc(231, 196, 129);

// Arrow head at (x, y) pointing along (dx, dy), a unit step on one axis, 5 pixels long.
void pointe(QPainter& p, int x, int y, int dx, int dy) {
    // Both strokes run back from the tip: at (100, 50) with dx = 1 they end at (95, 47) and (95,
    // 53).
    if (dx != 0) {
        p.drawLine(x, y, x - 5 * dx, y - 3);
        p.drawLine(x, y, x - 5 * dx, y + 3);
    } else {
        p.drawLine(x, y, x - 3, y - 5 * dy);
        p.drawLine(x, y, x + 3, y - 5 * dy);
    }
}

void cote_horizontale(QPainter& p, int x1, int x2, int y) {
    p.drawLine(x1, y, x2, y);
    // The sign keeps both arrows pointing outwards even when x2 lies left of x1.
    const int sens = x2 >= x1 ? 1 : -1;
    pointe(p, x1, y, -sens, 0);
    pointe(p, x2, y, sens, 0);
}

void cote_verticale(QPainter& p, int x, int y1, int y2) {
    p.drawLine(x, y1, x, y2);
    const int sens = y2 >= y1 ? 1 : -1;
    pointe(p, x, y1, 0, -sens);
    pointe(p, x, y2, 0, sens);
}

void figures(QPainter& p, const Trou_dessus& t, int hauteur_client) {
    const int H = hauteur_client;
    texte_haut_gauche(p, 10, H - 45, QString::asprintf("N° de trou=%i", t.trou));
    texte_haut_gauche(p, 10, H - 25, QString::asprintf("Profondeur=%1.1fm", t.valeurs.profondeur));
    texte_haut_gauche(p, 250, H - 45, QString::asprintf("Espacement=%1.1fm", t.espacement));
    texte_haut_gauche(p, 250, H - 25, QString::asprintf("Banquette=%1.1fm", t.valeurs.distance));
    texte_haut_gauche(p, 500, H - 25, QString::asprintf("Angle=%1.1f°", t.valeurs.angle));
    // Both ends are drawn in by t.d: from 100 to 200 with t.d = 10, the line runs from 110 to 190.
    // The vertical line below then stands at 85.
    cote_horizontale(p, tronquer(t.x + t.d), tronquer(t.x_suivant - t.d), t.y_trou);
    cote_verticale(p, tronquer(t.x - t.d - 5), t.y_trou, t.y_crete);
}

}  // namespace

void dessiner_vue_dessus(QPainter& p, const Plan_vue_dessus& plan, const Style_ecrans& style,
                         int largeur_client, int hauteur_client, bool barre_commandes) {
    const int W = largeur_client;
    p.save();
    p.setBackgroundMode(Qt::TransparentMode);
    p.setFont(style.police_boutons);
    p.setPen(QPen(Qt::black, 1));

    if (style.barre_gd && !style.barre_gd->isNull())
        p.drawImage(QRect(0, 0, W, style.barre_gd->height()), *style.barre_gd);
    if (!barre_commandes) {
        dessiner_titre(p, W, Tiers::gauche, QStringLiteral("Réglage de"), QStringLiteral("l'affichage"));
        dessiner_titre(p, W, Tiers::milieu, QStringLiteral("Vue de dessus"));
        dessiner_titre(p, W, Tiers::droite, QStringLiteral("Quitter"));
    }

    // With fewer than two points there is no line to draw, and the bench is left out too.
    if (plan.crete.size() >= 2) {
        QPolygon ligne;
        QPolygon banc;
        for (const auto& s : plan.crete) {
            ligne << QPoint(s[0], s[1]);
            banc << QPoint(s[0], s[1] - 1);
        }
        p.drawPolyline(ligne);
        // The bench top stops one pixel above the crest line.
        banc << QPoint(W, 130) << QPoint(0, 130);
        // The path is left open at (0, 130); filling closes it back to the first crest point.
        QPainterPath chemin;
        chemin.setFillRule(Qt::WindingFill);
        chemin.addPolygon(banc);
        p.fillPath(chemin, couleur_banc);
    }

    p.setBrush(Qt::white);
    for (const Trou_dessus& t : plan.trous) {
        const int xp = t.x;
        const int yh = t.y_trou;
        p.drawEllipse(QRect(xp - 10, yh - 10, 20, 20));
        // Shifts the number left by its length to keep it roughly centred: at xp = 100, hole 7
        // starts at 95 and hole 12 at 85.
        const int x_numero = t.trou < 10 ? xp - 5 : xp - 15;
        texte_haut_gauche(p, x_numero, tronquer(yh - t.d - 20), QString::asprintf("%i", t.trou));
        if (t.selectionne) figures(p, t, hauteur_client);

        // The inclined hole seen from above, its bottom marked by a dotted circle.
        p.drawLine(xp - 10, yh, xp - 10, t.y_fond);
        p.drawLine(xp + 10, yh, xp + 10, t.y_fond);
        // Keeps the dotted pen and the empty brush to this one circle; the next hole's collar
        // needs the white brush and thin pen again.
        p.save();
        p.setPen(QPen(Qt::black, 2, Qt::DotLine));
        p.setBrush(Qt::NoBrush);  // the collar circle stays visible under a vertical hole's mark
        p.drawEllipse(QPoint(xp, t.y_fond), 10, 10);
        p.restore();
    }
    p.restore();
}

}  // namespace orvaline
