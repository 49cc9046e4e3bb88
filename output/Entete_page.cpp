// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/Entete_page.h"

#include <QFont>
#include <QPainter>

// Composes the foot line, computes the band it occupies and draws it there. The rule, the font and
// the text's offset all derive from the band's height, so the line keeps its proportions at any
// printer resolution.
QString texte_pied_page(const Pied_page& pied) {
    QStringList parties{pied.fichier};
    if (pied.profil == 0) {
        parties << QStringLiteral("Résumé");
    } else {
        parties << QStringLiteral("Profil %1 / %2").arg(pied.profil).arg(pied.nb_profil);
        parties << (pied.avec_trou ? QStringLiteral("Trou n° %1").arg(pied.trou) : QStringLiteral("sans valeurs de forage"));
    }
    parties << QStringLiteral("imprimé le %1 à %2")
                   .arg(pied.date.toString(QStringLiteral("dd/MM/yyyy")), pied.date.toString(QStringLiteral("HH:mm")));
    parties << QStringLiteral("page %1 / %2").arg(pied.page).arg(pied.nb_pages);
    return parties.join(QStringLiteral(" - "));
}

QRectF zone_pied_page(const QRectF& imprimable) {
    // A fortieth of the height: about 7 mm on A4, room for a line of 9 points.
    const double h = imprimable.height() / 40.0;
    return QRectF(imprimable.left(), imprimable.bottom() - h, imprimable.width(), h);
}

void dessiner_pied_page(QPainter& p, const QRectF& zone, const Pied_page& pied) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    // A clip left on the painter could cut the band; restore() gives it back to the caller. The
    // white fill then covers whatever a picture drew there.
    p.setClipping(false);
    p.fillRect(zone, Qt::white);
    p.setPen(QPen(Qt::black, zone.height() / 40.0));
    p.drawLine(zone.topLeft(), zone.topRight());
    QFont police(QStringLiteral("Liberation Sans"));
    // A pixel size must be positive, hence the floor of 1. A band 100 pixels high gets 45-pixel
    // text and a 2.5-pixel rule.
    police.setPixelSize(std::max(1, static_cast<int>(zone.height() * 0.45)));
    p.setFont(police);
    p.setBackgroundMode(Qt::TransparentMode);
    p.drawText(zone.adjusted(0, zone.height() * 0.15, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, texte_pied_page(pied));
    p.restore();
}
