// SPDX-License-Identifier: GPL-3.0-or-later
// The profile view drawn away from the window: onto an image twice the client's size, at the
// positions the geometry gives, without touching the state.
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <cstring>
#include <gtest/gtest.h>
#include <vector>

#include "views/Ecran_profil.h"
#include "tests/support/Texte_profil_qt.h"
#include "tests/support/Hote_essai.h"

namespace {

// Face (HT HD): (10, 22), (5, 21), (0, 20); vertical hole 3 m behind the crest, 9 m deep, 2.5 m
// of stemming. On an 800 x 600 client, worked by hand:
//   hole 9 m < face 10 m: floor 0, scale (600 - 150) / 10 = 45 px/m (the width allows 550 / 5 = 110);
//   x(HD) = 640 - (HD - 20) * 45, y(h) = 600 - h * 45 - 20;
//   face points (550, 130), (595, 355), (640, 580); collar x(25) = 415 at row 130;
//   hole bottom y(1) = 535; stemming bottom trunc(600 - 7.5 * 45) - 20 = 242.
const QString forage = essai::forage({.profondeur = "9.0"});
const QSize client(800, 600);

const QRgb blanc = qRgb(255, 255, 255), noir = qRgb(0, 0, 0), roche = qRgb(231, 196, 129),
           bourrage = qRgb(0, 44, 220), rouge = qRgb(255, 0, 0);

// The logical pixel (x, y) at scale 2: its four device pixels, all of one colour.
void bloc(const QImage& img, int x, int y, QRgb attendu) {
    for (int dy = 0; dy < 2; ++dy)
        for (int dx = 0; dx < 2; ++dx)
            EXPECT_EQ(img.pixel(2 * x + dx, 2 * y + dy), attendu) << "(" << x << ", " << y << ")";
}

TEST(Dessin_profil, ImageTwiceTheClientAtScaleTwoLeavesTheStateAlone) {
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath("f.log");
    {
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(("NB_PROFIL=1\r\n" + essai::bloc(1, "10.0 22.0;5.0 21.0;0.0 20.0", forage)).toLatin1());
    }
    auto etat = std::make_unique<Etat_application>();
    etat->fichier.config = orvaline::Config(dossier.filePath("Config.cfg").toStdString());
    essai::Hote_essai hote(*etat, client);
    essai::creer_ressources(*etat);
    ASSERT_TRUE(essai::ouvrir(*etat, hote, chemin));
    Ecran_profil::preparer(*etat, client);
    const orvaline::Positions_trou& t = etat->vue.reperes.trou;
    ASSERT_EQ(etat->vue.reperes.echelle, 45.0f);
    ASSERT_EQ(t.x_tete_trou, 415);
    ASSERT_EQ(t.y_pied_trou, 535);
    ASSERT_EQ(t.y_bourrage, 242);

    // A second pass on the same profile lays out the same plan: what is drawn depends on the
    // profile and the layout alone.
    const orvaline::Plan_vue plan = etat->vue.plan;
    const Drapeaux_ecran drapeaux = etat->drapeaux;
    Ecran_profil::preparer(*etat, client);
    ASSERT_EQ(etat->vue.plan, plan);
    const orvaline::Reperes_vue reperes = etat->vue.reperes;
    QImage image(2 * client, QImage::Format_RGB32);
    image.fill(Qt::gray);
    {
        QPainter p(&image);
        Ecran_profil::dessiner(p, {etat->vue.plan, etat->ressources, Effacement::tout(client)}, image.size());
    }
    EXPECT_EQ(etat->vue.plan, plan);
    EXPECT_EQ(etat->vue.reperes, reperes);
    EXPECT_EQ(etat->drapeaux, drapeaux);
    if (qEnvironmentVariableIsSet("ORVALINE_IMAGES"))
        image.save(qEnvironmentVariable("ORVALINE_IMAGES") + "/vue_profil_echelle_2.png");

    // Face line from (550, 130) to (595, 355): on row 300 at x = 550 + 170 / 5 = 584, with its
    // copy one pixel to the right; air in front of it, rock behind it.
    bloc(image, 584, 300, noir);
    bloc(image, 585, 300, noir);
    bloc(image, 586, 300, blanc);
    bloc(image, 580, 300, roche);
    bloc(image, 300, 400, roche);
    // Stemming from the collar (row 130) down to row 242 between the sides at 400 and 430, the
    // rest of the hole white; the sides red.
    bloc(image, 422, 200, bourrage);
    bloc(image, 422, 400, blanc);
    for (int x : {400, 430}) {
        bool cote = false;
        for (int dx = -1; dx <= 2; ++dx) cote = cote || image.pixel(2 * x + dx, 800) == rouge;
        EXPECT_TRUE(cote) << x;
    }
    // The image is erased whole: nothing grey is left.
    EXPECT_EQ(image.pixel(2 * 799 + 1, 2 * 599 + 1), roche);
    EXPECT_EQ(image.pixel(1599, 300), blanc);
}

}  // namespace
