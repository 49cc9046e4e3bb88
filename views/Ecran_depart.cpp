#include "Ecran_depart.h"

#include <QPainter>

#include "Titres_ecrans.h"

namespace orvaline {

void dessiner_ecran_depart(QPainter& p, const Style_ecrans& style) {
    p.save();
    p.setBackgroundMode(Qt::TransparentMode);
    if (style.barre_d && !style.barre_d->isNull()) {
        const QSize taille = style.taille_barre_d.isValid() ? style.taille_barre_d : style.barre_d->size();
        // Copied, not stretched: the kept size only says how much of it lands on the window.
        p.drawImage(QPoint(0, 0), *style.barre_d, QRect(QPoint(0, 0), taille));
    }
    p.setFont(style.police_boutons);
    p.setPen(Qt::black);
    texte_haut_gauche(p, 540, 35, QStringLiteral("Mesure du"));
    texte_haut_gauche(p, 540, 60, QStringLiteral("Pied de front"));
    p.setPen(QColor(255, 0, 0));
    texte_haut_gauche(p, 340, 35, QStringLiteral("Mesure de la"));
    texte_haut_gauche(p, 310, 60, QStringLiteral("Hauteur de référence"));
    p.restore();
}

}  // namespace orvaline
