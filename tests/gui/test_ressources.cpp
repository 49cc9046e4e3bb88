// SPDX-License-Identifier: GPL-3.0-or-later
// Bitmaps: the working directory's copy first, our bundled copy second; the start bar's kept size;
// the profile view's bitmaps there for any screen but the first; the canvas's memory.
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

#include "tests/support/Dialogues_essai.h"
#include "etat/Drapeaux_ecran.h"
#include "app/ORVALINEDlg.h"
#include "etat/Ressources_dessin.h"

namespace {

// Runs the test body from a fresh working directory and goes back afterwards.
class Dossier_travail : public ::testing::Test {
protected:
    QTemporaryDir dossier;
    QString ancien = QDir::currentPath();
    void SetUp() override { ASSERT_TRUE(QDir::setCurrent(dossier.path())); }
    void TearDown() override { QDir::setCurrent(ancien); }
};

TEST_F(Dossier_travail, WorkingDirectoryCopyComesBeforeTheBundledOne) {
    const Bitmap fournie = Ressources_dessin::charger_bitmap("BP_Plus.bmp");
    ASSERT_FALSE(fournie.vide());
    EXPECT_EQ(QSize(fournie.largeur, fournie.hauteur), QSize(70, 60));

    QImage locale(12, 7, QImage::Format_RGB32);
    locale.fill(Qt::red);
    ASSERT_TRUE(locale.save(dossier.filePath("BP_Plus.bmp"), "BMP"));
    const Bitmap lue = Ressources_dessin::charger_bitmap("BP_Plus.bmp");
    EXPECT_EQ(QSize(lue.largeur, lue.hauteur), QSize(12, 7));

    const Bitmap absente = Ressources_dessin::charger_bitmap("absente.bmp");
    EXPECT_TRUE(absente.vide());
    EXPECT_EQ(absente.largeur, 0);
}

TEST_F(Dossier_travail, StartBarIsKeptAtTheScreenWidth) {
    struct Cas {
        int largeur_ecran;
        QSize attendue;
    };
    // The bundled bar is 1184 x 127: kept at the screen width, its height scaled alike.
    for (const Cas& c : {Cas{1184, {1184, 127}}, Cas{1024, {1024, 109}}}) {
        Ressources_dessin r;
        r.charger_bitmaps_demarrage(c.largeur_ecran);
        EXPECT_EQ(QSize(r.barre_chrono_D.largeur, r.barre_chrono_D.hauteur), c.attendue) << c.largeur_ecran;
        EXPECT_FALSE(r.barre_chrono_GD.vide());
    }
}

// The start screen's frame needs only its bar; the others wait, but a pass of another screen
// before the start has ended (a key in that instant) still finds them.
TEST(Demarrage, BitmapsOfTheOtherScreensAreThereForTheirFirstPass) {
    ORVALINEDlg dlg(std::make_unique<essai::Dialogues_essai>());
    dlg.preparer_demarrage();
    const Ressources_dessin& r = dlg.etat().ressources;
    EXPECT_FALSE(r.barre_chrono_D.vide());
    dlg.etat().drapeaux.dessin_complet = true;
    dlg.OnTimer(ecran::vue_profil);
    EXPECT_FALSE(r.barre_chrono_GD.vide());
    EXPECT_FALSE(r.bp_plus_petit.vide());
    EXPECT_FALSE(r.bp_moins_petit.vide());
}

}  // namespace
