// Bitmaps: the working directory's copy first, our bundled copy second; the start bar's kept size.
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "Ressources_dessin.h"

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

}  // namespace
