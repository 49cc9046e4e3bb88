// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The client area: shows the persistent canvas that every drawing pass paints on, and hands
// the mouse over to the main window. The canvas is in layout pixels: a client narrower than the
// layout shows it scaled down, and the pointer's positions are handed over in layout pixels.

#include <QImage>
#include <QWidget>
#include <future>

#include "etat/Echelle_client.h"

class Zone_client : public QWidget {
    Q_OBJECT
public:
    explicit Zone_client(QWidget* parent = nullptr);

    // The canvas, brought to the widget's size first; parts not drawn since stay as they were.
    QImage& canvas();
    const QImage& canvas_actuel() const { return canvas_; }
    // Makes the white canvas of the present size on another thread, while the window goes on
    // with its start-up; the first canvas() takes it if the size is still the same.
    void preparer_canvas();
    Echelle_client echelle() const { return Echelle_client::pour(size()); }
    // The client area in layout pixels: the canvas's size.
    QSize taille_disposition() const { return echelle().disposition(size()); }

signals:
    void redimensionnee();
    void appui_gauche(QPoint position);
    void relache_gauche(QPoint position);
    void deplacement(QPoint position);
    void appui_droit(QPoint position);

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    void ajuster_canvas();
    QImage canvas_;
    std::future<QImage> canvas_prepare_;
};
