// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/Minuterie_qt.h"

// Forwards each timeout to the stored callback, and lets it pass while none is set.
Minuterie_qt::Minuterie_qt(QObject* parent) : QObject(parent) {
    minuterie_.setSingleShot(true);
    connect(&minuterie_, &QTimer::timeout, this, [this] {
        if (rappel_) rappel_();
    });
}
