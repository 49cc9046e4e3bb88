// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "geometry/Edition_points.h"

using namespace orvaline;

namespace {

// Appends the points in the order given, without sorting them, and leaves profil_modifie
// untouched, so a test can tell whether the operation under test raised it.
Etat_collection avec_points(std::initializer_list<Point_profil> points) {
    Etat_collection etat;
    Raie& r = etat.profil.raie1();
    for (const Point_profil& p : points) r.points[r.nb_points++] = p;
    return etat;
}

}  // namespace

// deplacer_point takes a point number counted from 1, with 0 for no point: number 2 here moves
// points[1]. Only HD follows the pointer; HT keeps its value.
TEST(Edition_points, DragSetsHdThroughTheInverseTransform) {
    Etat_collection etat = avec_points({{12.0f, 1.0f, ""}, {6.0f, 3.0f, ""}});
    Transformation_vue vue;
    vue.echelle = 20.0f;
    vue.hd_min = 1.0f;
    vue.hauteur_client = 600;

    ASSERT_TRUE(deplacer_point(etat, 2, 540, vue));
    EXPECT_FLOAT_EQ(etat.profil.raie1().points[1].hd, 6.0f);  // (640 - 540) / 20 + 1
    EXPECT_FLOAT_EQ(etat.profil.raie1().points[1].ht, 6.0f);
    EXPECT_TRUE(etat.profil_modifie);
    // The forward transform must land on the column that was dropped on: 640 - (6 - 1) * 20 = 540.
    EXPECT_EQ(vue.x(etat.profil.raie1().points[1].hd), 540);

    // No point grabbed, an index past the line, a scale that cannot be inverted.
    Transformation_vue plate = vue;
    plate.echelle = 0.0f;
    // The line has two points, so 0 and 3 are the numbers just outside the valid range 1 to 2. The
    // flat view is tried with a valid number, so that only its zero scale can cause the refusal.
    for (auto [point, v] : {std::pair{0, vue}, std::pair{3, vue}, std::pair{1, plate}}) {
        Etat_collection e = avec_points({{12.0f, 1.0f, ""}, {6.0f, 3.0f, ""}});
        EXPECT_FALSE(deplacer_point(e, point, 100, v));
        EXPECT_FALSE(e.profil_modifie);
        EXPECT_FLOAT_EQ(e.profil.raie1().points[0].hd, 1.0f);
    }
}

TEST(Edition_points, DeleteAsksThenResortsByDecreasingHeight) {
    Etat_collection etat = avec_points(
        {{10.0f, 1.0f, "a"}, {4.0f, 2.0f, "b"}, {8.0f, 3.0f, "c"}, {8.0f, 4.0f, "d"}, {2.0f, 5.0f, "e"}});
    int questions = 0;
    // Unlike deplacer_point, effacer_point counts from 0: index 1 is "b", at HT 4. The callback's
    // answer decides whether the deletion goes ahead.
    ASSERT_TRUE(effacer_point(etat, 1, [&] { ++questions; return true; }));
    EXPECT_EQ(questions, 1);
    EXPECT_TRUE(etat.profil_modifie);
    const Raie& r = etat.profil.raie1();
    ASSERT_EQ(r.nb_points, 4);
    const float ht[] = {10.0f, 8.0f, 8.0f, 2.0f};
    const float hd[] = {1.0f, 3.0f, 4.0f, 5.0f};  // equal heights keep their order
    const char* remarques[] = {"a", "c", "d", "e"};
    for (int k = 0; k < 4; ++k) {
        EXPECT_FLOAT_EQ(r.points[k].ht, ht[k]) << k;
        EXPECT_FLOAT_EQ(r.points[k].hd, hd[k]) << k;
        EXPECT_EQ(r.points[k].remarque, remarques[k]) << k;  // a remark stays with its point
    }
    // The slot freed at the end of the line is blank again, both height and remark.
    EXPECT_FLOAT_EQ(r.points[4].ht, 0.0f);
    EXPECT_EQ(r.points[4].remarque, "");

    // Unsorted lines come out sorted.
    Etat_collection desordre = avec_points({{1.0f, 1.0f, ""}, {5.0f, 2.0f, ""}, {3.0f, 3.0f, ""}});
    ASSERT_TRUE(effacer_point(desordre, 0, [] { return true; }));
    EXPECT_FLOAT_EQ(desordre.profil.raie1().points[0].ht, 5.0f);
    EXPECT_FLOAT_EQ(desordre.profil.raie1().points[1].ht, 3.0f);
}

// An index outside the line is refused before the question is put, while a line of one point asks
// first and keeps its point even when the answer is yes.
TEST(Edition_points, DeleteLeavesTheLineOnCancelOrSinglePoint) {
    struct Cas {
        const char* nom;
        int nb_points;
        bool reponse;
        int indice;
        int questions;
    };
    const Cas cas[] = {
        {"cancelled", 3, false, 1, 1},
        {"one-point line asks and keeps it", 1, true, 0, 1},
        {"index outside the line", 3, true, 3, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Etat_collection etat;
        Raie& r = etat.profil.raie1();
        // Heights go down from 10 by 1 m a point, so points[0] at 10 shows that the first point is
        // still in place after the refusal.
        for (int k = 0; k < c.nb_points; ++k) r.points[r.nb_points++] = {10.0f - k, float(k), ""};
        int questions = 0;
        EXPECT_FALSE(effacer_point(etat, c.indice, [&] { ++questions; return c.reponse; }));
        EXPECT_EQ(questions, c.questions);
        EXPECT_EQ(r.nb_points, c.nb_points);
        EXPECT_FLOAT_EQ(r.points[0].ht, 10.0f);
        EXPECT_FALSE(etat.profil_modifie);
    }
}

TEST(Edition_points, PointUnderThePointer) {
    const std::array<Point_ecran, 3> ecran{{{100, 200}, {110, 205}, {300, 300}}};
    struct Cas {
        int x, y, marge, debut, attendu;
    };
    // The first point within reach from index debut wins, not the nearest: (114, 200) gives point
    // 0, 14 pixels away, although point 1 is closer. A gap equal to the margin is a miss: at (115,
    // 200) point 0 is exactly 15 away, so point 1 is returned. Starting at 1 reaches a point that
    // an earlier one overlaps.
    for (const Cas c : {Cas{105, 203, 15, 0, 0}, Cas{105, 203, 15, 1, 1}, Cas{114, 200, 15, 0, 0}, Cas{115, 200, 15, 0, 1},
                        Cas{115, 200, 10, 0, 1}, Cas{120, 205, 10, 0, -1}, Cas{300, 300, 15, 0, 2}})
        EXPECT_EQ(point_sous_pointeur(ecran, 3, c.x, c.y, c.marge, c.debut), c.attendu)
            << c.x << "," << c.y << " marge " << c.marge;
    // The third entry lies exactly under the pointer, but a count of 2 keeps it out of the search.
    EXPECT_EQ(point_sous_pointeur(ecran, 2, 300, 300, 15), -1);  // beyond the line's points
}

TEST(Surprofondeur, ButtonsAndSteps) {
    struct Zone {
        int y;
        Bouton_surprofondeur attendu;
    };
    // With 400 as the reference, both ends of each button are checked: plus answers from 366 to
    // 399, moins from 416 to 449.
    for (const Zone z : {Zone{365, Bouton_surprofondeur::aucun}, Zone{366, Bouton_surprofondeur::plus},
                         Zone{399, Bouton_surprofondeur::plus}, Zone{400, Bouton_surprofondeur::aucun},
                         Zone{416, Bouton_surprofondeur::moins}, Zone{449, Bouton_surprofondeur::moins},
                         Zone{450, Bouton_surprofondeur::aucun}})
        EXPECT_EQ(bouton_surprofondeur(z.y, 400), z.attendu) << z.y;

    // The cut to a tenth goes towards zero, for either sign: 1.27 does not round up to 1.3, nor
    // -0.35 down to -0.4.
    EXPECT_FLOAT_EQ(surprofondeur_tronquee(1.27f), 1.2f);
    EXPECT_FLOAT_EQ(surprofondeur_tronquee(-0.35f), -0.3f);

    struct Cas {
        float depart;
        bool plus;
        float ht_max, angle;
        float surprofondeur, profondeur;
    };
    // The length is (ht_max + subdrilling) / cos(angle): (10 + 0.9) / 0.5 = 21.8 at 60 degrees. In
    // the last row a step of 0.1 down would give 10 - 10.05 = -0.05 m, so the subdrilling stays
    // put.
    const Cas cas[] = {
        {1.0f, true, 10.0f, 0.0f, 1.1f, 11.1f},
        {1.0f, false, 10.0f, 60.0f, 0.9f, 21.8f},      // length along a 60 degree hole
        {30.0f, true, 10.0f, 0.0f, 30.0f, 40.0f},      // upper bound
        {-9.95f, false, 10.0f, 0.0f, -9.95f, 0.05f},   // the length would become negative
    };
    for (const Cas& c : cas) {
        float sp = c.depart;
        // The step changes sp in place and returns the hole length; when the step is refused, the
        // length returned is that of the unchanged subdrilling.
        const float profondeur = pas_surprofondeur(sp, c.plus, c.ht_max, c.angle);
        EXPECT_NEAR(sp, c.surprofondeur, 1e-5) << c.depart;
        EXPECT_NEAR(profondeur, c.profondeur, 1e-4) << c.depart;
    }
}
