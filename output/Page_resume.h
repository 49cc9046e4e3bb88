// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The summary pages that open a printed record: one row per profile (hole, burdens with their
// depths, subdrilling, face height, surface, points out of tolerance; then the hole proposed for
// it and the points out of tolerance it leaves; then its loading), then the totals, the worst
// profile and the total charge. Drawn in device pixels in the printable area, above the page's foot line.

#include <QRectF>
#include <QString>
#include <QStringList>

#include "report/Resume_rapport.h"

class QPainter;

// Rows of profiles on one summary page.
inline constexpr int LIGNES_PAR_PAGE_RESUME = 60;

// The pages the summary takes: one at least.
int nb_pages_resume(const orvaline::Resume& r);

// The texts of a profile's row, in the columns' order. Figures with two decimals as the screen
// writes them, from the figures computed on the file's decimals; "-" where the profile has no
// such figure (no drilling values, no point above the hole bottom, no proposal); "sans" in the
// drilling mark's column for a profile without drilling values. The proposed angle with one decimal.
// Then the loading: the charge with decks (kg, one decimal), the decks, the hole's clearance (m,
// one decimal; "illimitée" when unbounded, "aucune" for a hole left without charge).
QStringList cellules_resume(const orvaline::Ligne_resume& l);

// The column titles, on two lines each (name, unit).
QStringList titres_resume();

// The heading over the proposed hole's columns.
QString titre_proposition();
// The heading over the loading's columns.
QString titre_chargement();

// The totals, the worst profile, and the total charge with the hole of largest clearance: the
// three lines at the foot of the summary.
QStringList pied_resume(const orvaline::Resume& r);

// Page page (from 0) of the summary of the file named fichier, in the zone (device pixels).
void dessiner_page_resume(QPainter& p, const QRectF& zone, const QString& fichier, const orvaline::Resume& r, int page);
