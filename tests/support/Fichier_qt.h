// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whole-file reads and writes for the window's tests, which name files with QString.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QString>

namespace essai {

// The file's bytes; empty when it cannot be read.
inline QByteArray lire(const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void ecrire(const QString& chemin, const QByteArray& contenu) {
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(contenu);
}

}  // namespace essai
