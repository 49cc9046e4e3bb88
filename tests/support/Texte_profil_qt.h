// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The profile-text builder for tests that hold their files as QString.
#include <QString>
#include <QStringList>

#include "tests/support/Texte_profil.h"

namespace essai {

using orvaline::essai::Forage_texte;

inline QString forage(const Forage_texte& f) { return QString::fromStdString(f.texte()); }
inline const QString sans_forage = QString::fromLatin1(orvaline::essai::sans_forage.data(),
                                                       qsizetype(orvaline::essai::sans_forage.size()));

// Points "HT HD;HT HD..." of scan line 1, crest first, then the drilling lines given.
inline QString bloc(int numero, const QString& points, const QString& forage = sans_forage) {
    return QString::fromStdString(orvaline::essai::bloc(numero, points.toStdString(), forage.toStdString()));
}

// A whole file: NB_PROFIL counting the blocks, then the blocks, as the file's bytes.
inline QByteArray fichier(const QStringList& blocs) {
    return (QString("NB_PROFIL=%1\r\n").arg(blocs.size()) + blocs.join(QString())).toLatin1();
}

}  // namespace essai
