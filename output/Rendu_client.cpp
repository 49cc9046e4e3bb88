// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/Rendu_client.h"

#include <QImage>
#include <QMainWindow>
#include <QPainter>

#include "etat/Hote_fenetre.h"

void etirer_sur(QPainter& p, QSize client, const QRectF& source, const QRectF& cible,
                const std::function<void(QPainter&)>& dessin) {
    if (source.isEmpty() || client.isEmpty()) return;
    p.save();
    p.setClipRect(cible, Qt::IntersectClip);
    p.translate(cible.topLeft());
    p.scale(cible.width() / source.width(), cible.height() / source.height());
    p.translate(-source.topLeft());
    dessin(p);
    p.restore();
}

void dessiner_enfants_client(QPainter& p, Hote_fenetre& hote) {
    const auto* fenetre = qobject_cast<QMainWindow*>(hote.parent_dialogues());
    QWidget* client = fenetre ? fenetre->centralWidget() : nullptr;
    if (!client) return;
    // The widgets sit at the client's scale; the picture is in layout pixels.
    const Echelle_client echelle = hote.echelle_client();
    for (QWidget* enfant : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!enfant->isVisible()) continue;
        p.save();
        p.scale(1.0 / echelle.facteur, 1.0 / echelle.facteur);
        if (enfant->testAttribute(Qt::WA_TranslucentBackground)) {
            // A translucent widget (the tap targets) goes through an image with an alpha channel:
            // rendered straight onto a printer or a PDF it has no device of its own to draw on.
            QImage image(enfant->size(), QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            enfant->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
            p.drawImage(enfant->pos(), image);
        } else {
            enfant->render(&p, enfant->pos(), QRegion(), QWidget::DrawChildren);
        }
        p.restore();
    }
}

QImage image_client(QSize client, const std::function<void(QPainter&)>& dessin) {
    QImage image(client, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    dessin(p);
    return image;
}
