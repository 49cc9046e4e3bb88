// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The layout half of the profile view's pass: what one pass draws (Plan_profil), computed in the
// pass's order from the profile, with the positions it leaves for the input and the next pass.

#include <array>
#include <vector>

#include "geometry/Banquette_point.h"
#include "profile/Etat_collection.h"
#include "geometry/Mesures_profil.h"
#include "geometry/Positions_trou.h"
#include "geometry/Trace_raie.h"

namespace orvaline {

struct Parametres_passe {
    int largeur_client = 800;
    int hauteur_client = 600;
    bool mode_edition_points = false;
    bool table_valeurs_affichee = false;
    bool mode_impression = false;
};

// Scale, cursor and screen positions that a pass leaves for the input and the next pass.
struct Reperes_vue {
    float echelle = 1.0f;
    float plancher = 0.0f;
    float portee_trou = 0.0f;
    std::array<Point_ecran, MAX_POINTS> points_ecran{};
    int curseur_x = 0;
    int curseur_y = 0;                  // bounded by the pass to the rows of the face
    int repere_surprofondeur_y = 0;
    Positions_trou trou;

    bool operator==(const Reperes_vue&) const = default;
};

// What the cursor reads on the face at its row, in metres.
struct Lecture_curseur {
    float hd = 0.0f;                    // face point at the cursor row
    float ht = 0.0f;
    float distance_trou_front = 0.0f;   // horizontal gap, then its perpendicular form once drawn
    float position = 0.0f;              // along the hole from the collar

    bool operator==(const Lecture_curseur&) const = default;
};

// What one profile-view pass draws, in screen pixels of the client size it was laid out for.
struct Plan_profil {
    Transformation_vue transformation;
    bool raie_tracee = false;           // false while the table of values is shown
    Trace_raie raie;
    int x0_recherche = 0;               // 130 with the line legend, else 0
    int rangee_repere = 0;              // row of the height 1.7 m
    bool trou_dessine = false;          // distance > 0 outside point-editing mode
    bool curseur_perpendiculaire = false;  // the cursor's distance to the hole is drawn
    std::vector<Banquette_point> banquettes;  // per point of scan line 1 when the burdens were computed
    Lecture_curseur curseur;

    bool operator==(const Plan_profil&) const = default;
};

// One pass over a profile whose figures are computed (calculer_figures: the angle limited, the
// face height settled): the scale and floor, scan line 1, and outside point-editing mode the
// cursor's reading, the hole positions and each point's burden (distance > 0). It changes
// nothing but the view's own marks.
Plan_profil disposer_profil(const Etat_collection& etat, const Mesures_profil& m, Reperes_vue& vue,
                            const Parametres_passe& p);

// End of the pass: the view timer keeps running only while one of these holds.
inline bool vue_continue(int maintien_vue, int point_saisi, bool trou_saisi_haut, bool trou_saisi_bas) {
    return maintien_vue > 0 || point_saisi != 0 || trou_saisi_haut || trou_saisi_bas;
}

}  // namespace orvaline
