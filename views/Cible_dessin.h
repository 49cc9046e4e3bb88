// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a screen laid out for the client area lands on another target (an image, a printed page):
// one scale for both axes, the smaller of the two ratios, from the top-left corner.

#include <QPainter>
#include <QSize>
#include <algorithm>

inline void ajuster_a_la_cible(QPainter& p, QSize taille_client, QSize cible) {
    const double f = std::min(static_cast<double>(cible.width()) / std::max(taille_client.width(), 1),
                              static_cast<double>(cible.height()) / std::max(taille_client.height(), 1));
    p.scale(f, f);
}
