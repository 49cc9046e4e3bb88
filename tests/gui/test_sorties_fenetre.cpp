// Printing and captures reached from the main window as the operator reaches them: the keys, the
// title tap, the command bar's keys and the menu commands.
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QImage>
#include <QPrinter>
#include <gtest/gtest.h>

#include "etat/Commandes.h"
#include "views/Entree_fenetre.h"
#include "tests/support/Fenetre_essai.h"
#include "output/Sorties.h"

namespace {

const QString face = "10.0 22.0;5.0 21.0;0.0 20.0";

class Sorties_fenetre : public essai::Fenetre_essai {
protected:
    std::vector<QString> travaux;  // the job name of each print, in order
    int captures = 0;

    void SetUp() override {
        ASSERT_TRUE(demarrer(ecrire_fichier("f.log", {essai::bloc(1, face, "VALEUR_FORAGE=0\r\n"), essai::bloc(2, face, "VALEUR_FORAGE=0\r\n")})));
        ASSERT_EQ(dlg->etat().fichier.collection.nb_profil, 2);
        passe();
        Sorties& s = dlg->sorties();
        // The print dialog is answered with a cancel once the job is recorded: only the route is
        // looked at here; the pages have their own tests.
        s.impression.dialogue_impression = [this](QPrinter& p, QWidget*) {
            travaux.push_back(p.docName());
            return false;
        };
        s.capture.choisir_fichier = [this](QWidget*) {
            ++captures;
            return std::optional<QString>(dossier.filePath(QString("vue_%1.bmp").arg(captures)));
        };
    }
    void touche(int cle, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QKeyEvent appui(QEvent::KeyPress, cle, m);
        dlg->entree().touche_enfoncee(&appui);
        QKeyEvent relache(QEvent::KeyRelease, cle, m);
        dlg->entree().touche_relachee(&relache);
    }
    int bmp() const { return static_cast<int>(QDir(dossier.path()).entryList({"vue_*.bmp"}, QDir::Files).size()); }
};

TEST_F(Sorties_fenetre, KeysTapsAndMenuReachPrintingAndCapture) {
    touche(Qt::Key_F12);
    EXPECT_EQ(captures, 1);
    EXPECT_EQ(bmp(), 1);

    // The title of the profile view, with the figures panel hidden.
    dlg->etat().drapeaux.panneau_valeurs = false;
    dlg->entree().appui_gauche(QPoint(400, 50));
    dlg->entree().relache_gauche(QPoint(400, 50));
    EXPECT_EQ(captures, 2);

    touche(Qt::Key_P, Qt::ControlModifier);
    dlg->OnCommand(commande::imprimer_tous);
    EXPECT_EQ(travaux, (std::vector<QString>{"f.log", "f.log_2 Profil"}));

    // The command bar: its capture key, then its print key.
    for (int x : {150, 620}) {
        dlg->etat().drapeaux.barre_commandes = true;
        dlg->entree().appui_gauche(QPoint(x, 60));
        dlg->entree().relache_gauche(QPoint(x, 60));
    }
    EXPECT_EQ(captures, 3);
    EXPECT_EQ(travaux, (std::vector<QString>{"f.log", "f.log_2 Profil", "f.log_2 Profil"}));
    EXPECT_FALSE(dlg->etat().drapeaux.barre_commandes);
}

TEST_F(Sorties_fenetre, TableOfValuesOpenPrintsTheDisplayedProfileAndCapturesTheTable) {
    dlg->OnCommand(commande::bascule_table_valeurs);
    ASSERT_TRUE(dlg->etat().drapeaux.table_valeurs_affichee);
    const QString pdf = dossier.filePath("table.pdf");
    dlg->sorties().impression.dialogue_impression = [pdf](QPrinter& p, QWidget*) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(pdf);
        return true;
    };
    const auto bilan = dlg->sorties().impression.PrintProfiles(true);
    ASSERT_TRUE(bilan);
    EXPECT_EQ(bilan->profils_des_pages, std::vector<int>{dlg->etat().fichier.collection.profil_courant});
    EXPECT_TRUE(dlg->etat().drapeaux.table_valeurs_affichee);

    // The capture holds the table's lists, drawn by the widgets themselves over the view.
    dlg->sorties().capture.CaptureToBmp();
    const QStringList fichiers = QDir(dossier.path()).entryList({"vue_*.bmp"}, QDir::Files);
    ASSERT_EQ(fichiers.size(), 1);
    const QImage image(dossier.filePath(fichiers[0]));
    const QImage ecran = dlg->centralWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(image.size(), ecran.size());
    EXPECT_EQ(image.pixel(10, 400), ecran.pixel(10, 400));
    EXPECT_EQ(image.pixel(300, 200), ecran.pixel(300, 200));
}

}  // namespace
