// SPDX-License-Identifier: GPL-3.0-or-later
// The screens and the input driven through a fake host, without the main window: the state and
// the host are all they need.
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "etat/Commandes.h"
#include "views/Entree_fenetre.h"
#include "tests/support/Texte_profil_qt.h"
#include "tests/support/Hote_essai.h"

namespace {

QString forage(int trou) {
    return essai::forage({.trou = trou, .angle = "10.0"});
}
const QString face = "10.0 22.0;5.0 21.0;0.0 20.0";

class Hote : public ::testing::Test {
protected:
    QTemporaryDir dossier;
    std::unique_ptr<Etat_application> etat = std::make_unique<Etat_application>();
    std::unique_ptr<essai::Hote_essai> hote;
    std::unique_ptr<Entree_fenetre> entree;

    // Profiles 1 and 3 carry holes 1 and 2, profile 2 none.
    void SetUp() override {
        const QString chemin = dossier.filePath("h.log");
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(("NB_PROFIL=3\r\n" + essai::bloc(1, face, forage(1)) + essai::bloc(2, face) +
                 essai::bloc(3, face, forage(2)))
                    .toLatin1());
        f.close();
        etat->fichier.config = orvaline::Config(dossier.filePath("Config.cfg").toStdString());
        hote = std::make_unique<essai::Hote_essai>(*etat);
        essai::creer_ressources(*etat);
        ASSERT_TRUE(essai::ouvrir(*etat, *hote, chemin));
        entree = std::make_unique<Entree_fenetre>(*etat, *hote, hote->ecrans);
        hote->OnTimer(3);
    }
    void touche(int cle, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QKeyEvent appui(QEvent::KeyPress, cle, m);
        entree->touche_enfoncee(&appui);
        QKeyEvent relache(QEvent::KeyRelease, cle, m);
        entree->touche_relachee(&relache);
    }
    void tap(int x, int y) {
        entree->appui_gauche(QPoint(x, y));
        entree->relache_gauche(QPoint(x, y));
    }
};

TEST_F(Hote, DisplaySettingsThroughKeysAndTaps) {
    touche(Qt::Key_F4);
    EXPECT_EQ(etat->drapeaux.ecran_courant, 8);
    EXPECT_EQ(hote->minuteries, (std::map<int, int>{{8, 400}}));
    EXPECT_FLOAT_EQ(etat->espacements.espacement_trou[1], 8.0f);  // profiles 1 and 2 before hole 2
    hote->OnTimer(8);
    // The plus button of row 0 is the bundled green bitmap at (400, 200).
    EXPECT_EQ(QColor(hote->image.pixel(410, 230)).green() > 150, true);

    // Minus of the first row's profile spacing: one step (the button is not held), then a redraw.
    hote->ticks.clear();
    tap(490, 230);
    EXPECT_FLOAT_EQ(etat->espacements.espacement_profil[1], 3.9f);
    EXPECT_EQ(hote->ticks, std::vector<int>{8});

    // The right of the top band enters the top view; its timer runs once.
    tap(600, 50);
    EXPECT_EQ(etat->drapeaux.ecran_courant, 10);
    EXPECT_EQ(hote->minuteries, (std::map<int, int>{{10, 400}}));
    hote->OnTimer(10);
    EXPECT_FALSE(hote->timer_actif(10));
    EXPECT_EQ(etat->fichier.collection.profil_courant, 1);  // the profile shown before, kept

    // Ctrl+Q quits through the host.
    touche(Qt::Key_Q);
    EXPECT_EQ(hote->quitte, 0);
    touche(Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(hote->quitte, 1);
}

TEST_F(Hote, ProfileViewTapsGoThroughTheHost) {
    // The command bar's delete runs the window's command; a tap in the drawing moves the cursor.
    etat->drapeaux.barre_commandes = true;
    tap(750, 60);
    EXPECT_EQ(hote->commandes, std::vector<int>{commande::supprimer_profil});
    EXPECT_FALSE(etat->drapeaux.barre_commandes);

    hote->ticks.clear();
    tap(500, 400);
    EXPECT_EQ(etat->vue.reperes.curseur_y, 400);
    EXPECT_EQ(hote->ticks, std::vector<int>{3});

    // A press on the hole: the view's timer every 200 ms until the release.
    const orvaline::Positions_trou t = etat->vue.reperes.trou;
    entree->appui_gauche(QPoint(t.x_tete_trou, t.y_tete_trou + 10));
    EXPECT_TRUE(etat->drapeaux.trou_saisi_haut);
    EXPECT_EQ(hote->minuteries.at(3), 200);
    entree->relache_gauche(QPoint(t.x_tete_trou, t.y_tete_trou + 10));
    EXPECT_FALSE(etat->drapeaux.trou_saisi_haut);
    EXPECT_FALSE(hote->timer_actif(3));
}

}  // namespace

namespace {

// The host's tick is the window's: the requests a dialog leaves are served before the pass.
TEST_F(Hote, TickServesTheRefreshADialogLeaves) {
    hote->minuteries.clear();
    etat->drapeaux.init_terminee = true;
    etat->drapeaux.demande_rafraichir = true;
    hote->OnTimer(ecran::depart);
    EXPECT_EQ(hote->minuteries, (std::map<int, int>{{ecran::vue_profil, 50}}));
    EXPECT_EQ(hote->activations, 1);
    EXPECT_EQ(etat->drapeaux.maintien_vue, 1);
    EXPECT_FALSE(etat->drapeaux.demande_rafraichir);
}

}  // namespace
