// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The line that every printed page carries at its foot: which file, which profile and hole, when
// it was printed, and "page k / n".

#include <QDateTime>
#include <QRectF>
#include <QString>

class QPainter;

struct Pied_page {
    QString fichier;          // the profile file's name
    int profil = 0;           // 0: a page of the summary
    int nb_profil = 0;
    bool avec_trou = false;   // the profile has drilling values
    int trou = 0;
    QDateTime date;           // when the print started, the same on every page
    int page = 0, nb_pages = 0;
};

// "front.log - Profil 3 / 8 - Trou n° 2 - imprimé le 14/12/2026 à 14:05 - page 5 / 20"; a profile
// without drilling values reads "sans valeurs de forage" instead of a hole, a summary page "Résumé".
QString texte_pied_page(const Pied_page& pied);

// The band at the foot of the printable area (device pixels) that the line takes.
QRectF zone_pied_page(const QRectF& imprimable);

// The line in its band, over a thin rule, in black on the page's white.
void dessiner_pied_page(QPainter& p, const QRectF& zone, const Pied_page& pied);
