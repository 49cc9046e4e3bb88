// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The client area seen through the view's fixed layout: every screen is laid out for a window at
// least 800 pixels wide. A narrower client shows that layout scaled down to its width, as one
// drawing transform: the layout and every figure stay in layout pixels, and only the display and
// the pointer's position go through the factor.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <cmath>

struct Echelle_client {
    static constexpr int largeur_disposition = 800;

    double facteur = 1.0;  // widget pixels per layout pixel; 1 wherever the layout fits

    // The factor for a client area of this size in widget pixels.
    static Echelle_client pour(QSize widget) {
        if (widget.width() <= 0 || widget.width() >= largeur_disposition) return {};
        return {static_cast<double>(widget.width()) / largeur_disposition};
    }
    bool unite() const { return facteur == 1.0; }

    // The client area in layout pixels: the layout's width, and the height that fills the widget.
    QSize disposition(QSize widget) const {
        if (unite()) return widget;
        return {largeur_disposition, static_cast<int>(std::lround(widget.height() / facteur))};
    }
    // A point of the widget (a tap, the pointer) in layout pixels.
    QPoint vers_disposition(QPoint widget) const {
        if (unite()) return widget;
        // The pixel the widget's pixel starts in; 1e-9 keeps 220 / 0.55 at 400, not 399.99...
        const auto px = [this](int v) { return static_cast<int>(std::floor(v / facteur + 1e-9)); };
        return {px(widget.x()), px(widget.y())};
    }
    // A rectangle of the layout (a child widget's place) in widget pixels.
    QRect vers_widget(const QRect& r) const {
        if (unite()) return r;
        const auto px = [this](int v) { return static_cast<int>(std::lround(v * facteur)); };
        return QRect(QPoint(px(r.left()), px(r.top())), QPoint(px(r.right() + 1) - 1, px(r.bottom() + 1) - 1));
    }
};
