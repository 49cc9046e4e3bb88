// SPDX-License-Identifier: GPL-3.0-or-later
// View geometry: transform, scale and floor, scan line layout, face searches, hole positions, the pass.
#include <gtest/gtest.h>

#include <cmath>

#include "geometry/Echelle_vue.h"
#include "geometry/Figures_profil.h"
#include "geometry/Plan_profil.h"
#include "geometry/Positions_trou.h"
#include "tests/geometry/Profils_essai.h"
#include "geometry/Recherche_face.h"
#include "geometry/Trace_raie.h"

using namespace orvaline;

namespace {

// The view is 800 pixels wide and 600 high. The pixel values expected below are worked out for
// these sizes, so a change here means working them out again.
constexpr int W = 800, HC = 600;

// Points are (HT, HD), crest first. At 45 pixels a metre, with HD 5 at x = 640 and the floor at 0,
// they fall on (640,130), (617,265), (572,400) and (550,535).
Profil face_quatre_points() { return essai::profil({{10, 5}, {7, 5.5f}, {4, 6.5f}, {1, 7}}); }

Element_trace seg(int x1, int y1, int x2, int y2) { return {Element_trace::Type::segment, {x1, y1}, {x2, y2}}; }
// A marker has a single centre, so both ends hold the same point.
Element_trace marq(int x, int y) { return {Element_trace::Type::marqueur, {x, y}, {x, y}}; }

}  // namespace

TEST(Transformation, MapsAndInvertsWithTruncation) {
    // 45 pixels a metre, HD 5 placed at x = 640, floor at HT 0, view height HC. HD grows to the
    // left: x(7) = 640 - 2 x 45 = 550. The floor lies 20 pixels above the bottom edge, so y(10) =
    // 580 - 450 = 130.
    const Transformation_vue t{45, 5, 0, HC};
    EXPECT_EQ(t.x(5), 640);
    EXPECT_EQ(t.x(7), 550);
    EXPECT_EQ(t.x(5.5f), 617);   // 617.5 truncated
    EXPECT_EQ(t.x(3), 730);
    EXPECT_EQ(t.y(0), 580);
    EXPECT_EQ(t.y(10), 130);
    // A height under the floor is not bounded by the transform: 580 + 45 = 625 lies past the 600
    // rows of the view.
    EXPECT_EQ(t.y(-1), 625);
    EXPECT_FLOAT_EQ(t.hd(550), 7);
    EXPECT_FLOAT_EQ(t.hd(640), 5);
}

TEST(Echelle, FitsHeightHoleAndReach) {
    struct Cas {
        const char* nom;
        Profil profil;
        Valeurs_forage forage;
        float echelle, plancher, portee;
    };
    // The height shown gets 450 pixels: 10 m gives 45, and 12 m (from 10 down to -2) gives 37.5. A
    // hole of 11 m under a 10 m crest lowers the floor to -1, hence 450 / 11. The 2 m face would
    // get 225 by its height, but its 100 m of reach hold it to 5.5. The last two cases have no
    // height to divide by and still expect 450.
    const Cas cas[] = {
        {"face height", face_quatre_points(), {}, 45, 0, 0},
        {"hole deeper than the face", face_quatre_points(), essai::forage(3, 0, 11), 450.0f / 11, -1, 3},
        {"reach limits", essai::profil({{2, 0}, {0, 100}}), {}, 5.5f, 0, 0},
        {"floor below zero", essai::profil({{10, 5}, {-2, 6}}), {}, 37.5f, -2, 0},
        {"single point at zero: no span", essai::profil({{0, 5}}), {}, 450, 0, 0},
        {"no points: negative span", essai::profil({}), {}, 450, 0, 0},
    };
    // Taken by value because the drilling values are put into the case's own profile before the
    // call.
    for (Cas c : cas) {
        SCOPED_TRACE(c.nom);
        c.profil.forage = c.forage;
        const Echelle_vue e = calculer_echelle(c.profil, HC);
        // Checked apart from the value, so that a division by a zero span shows up by itself.
        EXPECT_TRUE(std::isfinite(e.echelle));
        EXPECT_NEAR(e.echelle, c.echelle, 1e-3f);
        EXPECT_FLOAT_EQ(e.plancher, c.plancher);
        EXPECT_FLOAT_EQ(e.portee_trou, c.portee);
    }
}

TEST(Trace, DrawsInsidePointsAndSkipsOthers) {
    // The third point, at HT 20, maps to y = 580 - 900 = -320, above the window; the other four
    // are inside.
    Profil p = essai::profil({{10, 5}, {7, 5.5f}, {20, 6}, {4, 6.5f}, {1, 7}});
    const Transformation_vue t{45, 5, 0, HC};
    std::array<Point_ecran, MAX_POINTS> ecran{};
    // A value the transform would not give for this point (it maps to 595, -320), so finding it
    // intact after the call proves that the slot was not written.
    ecran[2] = {-7, -7};
    const Trace_raie r = tracer_raie1(p.raie1(), t, W, false, ecran);

    EXPECT_EQ(r.tete, (Point_ecran{640, 130}));
    // Indices refer to the profile's points, not to the order of drawing, so the skipped point
    // leaves a gap at 2.
    EXPECT_EQ(r.indices_dessines, (std::vector<int>{1, 3, 4}));
    EXPECT_EQ(ecran[0], (Point_ecran{640, 130}));
    EXPECT_EQ(ecran[1], (Point_ecran{617, 265}));
    EXPECT_EQ(ecran[2], (Point_ecran{-7, -7}));  // above the window: not stored
    EXPECT_EQ(ecran[3], (Point_ecran{572, 400}));
    EXPECT_TRUE(r.sol_dessine);
    EXPECT_EQ(r.dernier_point, (Point_ecran{550, 535}));
    // The rock outline starts at the left edge, one row under the crest, then follows the face one
    // pixel to its left: 617 becomes 616. After the last point it drops one row to 536, runs to
    // the right edge and closes along the bottom of the view.
    const std::vector<Point_ecran> contour{{0, 131}, {639, 131}, {616, 265}, {571, 400}, {549, 535},
                                           {549, 536}, {800, 536}, {800, 600}, {0, 600}};
    EXPECT_EQ(r.contour_roche, contour);
    // The line bridges the skipped point: 617,265 joins 572,400 directly.
    int joints = 0;
    for (const Element_trace& e : r.elements)
        if (e.type == Element_trace::Type::segment && e.a == Point_ecran{617, 265} && e.b == Point_ecran{572, 400}) ++joints;
    EXPECT_EQ(joints, 1);
}

TEST(Trace, FirstPointIsForcedIntoTheWindow) {
    const Profil p = essai::profil({{30, -100}});
    std::array<Point_ecran, MAX_POINTS> ecran{};
    // HD -100 maps to x = 640 + 105 x 45 = 5365 and HT 30 to y = -770. The first point is not
    // skipped like the others: it is brought back to x = W and to row 127.
    const Trace_raie r = tracer_raie1(p.raie1(), Transformation_vue{45, 5, 0, HC}, W, true, ecran);
    EXPECT_EQ(r.tete, (Point_ecran{W, 127}));
    EXPECT_FALSE(r.sol_dessine);  // x = W is not inside the window
    EXPECT_EQ(r.contour_roche.size(), 4u);
    EXPECT_EQ(r.elements.back().type, Element_trace::Type::marqueur);  // editing marks the first point
}

// The search returns the leftmost drawn column on row y, starting from x0, or W when it meets
// nothing. The flag tells whether markers count as drawn.
TEST(RechercheFace, FirstDrawnColumnOnTheRow) {
    struct Cas {
        const char* nom;
        std::vector<Element_trace> elements;
        int y, x0;
        bool marqueur;
        int attendu;
    };
    // On a slanted line the column is interpolated and rounded: the steep one is at 100 + 3 / 2 =
    // 101.5 on row 300, giving 102. A marker centred on x = 200 starts 4 pixels to the left on its
    // middle row (196), but 1 pixel to the left 4 rows lower (199).
    const Cas cas[] = {
        {"vertical line", {seg(300, 200, 300, 400), seg(301, 200, 301, 400)}, 300, 0, false, 300},
        {"diagonal", {seg(100, 200, 300, 400)}, 300, 0, false, 200},
        {"shallow line, first row", {seg(100, 300, 500, 301)}, 300, 0, false, 100},
        {"shallow line, second row", {seg(100, 300, 500, 301)}, 301, 0, false, 300},
        {"steep line rounds", {seg(100, 200, 103, 400)}, 300, 0, false, 102},
        {"marker stops the cursor", {seg(250, 200, 250, 400), marq(200, 300)}, 300, 0, true, 196},
        {"marker top row", {seg(250, 200, 250, 400), marq(200, 300)}, 304, 0, true, 199},
        {"face search skips markers", {seg(250, 200, 250, 400), marq(200, 300)}, 300, 0, false, 250},
        {"line under a marker still counts", {seg(200, 200, 200, 300), marq(200, 300)}, 300, 0, false, 200},
        {"left of the legend is not searched", {seg(120, 200, 120, 400)}, 300, 130, false, W},
        {"nothing on the row", {seg(100, 200, 300, 250)}, 300, 0, true, W},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(chercher_face(c.elements, c.y, c.x0, W, c.marqueur), c.attendu);
    }
}

TEST(RechercheFace, AgreesWithTheTracedFaceWithinOnePixel) {
    // Face from (10, 5) to (0, 7): the height 1.7 m lies at HD 6.66.
    Profil p = essai::profil({{10, 5}, {0, 7}});
    const Transformation_vue t{45, 5, 0, HC};
    std::array<Point_ecran, MAX_POINTS> ecran{};
    const Trace_raie r = tracer_raie1(p.raie1(), t, W, false, ecran);
    const int x = chercher_face(r.elements, t.y(1.7f), 0, W, false);
    // One pixel is 1/45 m. Both the row and the column are whole pixels, so the height read back
    // cannot be expected to match exactly.
    EXPECT_NEAR(t.hd(x), 6.66f, 1.0f / 45);
    // At a drawn point's row, the face search finds the line, the cursor search the marker's edge.
    const Profil q = face_quatre_points();
    const Trace_raie rq = tracer_raie1(q.raie1(), t, W, false, ecran);
    EXPECT_EQ(chercher_face(rq.elements, 265, 0, W, false), 617);
    // The marker centred on 617 is met 4 pixels before the line, hence 613.
    EXPECT_EQ(chercher_face(rq.elements, 265, 0, W, true), 613);
}

TEST(PositionsTrou, CollarBottomAndStemming) {
    const Transformation_vue t{45, 5, 0, HC};
    struct Cas {
        const char* nom;
        Valeurs_forage f;
        float ht0;
        Positions_trou attendu;
    };
    // Adds 2 m of stemming to the drilling values, working on its own copy.
    auto avec_bourrage = [](Valeurs_forage f) { f.bourrage = 2; return f; };
    // The collar is 3 m behind HD 5, at x = 640 - 135 = 505. The 11 m hole would end on row 625
    // but stops at the floor, 580. At 30 degrees the foot moves 12 sin 30 = 6 m, or 270 pixels, to
    // 775, and the stemming ends at 130 + 2 cos 30 x 45 = 207. In the last case collar and foot
    // are bounded to (0, 127), while the stemming keeps its raw position.
    const Cas cas[] = {
        {"hole below the floor", avec_bourrage(essai::forage(3, 0, 11)), 10, {505, 130, 505, 580, 505, 220}},
        {"hole above the floor", avec_bourrage(essai::forage(3, 0, 6)), 10, {505, 130, 505, 400, 505, 220}},
        {"inclined 30 deg", avec_bourrage(essai::forage(3, 30, 12)), 10, {505, 130, 775, 580, 550, 207}},
        {"collar bounded", avec_bourrage(essai::forage(30, 0, 6)), 30, {0, 127, 0, 127, -710, -680}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const Positions_trou p = calculer_positions_trou(t, c.f, c.ht0, c.ht0, 5, W);
        EXPECT_EQ(p.x_tete_trou, c.attendu.x_tete_trou);
        EXPECT_EQ(p.y_tete_trou, c.attendu.y_tete_trou);
        EXPECT_EQ(p.x_pied_trou, c.attendu.x_pied_trou);
        EXPECT_EQ(p.y_pied_trou, c.attendu.y_pied_trou);
        EXPECT_EQ(p.x_bourrage, c.attendu.x_bourrage);
        EXPECT_EQ(p.y_bourrage, c.attendu.y_bourrage);
    }
}

TEST(PositionsTrou, SubdrillingLabelRow) {
    // With the floor at -1, HT 0 is on row 535 and the floor on 580; the middle is 557.
    EXPECT_EQ(repere_surprofondeur_y(Transformation_vue{45, 5, -1, HC}, 1, 3), 540);  // 557 lowered to 540
    EXPECT_EQ(repere_surprofondeur_y(Transformation_vue{45, 5, 0, HC}, -2, 3), 535);  // 580 + (490 - 580) / 2
    EXPECT_EQ(repere_surprofondeur_y(Transformation_vue{45, 5, 0, HC}, 0, 3), 3);     // no mark: kept
}

TEST(Passe, FiguresSettleTheFaceHeightBeforeThePass) {
    Etat_collection e;
    e.profil = face_quatre_points();
    // Deliberately different from the crest of this line, 10 m, so that the reset by
    // calculer_figures can be seen.
    e.profil.ht_max = 12;  // a second scan line reached higher
    e.profil.forage = essai::forage(3, 0, 11);
    Mesures_profil m;
    // Must come before disposer_profil, which lays the view out from the profile and figures
    // settled here.
    calculer_figures(e, m);
    EXPECT_FLOAT_EQ(e.profil.ht_max, 10);
    EXPECT_NEAR(m.surprofondeur, 1, 1e-4f);  // 11 m under a 10 m face
    EXPECT_NEAR(m.profondeur_verticale, 11, 1e-4f);
    EXPECT_EQ(m.indice_min, 3);
    // The hole stands at HD 8, so the four points have burdens of 3, 2.5, 1.5 and 1 m: mean 2,
    // smallest at index 3.
    EXPECT_NEAR(m.banquette_moyenne, 2, 1e-4f);
    // Depth under the crest of the mark at 1.7 m: 10 - 1.7.
    EXPECT_NEAR(m.hauteur_repere, 8.3f, 1e-4f);

    Reperes_vue v;
    const Plan_profil g = disposer_profil(e, m, v, Parametres_passe{W, HC, false, false, false});
    EXPECT_EQ(g.banquettes.size(), 4u);
    // Goes through the transform of the plan, since the 11 m hole changes the scale from 45 to 450
    // / 11.
    EXPECT_EQ(v.curseur_y, g.transformation.y(10) + 1);  // cursor above the face snaps below the first point
}

TEST(Passe, ChangesNeitherTheProfileNorItsFigures) {
    struct Cas {
        const char* nom;
        float distance, angle;
        bool edition, table;
    };
    const Cas cas[] = {
        {"no drilling values", 0, 0, false, false},
        {"point editing", 3, 0, true, false},
        {"table of values shown", 3, 0, false, true},
        {"normal pass", 3, 0, false, false},
        {"angle past the limit", 3, 60, false, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Etat_collection e;
        e.profil = face_quatre_points();
        e.profil.ht_max = 12;
        e.profil.forage = essai::forage(c.distance, c.angle, 11);
        Mesures_profil m;
        calculer_figures(e, m);
        // Copied after calculer_figures, which may itself rewrite ht_max; from here on the layout
        // must leave both objects as they are.
        const Profil profil_avant = e.profil;
        const Mesures_profil figures_avant = m;
        Reperes_vue v;
        disposer_profil(e, m, v, Parametres_passe{W, HC, c.edition, c.table, false});
        EXPECT_TRUE(e.profil.forage == profil_avant.forage);
        EXPECT_EQ(e.profil.ht_max, profil_avant.ht_max);
        EXPECT_TRUE(m == figures_avant);
    }
}

TEST(Passe, SetBackOfTheFaceAtOneSevenMetres) {
    // Face from (10, 5) down to (0, 7): at 1.7 m it stands at HD 6.66, 1.66 m in front of the crest.
    for (bool legende : {false, true}) {
        Etat_collection e;
        e.profil = essai::profil({{10, 5}, {0, 7}});
        e.profil.plusieurs_raies = legende;
        Mesures_profil m;
        calculer_figures(e, m);
        // Crest HD less face HD: 5 - 6.66.
        EXPECT_NEAR(m.recul_repere, -1.66f, 1e-4f);
        EXPECT_NEAR(m.hauteur_repere, 8.3f, 1e-4f);
        Reperes_vue v;
        const Plan_profil g = disposer_profil(e, m, v, Parametres_passe{W, HC, false, false, false});
        // With several scan lines the search starts at column 130, to the right of the legend, yet
        // the figures checked above stay the same.
        EXPECT_EQ(g.x0_recherche, legende ? 130 : 0);
    }
}

TEST(Passe, CursorDistanceToTheHole) {
    // Vertical hole 3 m behind a vertical face at HD 5: every cursor row is 3 m from the hole.
    Etat_collection e;
    e.profil = essai::profil({{10, 5}, {0, 5}});
    e.profil.forage = essai::forage(3, 0, 10);
    Mesures_profil m;
    Reperes_vue v;
    // Row 300 is HT (580 - 300) / 45 = 6.22, between crest and floor, so the pass keeps it instead
    // of snapping it.
    v.curseur_y = 300;
    calculer_figures(e, m);
    const Lecture_curseur c = disposer_profil(e, m, v, Parametres_passe{W, HC, false, false, false}).curseur;
    EXPECT_EQ(v.curseur_y, 300);
    EXPECT_EQ(v.curseur_x, 640);  // the face line; the bottom point's marker is far below
    // The distance comes from a column in whole pixels, hence the wide tolerance.
    EXPECT_NEAR(c.distance_trou_front, 3, 0.1f);
    // The position is the depth under the 10 m crest, about 3.78 m here.
    EXPECT_NEAR(c.position, 10 - c.ht, 1e-4f);
}
