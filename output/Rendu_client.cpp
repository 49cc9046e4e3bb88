#include "Rendu_client.h"

#include <QMainWindow>
#include <QPainter>

#include "Hote_fenetre.h"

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
    for (QWidget* enfant : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!enfant->isVisible()) continue;
        p.save();
        enfant->render(&p, enfant->pos(), QRegion(), QWidget::DrawChildren);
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
