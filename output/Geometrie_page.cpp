// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/Geometrie_page.h"

#include <QPageLayout>
#include <QRect>
#include <algorithm>

// Turns a page layout and a client size into the integer scale and device-pixel rectangle used for
// the printed pictures.
Capacites_page capacites(const QPageLayout& m, int resolution) {
    const QRect page = m.paintRectPixels(resolution);
    const QRect papier = m.fullRectPixels(resolution);
    return {page.width(), page.height(), papier.width(), papier.height()};
}

Geometrie_page geometrie_page(const Capacites_page& c, QSize client, bool par_moitie) {
    // The floor of 1 keeps an empty client from causing a division by zero below.
    const int W = std::max(client.width(), 1), H = std::max(client.height(), 1);
    Geometrie_page g;
    g.c = c;
    g.mx = (c.PW / 13 - c.HR / 13) / 2 + 5;
    g.my = (c.PH / 13 - c.VR / 13) / 2 + 5;
    g.s = c.HR / W;
    // With HR 4800, VR 6000 and an 800 by 600 client, the width allows 6 and half the height 5, so
    // s is 5.
    if (par_moitie) g.s = std::min(g.s, (c.VR / 2) / H);
    g.s = std::max(g.s, 1);
    g.x = g.mx * g.s;
    g.y = g.my * g.s;
    g.w = (W - 5) * g.s;
    g.h = H * g.s;
    return g;
}
