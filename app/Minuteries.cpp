// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Minuteries.h"

// Keeps one QTimer per id, at the same index as in ids, so that a lookup by id finds the timer to
// start, stop or query. Every timeout calls the one handler with its id.
Minuteries::Minuteries(std::function<void(int)> gestionnaire, QObject* parent)
    : QObject(parent), gestionnaire_(std::move(gestionnaire)) {
    for (std::size_t i = 0; i < ids.size(); ++i) {
        auto* t = new QTimer(this);
        const int id = ids[i];
        connect(t, &QTimer::timeout, this, [this, id] { gestionnaire_(id); });
        minuteries_[i] = t;
    }
}

QTimer* Minuteries::minuterie(int id) const {
    for (std::size_t i = 0; i < ids.size(); ++i)
        if (ids[i] == id) return minuteries_[i];
    return nullptr;
}

void Minuteries::SetTimer(int id, int periode_ms) {
    if (QTimer* t = minuterie(id)) t->start(periode_ms);
}

void Minuteries::KillTimer(int id) {
    if (QTimer* t = minuterie(id)) t->stop();
}

bool Minuteries::actif(int id) const {
    const QTimer* t = minuterie(id);
    return t && t->isActive();
}

int Minuteries::periode(int id) const {
    const QTimer* t = minuterie(id);
    // interval() still gives the last period after stop(), hence the test of isActive().
    return (t && t->isActive()) ? t->interval() : -1;
}
