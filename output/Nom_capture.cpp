#include "Nom_capture.h"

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
