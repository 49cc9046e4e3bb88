#pragma once
// The file name of a capture: the chosen stem, then the local date and time and the displayed
// profile ("_%i_%i_%i_%ih%i_%i", no leading zeros), then ".bmp".

#include <QDateTime>
#include <QString>

QString nom_capture(const QString& racine, const QDateTime& moment, int profil_courant);
