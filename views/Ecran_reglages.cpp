// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/Ecran_reglages.h"

#include <cmath>

#include <QPainter>

#include "views/Decodage_taps.h"
#include "views/Titres_ecrans.h"

namespace orvaline {

namespace {

// A cell from (l, t) to (r, b), right and bottom excluded, outlined in black over white.
void cellule(QPainter& p, int l, int t, int r, int b) {
    p.drawRect(l, t, r - l - 1, b - t - 1);
}

void image(QPainter& p, int x, int y, const QImage* img) {
    if (img && !img->isNull()) p.drawImage(x, y, *img);
}

QString metres(float v) { return QString::asprintf("%1.1fm", v); }

// The arc of the ellipse in box, counter-clockwise on screen from the radial through debut to
// the radial through fin.
void arc(QPainter& p, const QRectF& box, QPointF debut, QPointF fin) {
    const QPointF c = box.center();
    auto angle = [&](QPointF q) {
        const double a = std::atan2(-(q.y() - c.y()) / (box.height() / 2), (q.x() - c.x()) / (box.width() / 2));
        return a * 180.0 / M_PI;
    };
    const double a0 = angle(debut);
    double etendue = angle(fin) - a0;
    if (etendue <= 0) etendue += 360.0;
    p.drawArc(box, static_cast<int>(std::lround(a0 * 16)), static_cast<int>(std::lround(etendue * 16)));
}

}  // namespace

void dessiner_ecran_reglages(QPainter& p, const Plan_reglages& plan, const Style_ecrans& style,
                             int largeur_fenetre, bool barre_commandes) {
    p.save();
    p.setBackgroundMode(Qt::TransparentMode);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.setFont(style.police_boutons);

    if (!barre_commandes) {
        if (style.barre_gd && !style.barre_gd->isNull())
            p.drawImage(QRect(0, 0, largeur_fenetre, style.barre_gd->height()), *style.barre_gd);
        dessiner_titre(p, largeur_fenetre, Tiers::gauche, QStringLiteral("Précédent"));
        dessiner_titre(p, largeur_fenetre, Tiers::milieu, QStringLiteral("Réglage de"), QStringLiteral("l'affichage"));
        dessiner_titre(p, largeur_fenetre, Tiers::droite, QStringLiteral("Affichage"));
    }

    // Below the top band, the layout's 800 pixels brought to a narrower client.
    if (const Echelle_reglages e = Echelle_reglages::pour(largeur_fenetre); e.facteur != 1.0) {
        p.translate(0, HAUT_BANDEAU);
        p.scale(e.facteur, e.facteur);
        p.translate(0, -HAUT_BANDEAU);
    }
    cellule(p, 110, 130, 210, 180);
    texte_haut_gauche(p, 120, 150, QStringLiteral("N° Profil"));
    cellule(p, 210, 130, 310, 180);
    texte_haut_gauche(p, 220, 150, QStringLiteral("N° Trou"));
    cellule(p, 310, 130, 550, 180);
    texte_haut_gauche(p, 320, 150, QStringLiteral("Espacement profil"));
    cellule(p, 550, 130, 790, 180);
    texte_haut_gauche(p, 560, 150, QStringLiteral("Espacement trou"));

    for (const Rangee_reglages& r : plan.rangees) {
        const int y = r.y;
        cellule(p, 110, y, 210, y + 100);
        texte_haut_gauche(p, 160, y + 40, QString::asprintf("%i", r.profil));
        cellule(p, 210, y, 310, y + 100);
        if (r.trou != 0) texte_haut_gauche(p, 260, y + 40, QString::asprintf("%i", r.trou));
        // The bracket that ends at this row joins it to the previous hole row.
        for (const Accolade_dessin& a : plan.accolades) {
            if (a.rang != r.rang) continue;
            arc(p, QRectF(515, a.y1 + 20, 590 - 515, (a.y2 + 10) - (a.y1 + 20)), QPointF(555, a.y2 + 10),
                QPointF(555, a.y1 + 20));
            // Opaque: the value is drawn again by every pass over a spot erased only every other
            // pass, and smoothed glyph edges would otherwise darken as they pile up.
            p.setBackgroundMode(Qt::OpaqueMode);
            p.setBackground(Qt::white);
            texte_haut_gauche(p, 600, a.milieu, metres(a.valeur));
            p.setBackgroundMode(Qt::TransparentMode);
            image(p, 650, a.milieu - 20, style.plus);
            image(p, 730, a.milieu - 20, style.moins);
        }
        cellule(p, 310, y, 550, y + 100);
        texte_haut_gauche(p, 320, y + 40, metres(r.espacement));
        image(p, 400, y + 20, style.plus);
        image(p, 480, y + 20, style.moins);
    }
    p.restore();
}

}  // namespace orvaline
