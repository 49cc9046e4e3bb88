// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The loading of the hole in the profile view: the charged column and its decks inside the hole,
// and the stretch of the face too thin for the site's limit.

#include <QColor>

#include "geometry/Plan_vue.h"

class QPainter;

namespace Dessin_chargement {

// Two fills that part on screen and on a grey-scale page alike.
inline const QColor couleur_explosif(235, 80, 20);
inline const QColor couleur_bouchon(150, 150, 150);
inline const QColor couleur_front_mince(210, 0, 210);

// The explosive and the decks as bands a few pixels wide along the hole's axis, inside its outline.
void dessiner_colonne(QPainter& p, const orvaline::Chargement_vue& c);
// A thick line over the thin stretches of the face and a dot on each thin point. Changes no state.
void dessiner_front(QPainter& p, const orvaline::Chargement_vue& c);

}  // namespace Dessin_chargement
