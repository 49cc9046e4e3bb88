// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The block of one profile in the DXF drawing: its scan lines, its hole and the hole's loading,
// the burdens, the points out of tolerance, its texts and the proposed hole.

#include <vector>

#include "dxf/Dessin_dxf.h"
#include "profile/Profil.h"
#include "report/Rapport.h"

namespace orvaline {

// A stretch of the hole, in metres along it from the collar.
struct Troncon_trou {
    double debut = 0.0, fin = 0.0;
    bool operator==(const Troncon_trou&) const = default;
};

// How the hole of depth profondeur is filled: the stemming from the collar, then the charged
// column down to the bottom less the inert decks, which are drawn where they lie in it.
struct Remplissage_trou {
    Troncon_trou bourrage;                // empty (debut == fin) without stemming
    std::vector<Troncon_trou> charges;    // in order along the hole
    std::vector<Troncon_trou> bouchons;   // the decks, held within the column
};
Remplissage_trou remplir_trou(double bourrage, double profondeur, const std::vector<Troncon_trou>& bouchons);

// The point at position along the axis of a hole whose collar is at (x, y) and whose angle from
// the vertical is angle degrees; the axis leans towards the face as the burden's formula has it.
Point_plan point_axe(Point_plan collet, float angle, double position);

// The block "PROFIL_<k>" of profile p (as read, its angle limited as the figures take it) whose
// figures are r. bouchons: the inert decks of its loading, along the hole.
Bloc_plan bloc_profil(const Profil& p, const Profil_rapport& r, const std::vector<Troncon_trou>& bouchons = {});

}  // namespace orvaline
