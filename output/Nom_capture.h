// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The file name of a capture: the chosen stem, then the local date and time and the displayed
// profile ("_%i_%i_%i_%ih%i_%i", no leading zeros), then ".bmp".

#include <QDateTime>
#include <QString>

QString nom_capture(const QString& racine, const QDateTime& moment, int profil_courant);

// That name, or when a file already has it (two captures of one profile within a minute) the
// first of "-2", "-3"... before ".bmp" that names no file: a capture never replaces another.
QString nom_capture_libre(const QString& racine, const QDateTime& moment, int profil_courant);
