// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Editing the measured points of scan line 1: dragging a point sideways, deleting a point,
// and the subdrilling buttons that set the hole length.

#include <functional>
#include <span>

#include "profile/Etat_collection.h"
#include "geometry/Transformation_vue.h"

namespace orvaline {

// Moves point point_saisi (1-based) of scan line 1 to the HD under column x through the
// inverse of the profile view's transform; its height stays. Sets profil_modifie.
// Returns false (nothing changed) for an index out of the line or a scale that cannot be inverted.
bool deplacer_point(Etat_collection& etat, int point_saisi, int x, const Transformation_vue& vue);

// Deletes point i (0-based) of scan line 1 once confirmer() says yes. The question is asked
// even when the line has a single point, which is then kept. The remaining points are put in
// order of decreasing height (equal heights keep their order); each keeps its remark.
// Returns true when a point was deleted.
bool effacer_point(Etat_collection& etat, int i, const std::function<bool()>& confirmer);

// First point of scan line 1 (0-based) whose screen position lies within marge pixels of (x, y)
// on both axes (bounds exclusive), starting at index debut; -1 when none.
int point_sous_pointeur(std::span<const Point_ecran> points_ecran, int nb_points, int x, int y,
                        int marge, int debut = 0);

// Subdrilling buttons beside the label drawn at row repere_y: the plus button lies in
// (repere_y - 35, repere_y), the minus button in (repere_y + 15, repere_y + 50).
enum class Bouton_surprofondeur { aucun, plus, moins };
Bouton_surprofondeur bouton_surprofondeur(int y, int repere_y);

// One step of a subdrilling button: plus adds 0.1 while below 30, minus removes 0.1 only when
// the resulting hole length stays >= 0. Returns the hole length (surprofondeur + H) / cos(angle).
float pas_surprofondeur(float& surprofondeur, bool plus, float ht_max, float angle_degres);

// The value as the buttons start from it: truncated toward zero to one decimal.
float surprofondeur_tronquee(float surprofondeur);

}  // namespace orvaline
