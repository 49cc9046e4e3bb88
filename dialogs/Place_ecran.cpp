#include "dialogs/Place_ecran.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

QRect dans_zone(const QRect& fenetre, const QRect& zone) {
    QRect r(fenetre.topLeft(), fenetre.size().boundedTo(zone.size()));
    // Left (or up) first where the right (or bottom) edge runs off; never beyond the left or top.
    if (r.right() > zone.right()) r.moveRight(zone.right());
    if (r.bottom() > zone.bottom()) r.moveBottom(zone.bottom());
    if (r.left() < zone.left()) r.moveLeft(zone.left());
    if (r.top() < zone.top()) r.moveTop(zone.top());
    return r;
}

void garder_dans_ecran(QWidget& w) {
    const QScreen* ecran = w.screen() ? w.screen() : QGuiApplication::primaryScreen();
    if (!ecran) return;
    const QRect cadre = w.frameGeometry();
    const QRect voulu = dans_zone(cadre, ecran->availableGeometry());
    if (voulu == cadre) return;
    // The frame's borders stay as they are: the client area gives up what the frame cannot.
    if (voulu.size() != cadre.size()) w.resize(w.size() - (cadre.size() - voulu.size()));
    w.move(voulu.topLeft());
}
