// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/Nom_capture.h"

#include <QFileInfo>

// Builds a capture's file name from a stem, a moment and a profile number; a second function tests
// that name on the disk and numbers it when it is taken.
QString nom_capture(const QString& racine, const QDateTime& moment, int profil_courant) {
    const QDate d = moment.date();
    const QTime t = moment.time();
    // The stem is kept whole, ".bmp" included: the suffix always follows the date.
    return racine + QStringLiteral("_%1_%2_%3_%4h%5_%6.bmp")
                        .arg(d.day())
                        .arg(d.month())
                        .arg(d.year())
                        .arg(t.hour())
                        .arg(t.minute())
                        .arg(profil_courant);
}

QString nom_capture_libre(const QString& racine, const QDateTime& moment, int profil_courant) {
    const QString nom = nom_capture(racine, moment, profil_courant);
    if (!QFileInfo::exists(nom)) return nom;
    const QString souche = nom.chopped(4);  // without ".bmp"
    // With "a_5_3_2024_9h7_3.bmp" taken, this tries "a_5_3_2024_9h7_3-2.bmp", then "-3", and stops
    // at the first name without a file.
    for (int n = 2;; ++n) {
        const QString autre = souche + QStringLiteral("-%1.bmp").arg(n);
        if (!QFileInfo::exists(autre)) return autre;
    }
}
