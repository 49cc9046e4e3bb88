// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Zone_client.h"

#include <QMouseEvent>
#include <QPainter>
#include <system_error>

Zone_client::Zone_client(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(false);
}

namespace {

QImage canvas_blanc(QSize taille) {
    QImage canvas(taille, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    return canvas;
}

}  // namespace

void Zone_client::preparer_canvas() {
    if (!canvas_.isNull() || canvas_prepare_.valid()) return;
    const QSize taille = taille_disposition().expandedTo(QSize(1, 1));
    // Filling 2.5 MB of new memory is mostly page faults (some 10 ms on a virtual machine): done
    // on a second processor while the fonts and the bitmaps of the start screen are made.
    try {
        canvas_prepare_ = std::async(std::launch::async, canvas_blanc, taille);
    } catch (const std::system_error&) {
        // No thread: the canvas is made when first needed.
    }
}

void Zone_client::ajuster_canvas() {
    const QSize taille = taille_disposition().expandedTo(QSize(1, 1));
    if (canvas_prepare_.valid()) {
        QImage prepare = canvas_prepare_.get();
        if (canvas_.isNull() && prepare.size() == taille) canvas_ = std::move(prepare);
    }
    if (canvas_.size() == taille) return;
    QImage nouveau = canvas_blanc(taille);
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
    const Echelle_client echelle = this->echelle();
    if (echelle.unite()) {
        p.drawImage(e->rect(), canvas_, e->rect());
        return;
    }
    // The layout scaled down to the client's width, as one drawing transform.
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.scale(echelle.facteur, echelle.facteur);
    p.drawImage(0, 0, canvas_);
}

void Zone_client::resizeEvent(QResizeEvent*) {
    ajuster_canvas();
    emit redimensionnee();
}

void Zone_client::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) emit appui_gauche(echelle().vers_disposition(e->position().toPoint()));
    else if (e->button() == Qt::RightButton) emit appui_droit(echelle().vers_disposition(e->position().toPoint()));
}

void Zone_client::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) emit relache_gauche(echelle().vers_disposition(e->position().toPoint()));
}

void Zone_client::mouseMoveEvent(QMouseEvent* e) {
    emit deplacement(echelle().vers_disposition(e->position().toPoint()));
}
