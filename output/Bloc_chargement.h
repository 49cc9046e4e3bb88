// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The loading block of a printed profile's first page: the column, the decks, the charge with and
// without them, B_lim, the hole's clearance with its cause and the limit, one text per line.

#include <QString>
#include <QStringList>

#include "geometry/Chargement_trou.h"
#include "profile/Profil.h"

// Decks listed one per line before the rest are counted on one line.
inline constexpr int BOUCHONS_LISTES = 6;

// The clearance as printed: "261.6 m", or "illimitée" when nothing bounds it.
QString texte_portee(double metres);
// Why a hole throws that far: "éclatement du front", "cratère", "éjection du bourrage", "aucune charge".
QString texte_cause_portee(orvaline::Cause_portee c);

// The block's lines for profile and its loading c; none without a hole, and one saying the loading
// is not computed when the hole has none (settings refused).
QStringList textes_chargement(const orvaline::Profil& profil, const orvaline::Chargement_trou& c);
