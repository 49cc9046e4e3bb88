// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the secondary screens onto an image and checks what lands where.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "views/Ecran_reglages.h"
#include "views/Vue_dessus.h"

using namespace orvaline;

namespace {

constexpr int W = 800;
constexpr int H = 700;

QImage toile() {
    QImage img(W, H, QImage::Format_RGB32);
    img.fill(Qt::white);
    return img;
}

Style_ecrans style_simple(const QImage& plus, const QImage& moins) {
    Style_ecrans s;
    s.police_boutons = QFont(QStringLiteral("Liberation Sans"));
    s.police_boutons.setPixelSize(22);
    s.police_valeurs = s.police_boutons;
    s.plus = &plus;
    s.moins = &moins;
    return s;
}

bool noir(QRgb c) { return qRed(c) < 80 && qGreen(c) < 80 && qBlue(c) < 80; }

// Any dark pixel in the rectangle.
bool encre(const QImage& img, QRect r) {
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (noir(img.pixel(x, y))) return true;
    return false;
}

// The display-settings screen of five profiles, holes 1 and 2 on profiles 2 and 4, drawn on a
// client `largeur` pixels wide with the command bar over the band; plus green, minus blue.
QImage reglages_dessines(int largeur) {
    QImage plus(70, 60, QImage::Format_RGB32);
    plus.fill(QColor(0, 200, 0));
    QImage moins(70, 60, QImage::Format_RGB32);
    moins.fill(QColor(0, 0, 200));
    std::array<int, 100> trous{};
    trous[2] = 1;
    trous[4] = 2;
    Espacements_banc e;
    reinitialiser_espacements(e);
    const Plan_reglages plan = disposer_reglages(e, trous, 5);

    QImage img(largeur, H, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    dessiner_ecran_reglages(p, plan, style_simple(plus, moins), largeur, true);
    p.end();
    return img;
}

}  // namespace

TEST(Dessin_ecrans, DisplaySettingsBracketAndButtons) {
    const QImage img = reglages_dessines(W);

    // Profile-spacing buttons of row 0, bracket buttons at the bracket's middle (415).
    EXPECT_EQ(img.pixel(410, 230), QColor(0, 200, 0).rgb());
    EXPECT_EQ(img.pixel(490, 230), QColor(0, 0, 200).rgb());
    EXPECT_EQ(img.pixel(660, 400), QColor(0, 200, 0).rgb());
    EXPECT_EQ(img.pixel(740, 400), QColor(0, 0, 200).rgb());
    // The bracket's rightmost point, half way between rows 320 and 510.
    EXPECT_TRUE(encre(img, QRect(586, 410, 6, 10)));
    EXPECT_FALSE(encre(img, QRect(520, 410, 20, 10)));  // it opens to the left
    // Cell outlines: left edge of the profile column, bottom of the last row.
    EXPECT_TRUE(noir(img.pixel(110, 300)));
    EXPECT_TRUE(noir(img.pixel(150, 579)));
    EXPECT_FALSE(encre(img, QRect(0, 0, W, 127)));  // the command bar still holds the band
}

// On a 1024 x 768 screen the client is 691 pixels wide: the screen is drawn scaled by 691 / 800
// below the top band, the bracket's buttons with it, so that its minus (730 to 799 in the layout,
// 631 to 690 here) stays on the canvas.
TEST(Dessin_ecrans, DisplaySettingsFitANarrowClient) {
    constexpr int etroit = 691;
    const QImage img = reglages_dessines(etroit);

    // The bracket's buttons, rows 395 to 454 in the layout: 359 to 409 here.
    for (int x : {640, 685}) EXPECT_EQ(img.pixel(x, 385), QColor(0, 0, 200).rgb()) << x;
    EXPECT_EQ(img.pixel(590, 385), QColor(0, 200, 0).rgb());
    // The profile-spacing minus of row 0 (480 to 549, rows 200 to 259): 415 to 474, 200 to 251.
    EXPECT_EQ(img.pixel(440, 230), QColor(0, 0, 200).rgb());
    EXPECT_FALSE(encre(img, QRect(0, 0, etroit, 127)));
}

TEST(Dessin_ecrans, TopViewBenchHolesAndSelection) {
    std::array<int, 100> trous{};
    trous[1] = 1;
    trous[3] = 2;
    std::array<Entree_trou, MAX_TROUS> table{};
    table[1] = Entree_trou{3.0f, 20.0f, 110.0f, 12.0f, 0.0f, 0.0f};
    table[2] = Entree_trou{3.0f, 0.0f, 110.0f, 12.0f, 0.0f, 0.0f};
    Espacements_banc e;
    reinitialiser_espacements(e);
    calculer_espacements_trous(e, trous, 3);
    commencer_vue_dessus(e);
    for (int p = 1; p <= 3; ++p) {
        Profil pr;
        pr.hd_ht_max = 10.0f;
        ajouter_profil_vue_dessus(e, p, pr, trous[p], table);
    }
    e.espacement_trou[1] = 8.0f;
    e.echelle_dessus = 20.0f;  // xmin 10: crest at y = 600, holes at y = 540

    QImage plus, moins;
    const Style_ecrans style = style_simple(plus, moins);
    QImage sans = toile();
    {
        QPainter p(&sans);
        dessiner_vue_dessus(p, disposer_vue_dessus(e, trous, table, 3, W, H, 0), style, W, H, false);
    }
    QImage avec = toile();
    {
        QPainter p(&avec);
        dessiner_vue_dessus(p, disposer_vue_dessus(e, trous, table, 3, W, H, 52), style, W, H, false);
    }

    EXPECT_EQ(sans.pixel(400, 300), QColor(231, 196, 129).rgb());  // bench top
    EXPECT_EQ(sans.pixel(400, 650), QColor(Qt::white).rgb());       // beyond the crest
    EXPECT_TRUE(noir(sans.pixel(400, 600)));                         // crest line
    EXPECT_EQ(sans.pixel(400, 598), QColor(231, 196, 129).rgb());
    EXPECT_EQ(sans.pixel(50, 540), QColor(Qt::white).rgb());         // inside the hole circle
    EXPECT_TRUE(noir(sans.pixel(40, 540)));                          // its outline
    // Without a selection nothing is written at the bottom; with hole 1 selected its figures are.
    EXPECT_FALSE(encre(sans, QRect(0, H - 45, W, 40)));
    EXPECT_TRUE(encre(avec, QRect(0, H - 45, W, 40)));
    // The horizontal dimension line towards hole 2 (x = 50 + 8 m * 20 = 210).
    EXPECT_FALSE(encre(sans, QRect(100, 538, 60, 5)));
    EXPECT_TRUE(encre(avec, QRect(100, 538, 60, 5)));
    if (qEnvironmentVariableIsSet("ORVALINE_IMAGES")) {
        avec.save(qEnvironmentVariable("ORVALINE_IMAGES") + "/vue_dessus.png");
    }
}
