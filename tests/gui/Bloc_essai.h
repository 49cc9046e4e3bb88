#pragma once
// A profile block of a profile file, written from its points and its drilling lines.
#include <QString>
#include <QStringList>

namespace essai {

// Points "HT HD;HT HD..." of scan line 1, crest first, then the drilling block given (or none).
inline QString bloc(int numero, const QString& points, const QString& forage) {
    QString b = QString("NUM_PROFIL=%1\r\nNUM_RAIE=1\r\n").arg(numero);
    for (const QString& p : points.split(';')) {
        const QStringList v = p.split(' ');
        b += QString("HT=%1\tHD=%2\t\r\n").arg(v[0], v[1]);
    }
    return b + forage + "FIN_PROFIL\r\n";
}

}  // namespace essai
