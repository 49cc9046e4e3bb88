// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The survey open in the window (the document) with what the window shows of its file's name.

#include <QFile>
#include <QFileInfo>
#include <QString>

#include "geometry/Document_releve.h"

struct Etat_fichier : orvaline::Document_releve {
    // Full path of the open profile file, empty when none is open.
    QString chemin_fichier() const {
        return fichier.fichier_ouvert() ? QFile::decodeName(fichier.chemin().string().c_str()) : QString();
    }
    // Its name without folder and without its last four characters (".log").
    QString nom_fichier() const {
        const QString nom = QFileInfo(chemin_fichier()).fileName();
        return nom.size() >= 4 ? nom.left(nom.size() - 4) : QString();
    }
};
