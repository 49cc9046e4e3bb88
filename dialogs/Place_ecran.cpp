// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/Place_ecran.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <optional>
#include <vector>

QRect dans_zone(const QRect& fenetre, const QRect& zone) {
    QRect r(fenetre.topLeft(), fenetre.size().boundedTo(zone.size()));
    // Left (or up) first where the right (or bottom) edge runs off; never beyond the left or top.
    if (r.right() > zone.right()) r.moveRight(zone.right());
    if (r.bottom() > zone.bottom()) r.moveBottom(zone.bottom());
    if (r.left() < zone.left()) r.moveLeft(zone.left());
    if (r.top() < zone.top()) r.moveTop(zone.top());
    return r;
}

namespace {

std::optional<QRect> place_libre(const QRect& depart, const QRect& zone, const QList<QRect>& a_garder) {
    const auto libre = [&](const QRect& r) {
        return std::none_of(a_garder.begin(), a_garder.end(), [&](const QRect& g) { return g.intersects(r); });
    };
    if (libre(depart)) return depart;
    // The nearest free place has each side against the zone's edge, the place it started from or
    // an edge of something kept in sight: those are the only positions tried.
    std::vector<int> xs{depart.left(), zone.left(), zone.right() - depart.width() + 1};
    std::vector<int> ys{depart.top(), zone.top(), zone.bottom() - depart.height() + 1};
    for (const QRect& g : a_garder) {
        xs.insert(xs.end(), {g.right() + 1, g.left() - depart.width()});
        ys.insert(ys.end(), {g.bottom() + 1, g.top() - depart.height()});
    }
    std::optional<QRect> meilleur;
    long long distance_meilleure = 0;
    for (int x : xs)
        for (int y : ys) {
            const QRect r(QPoint(x, y), depart.size());
            if (!zone.contains(r) || !libre(r)) continue;
            const long long dx = x - depart.left(), dy = y - depart.top();
            const long long d = dx * dx + dy * dy;
            if (!meilleur || d < distance_meilleure) {
                meilleur = r;
                distance_meilleure = d;
            }
        }
    return meilleur;
}

}  // namespace

QRect hors_de(const QRect& fenetre, const QRect& zone, const QList<QRect>& a_garder, int largeur_min) {
    const QRect depart = dans_zone(fenetre, zone);
    const bool etroite = largeur_min > 0 && largeur_min < depart.width();
    const QRect etroit(depart.topLeft(), QSize(largeur_min, depart.height()));
    // Where nothing leaves all of it in sight, the window first gives up width, then the last
    // things kept: the first (the top band's buttons) are kept longest.
    for (qsizetype n = a_garder.size(); n > 0; --n) {
        if (const std::optional<QRect> r = place_libre(depart, zone, a_garder.first(n))) return *r;
        if (etroite)
            if (const std::optional<QRect> r = place_libre(etroit, zone, a_garder.first(n))) return *r;
    }
    return depart;
}

void garder_dans_ecran(QWidget& w, const QList<QRect>& a_garder) {
    const QScreen* ecran = w.screen() ? w.screen() : QGuiApplication::primaryScreen();
    if (!ecran) return;
    const QRect cadre = w.frameGeometry();
    const int bords = cadre.width() - w.width();
    const int largeur_min = w.minimumSizeHint().isValid() ? w.minimumSizeHint().width() + bords : 0;
    const QRect voulu = hors_de(cadre, ecran->availableGeometry(), a_garder, largeur_min);
    if (voulu == cadre) return;
    // The frame's borders stay as they are: the client area gives up what the frame cannot.
    if (voulu.size() != cadre.size()) w.resize(w.size() - (cadre.size() - voulu.size()));
    w.move(voulu.topLeft());
}
