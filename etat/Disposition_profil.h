// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the last profile-view pass laid out: the plan it drew, the positions it leaves for the
// input and the outline of the hole used by the press test.

#include <QPolygon>

#include "geometry/Plan_vue.h"

struct Disposition_profil {
    orvaline::Reperes_vue reperes;     // scale, cursor, points_ecran, hole positions
    orvaline::Plan_vue plan;           // what the last pass drew
    QPolygon region_trou;              // outline of the drawn hole, for the press test
};
