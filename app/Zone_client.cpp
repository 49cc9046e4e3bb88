#include "Zone_client.h"

#include <QMouseEvent>
#include <QPainter>

Zone_client::Zone_client(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(false);
}

void Zone_client::ajuster_canvas() {
    const QSize taille = size().expandedTo(QSize(1, 1));
    if (canvas_.size() == taille) return;
    QImage nouveau(taille, QImage::Format_RGB32);
    nouveau.fill(Qt::white);
    if (!canvas_.isNull()) {
        QPainter p(&nouveau);
        p.drawImage(0, 0, canvas_);
    }
    canvas_ = std::move(nouveau);
}

QImage& Zone_client::canvas() {
    ajuster_canvas();
    return canvas_;
}

void Zone_client::paintEvent(QPaintEvent* e) {
    ajuster_canvas();
    QPainter p(this);
    p.drawImage(e->rect(), canvas_, e->rect());
}

void Zone_client::resizeEvent(QResizeEvent*) {
    ajuster_canvas();
    emit redimensionnee();
}

void Zone_client::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) emit appui_gauche(e->position().toPoint());
    else if (e->button() == Qt::RightButton) emit appui_droit(e->position().toPoint());
}

void Zone_client::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) emit relache_gauche(e->position().toPoint());
}

void Zone_client::mouseMoveEvent(QMouseEvent* e) {
    emit deplacement(e->position().toPoint());
}
