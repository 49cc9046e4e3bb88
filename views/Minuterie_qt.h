// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The single-shot timer of a press-and-hold repeat, on a QTimer of the window's thread.

#include <functional>

#include <QObject>
#include <QTimer>

#include "views/Repetition_maintien.h"

class Minuterie_qt : public QObject, public orvaline::Minuterie {
public:
    explicit Minuterie_qt(QObject* parent = nullptr);
    // Called each time the timer fires.
    void sur_echeance(std::function<void()> rappel) { rappel_ = std::move(rappel); }

    void armer(int ms) override { minuterie_.start(ms); }
    void arreter() override { minuterie_.stop(); }

private:
    QTimer minuterie_;
    std::function<void()> rappel_;
};
