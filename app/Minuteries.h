// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The timer table: one QTimer per screen id (0, 3, 8, 10), all served by one handler.

#include <QObject>
#include <QTimer>
#include <array>
#include <functional>

class Minuteries : public QObject {
    Q_OBJECT
public:
    static constexpr std::array<int, 4> ids{0, 3, 8, 10};

    explicit Minuteries(std::function<void(int)> gestionnaire, QObject* parent = nullptr);

    // Starting a running timer replaces its period. Unknown ids are ignored.
    void SetTimer(int id, int periode_ms);
    void KillTimer(int id);
    bool actif(int id) const;
    int periode(int id) const;  // -1 when stopped

private:
    QTimer* minuterie(int id) const;

    std::array<QTimer*, 4> minuteries_{};
    std::function<void(int)> gestionnaire_;
};
