// SPDX-License-Identifier: GPL-3.0-or-later
// Printing and captures reached from the main window as the operator reaches them: the keys, the
// title tap, the command bar's keys and the menu commands.
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QImage>
#include <QPointer>
#include <QPrinter>
#include <gtest/gtest.h>

#include "dialogs/CTableau_Profil.h"
#include "dialogs/Commandes_dialogues.h"
#include "dialogs/Profil_info.h"
#include "dialogs/Tableau_banquettes.h"
#include "etat/Commandes.h"
#include "views/Ecran_profil.h"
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

// "Imprimer tous les profils" reads the profiles from a copy of the survey: the window stays on its
// profile throughout, the information window and the bench table stay open (the same windows),
// and the survey tells no change.
class Impression_fenetre : public essai::Fenetre_essai {};

TEST_F(Impression_fenetre, PrintingEveryProfileLeavesTheWindowsProfileAndSideWindowsAlone) {
    const QString avec_trou = essai::forage({});
    ASSERT_TRUE(demarrer(ecrire_fichier("trois.log", {essai::bloc(1, "10.0 6.0;6.0 6.5;2.0 7.0", avec_trou),
                                                      essai::bloc(2, "10.0 7.0;6.0 7.5;2.0 8.0", avec_trou),
                                                      essai::bloc(3, "10.0 8.0;6.0 8.5;2.0 9.0", avec_trou)})));
    Etat_application& etat = dlg->etat();
    passe();
    dlg->OnCommand(commande::profil_suivant);
    ASSERT_EQ(etat.fichier.collection.profil_courant, 2);
    // The information window opens with the file; the bench table is marked shown at start-up
    // before its window exists: its command closes it, then opens it.
    if (!etat.drapeaux.fenetre_info_affichee) dlg->OnCommand(commande::informations_profil);
    for (int i = 0; i < 2 && !dlg->tableau_banquettes().fenetre(); ++i) dlg->OnCommand(commande::tableau_banquettes);
    const QPointer<QWidget> info = dlg->commandes_dialogues().fenetre_info();
    const QPointer<QWidget> banc = dlg->tableau_banquettes().fenetre();
    ASSERT_TRUE(info && info->isVisible());
    ASSERT_TRUE(banc && banc->isVisible());

    std::vector<unsigned> notifications;
    std::vector<int> profils_vus;  // the current profile whenever the survey tells a change, and at the dialog
    QObject ecoute;  // ends the connection before what it records goes
    QObject::connect(dlg.get(), &ORVALINEDlg::document_modifie, &ecoute, [&](unsigned quoi) {
        notifications.push_back(quoi);
        profils_vus.push_back(etat.fichier.collection.profil_courant);
    });
    bool fenetres_au_dialogue = false;
    const QString pdf = dossier.filePath("trois.pdf");
    dlg->sorties().impression.dialogue_impression = [&](QPrinter& p, QWidget*) {
        profils_vus.push_back(etat.fichier.collection.profil_courant);
        fenetres_au_dialogue = info && info->isVisible() && banc && banc->isVisible();
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(pdf);
        return true;
    };
    dlg->OnCommand(commande::imprimer_tous);

    EXPECT_TRUE(QFileInfo(pdf).size() > 0);
    EXPECT_EQ(profils_vus, std::vector<int>{2});
    EXPECT_TRUE(notifications.empty());
    EXPECT_TRUE(fenetres_au_dialogue);
    EXPECT_EQ(etat.fichier.collection.profil_courant, 2);
    EXPECT_EQ(etat.fichier.collection.profil.num_profil, 2);
    EXPECT_EQ(dlg->commandes_dialogues().fenetre_info(), info.data());
    EXPECT_EQ(dlg->tableau_banquettes().fenetre(), banc.data());
    EXPECT_TRUE(info && info->isVisible());
    EXPECT_TRUE(banc && banc->isVisible());
    EXPECT_TRUE(etat.drapeaux.fenetre_info_affichee);
    EXPECT_TRUE(etat.drapeaux.tableau_banquettes_affiche);
}

// Paper always carries the hole's loading; a capture lays the view out as the window shows it,
// with the loading or without it after F10.
TEST_F(Impression_fenetre, PaperCarriesTheLoadingAndTheCaptureFollowsTheWindow) {
    ASSERT_TRUE(demarrer(ecrire_fichier("c.log", {essai::bloc(1, "10.0 6.0;6.0 6.5;2.0 7.0", essai::forage({}))})));
    Etat_application& etat = dlg->etat();
    passe();
    ASSERT_TRUE(etat.fichier.chargement.avec_forage);
    const auto plan = [&](bool avec) {
        orvaline::Instantane_profil profil = etat.fichier.instantane();
        orvaline::Reperes_vue reperes = etat.vue.reperes;
        return Ecran_profil::disposer_impression(etat, dlg->taille_client(), profil, reperes, avec);
    };
    EXPECT_TRUE(etat.vue.plan.chargement.has_value());
    dlg->OnCommand(commande::chargement_vue);
    ASSERT_FALSE(etat.drapeaux.chargement_vue);
    EXPECT_TRUE(plan(true).chargement.has_value());
    EXPECT_FALSE(plan(etat.drapeaux.chargement_vue).chargement.has_value());
}
