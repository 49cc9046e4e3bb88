// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pictures of the client area for pages and captures: a screen's drawing function on any painter,
// stretched from the client's size onto a rectangle, with the child widgets the window shows over
// it (the table of values) drawn by QWidget::render. Nothing is read back from the screen.

#include <QImage>
#include <QRectF>
#include <QSize>
#include <functional>

class Hote_fenetre;
class QPainter;

// Runs dessin (which paints a picture of the client's size) stretched from source, a rectangle of
// the client area, onto cible, and clipped to cible.
void etirer_sur(QPainter& p, QSize client, const QRectF& source, const QRectF& cible,
                const std::function<void(QPainter&)>& dessin);

// Paints the child widgets of the host's client area, in client coordinates, without their
// background (transparent tap targets draw nothing). Nothing when the host has no window.
void dessiner_enfants_client(QPainter& p, Hote_fenetre& hote);

// A client-sized image (32 bits per pixel, white) with dessin painted on it.
QImage image_client(QSize client, const std::function<void(QPainter&)>& dessin);
