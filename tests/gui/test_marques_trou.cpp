// SPDX-License-Identifier: GPL-3.0-or-later
// The hole and its dimension marks drawn from a plan laid out by hand: what is drawn where
// depends on the plan alone.
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <utility>

#include "views/Dessin_chargement.h"
#include "views/Marques_trou.h"
#include "geometry/Plan_vue.h"
#include "etat/Ressources_dessin.h"

namespace {

const QRgb blanc = qRgb(255, 255, 255), rouge = qRgb(255, 0, 0), bourrage = qRgb(0, 44, 220);

// A vertical hole with its collar at (400, 150) and its bottom at (400, 450), stemmed down to
// row 250; the crest at row 150 and the toe at row 500; the theoretical burden at column 300.
orvaline::Plan_vue plan_trou() {
    orvaline::Plan_vue v;
    orvaline::Marques_vue& k = v.marques;
    k.dessinees = true;
    k.trou = true;
    k.positions = {400, 150, 400, 450, 400, 250};
    k.x_tolerances = {300};
    k.y_pied = 500;
    k.y_front = 150;
    return v;
}

QImage dessiner(const orvaline::Plan_vue& v) {
    Ressources_dessin r;
    r.creer_polices();
    r.creer_stylos();
    QImage image(800, 600, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    Marques_trou::dessiner(p, v, r);
    return image;
}

int rouges_colonne(const QImage& image, int x, int y1, int y2) {
    int n = 0;
    for (int y = y1; y <= y2; ++y) n += image.pixel(x, y) == rouge;
    return n;
}

TEST(Marques_trou, OutlineFifteenPixelsEitherSideOfTheAxis) {
    EXPECT_EQ(Marques_trou::contour(400, 450, 420, 150),
              QPolygon({QPoint(415, 450), QPoint(385, 450), QPoint(405, 150), QPoint(435, 150)}));
}

TEST(Marques_trou, StemmingHoleAndDimensionLines) {
    const QImage image = dessiner(plan_trou());
    // Stemming blue from the collar down to row 250, the rest of the hole white, beside the axis.
    EXPECT_EQ(image.pixel(392, 200), bourrage);
    EXPECT_EQ(image.pixel(408, 240), bourrage);
    EXPECT_EQ(image.pixel(392, 300), blanc);
    EXPECT_EQ(image.pixel(392, 440), blanc);
    // The sides at 385 and 415, the axis at 400, the bottom across row 450.
    for (int x : {385, 400, 415}) EXPECT_EQ(rouges_colonne(image, x, 260, 440), 181) << x;
    EXPECT_EQ(image.pixel(395, 450), rouge);
    // The depth 25 pixels left of the collar, the face height and the toe level.
    EXPECT_EQ(rouges_colonne(image, 375, 160, 440), 281);
    EXPECT_EQ(rouges_colonne(image, 20, 160, 490), 331);
    EXPECT_EQ(image.pixel(100, 500), rouge);
    EXPECT_EQ(image.pixel(700, 500), rouge);
    // The theoretical burden dashed (18 on, 6 off) along the hole, doubled one pixel to the left.
    const int tirets = rouges_colonne(image, 300, 150, 450);
    EXPECT_GT(tirets, 200);
    EXPECT_LT(tirets, 260);
    EXPECT_EQ(rouges_colonne(image, 299, 150, 450), tirets);
    // Nothing right of the hole but the toe level.
    EXPECT_EQ(rouges_colonne(image, 600, 0, 499), 0);
}

TEST(Marques_trou, WithoutHoleOrInPointEditing) {
    orvaline::Plan_vue sans_trou = plan_trou();
    sans_trou.marques.trou = false;
    const QImage a = dessiner(sans_trou);
    EXPECT_EQ(a.pixel(392, 200), blanc);
    EXPECT_EQ(rouges_colonne(a, 400, 160, 440), 0);
    EXPECT_EQ(rouges_colonne(a, 300, 150, 450), 0);
    EXPECT_EQ(rouges_colonne(a, 20, 160, 490), 331);  // the face height stays

    orvaline::Plan_vue edition = plan_trou();
    edition.marques.dessinees = false;
    const QImage b = dessiner(edition);
    EXPECT_EQ(rouges_colonne(b, 20, 160, 490), 0);
    EXPECT_EQ(b.pixel(392, 200), blanc);
    EXPECT_EQ(b.pixel(100, 500), rouge);  // only the toe level
}

// Columns holding a red pixel between rows y1 and y2 (the leftmost and rightmost), -1 when none.
std::pair<int, int> colonnes_rouges(const QImage& image, int y1, int y2) {
    int gauche = -1, droite = -1;
    for (int x = 0; x < image.width(); ++x)
        if (rouges_colonne(image, x, y1, y2) > 0) {
            if (gauche < 0) gauche = x;
            droite = x;
        }
    return {gauche, droite};
}

TEST(Marques_trou, CursorFiguresStayWholeOnTheCanvas) {
    struct Cas {
        int x;         // where the plan puts both labels (the cursor column + 5)
        bool deplace;  // too close to the right edge of the 800-pixel canvas for the labels
    };
    for (const Cas& c : {Cas{100, false}, Cas{790, true}}) {
        orvaline::Plan_vue v = plan_trou();
        v.largeur_client = 800;
        orvaline::Marques_vue& k = v.marques;
        k.perpendiculaire_curseur = true;
        k.trait_curseur = {0, 0, 0, 0};
        k.d_trou_front = {c.x, 30, "D Trou-Front=12.88m"};
        k.p_curseur = {c.x, 70, "P=10.4m"};
        const QImage image = dessiner(v);
        for (const auto& [y1, y2] : {std::pair{30, 50}, std::pair{70, 90}}) {
            const auto [gauche, droite] = colonnes_rouges(image, y1, y2);
            ASSERT_GE(gauche, 0) << c.x << " " << y1;
            EXPECT_LT(droite, 800 - 1) << c.x << " " << y1;
            if (c.deplace) EXPECT_LT(gauche, c.x) << c.x << " " << y1;
            else EXPECT_GE(gauche, c.x) << c.x << " " << y1;
        }
    }
}

}  // namespace

// The loading inside the hole of plan_trou: explosive from the stemming (row 250) to row 330 and
// from row 400 to the bottom, a deck between; bands 6 pixels either side of the axis, under the
// axis drawn again; the rest of the hole stays white.
TEST(Marques_trou, ExplosiveAndDeckInsideTheHole) {
    orvaline::Plan_vue v = plan_trou();
    v.chargement = orvaline::Chargement_vue{{{400, 250, 400, 330}, {400, 400, 400, 450}}, {{400, 330, 400, 400}}, {}, {}};
    const QImage image = dessiner(v);
    const QRgb explosif = Dessin_chargement::couleur_explosif.rgb(), bouchon = Dessin_chargement::couleur_bouchon.rgb();
    for (int x : {395, 397, 403, 405}) {
        EXPECT_EQ(image.pixel(x, 260), explosif) << x;
        EXPECT_EQ(image.pixel(x, 320), explosif) << x;
        EXPECT_EQ(image.pixel(x, 340), bouchon) << x;
        EXPECT_EQ(image.pixel(x, 390), bouchon) << x;
        EXPECT_EQ(image.pixel(x, 430), explosif) << x;
        EXPECT_EQ(image.pixel(x, 240), bourrage) << x;
    }
    EXPECT_EQ(image.pixel(400, 300), rouge);  // the axis over the band
    for (int x : {392, 408}) EXPECT_EQ(image.pixel(x, 300), blanc) << x;
    // Without the loading, the same plan draws the hole as before: white below the stemming.
    v.chargement.reset();
    const QImage sans = dessiner(v);
    EXPECT_EQ(sans, dessiner(plan_trou()));
    EXPECT_EQ(sans.pixel(397, 300), blanc);
}

TEST(Dessin_chargement, ThinFaceJoinedBetweenConsecutivePointsAndDottedAtEach) {
    const orvaline::Chargement_vue c{{}, {}, {{100, 100, 100, 200}}, {{100, 100}, {100, 200}, {300, 150}}};
    QImage image(400, 300, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        Dessin_chargement::dessiner_front(p, c);
    }
    const QRgb magenta = Dessin_chargement::couleur_front_mince.rgb();
    for (int y : {100, 150, 200}) EXPECT_EQ(image.pixel(100, y), magenta) << y;
    EXPECT_EQ(image.pixel(101, 150), magenta);  // a line several pixels thick
    EXPECT_EQ(image.pixel(300, 150), magenta);  // a thin point alone: its dot
    EXPECT_EQ(image.pixel(302, 150), magenta);
    EXPECT_EQ(image.pixel(200, 150), blanc);    // nothing joins points that are not neighbours
    EXPECT_EQ(image.pixel(110, 150), blanc);
}
