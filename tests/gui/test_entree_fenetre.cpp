// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's input and its secondary screens, driven through the window as an operator.
#include <QCoreApplication>
#include <QKeyEvent>
#include <gtest/gtest.h>

#include "etat/Commandes.h"
#include "views/Ecrans_secondaires.h"
#include "views/Entree_fenetre.h"
#include "tests/support/Fenetre_essai.h"
#include "etat/Lecture_profil.h"
#include "app/ORVALINEDlg.h"

namespace {

// Drilling values of hole `trou`; hole 0 for a profile without drilling values.
QString forage(int trou) {
    if (trou == 0) return essai::sans_forage;
    return essai::forage({.trou = trou, .angle = "10.0"});
}

QString bloc(int numero, const QString& points, int trou) { return essai::bloc(numero, points, forage(trou)); }

const QString face = "10.0 22.0;5.0 21.0;0.0 20.0";

class Entree : public essai::Fenetre_essai {
protected:
    // Profiles 1 and 3 carry holes 1 and 2, profile 2 none; profile 4 has a single point.
    bool demarrer() {
        const bool ok = Fenetre_essai::demarrer(ecrire_fichier(
            "e.log", {bloc(1, face, 1), bloc(2, "9.0 23.0;0.0 21.0", 0), bloc(3, face, 2), bloc(4, "8.0 20.0", 0)}));
        passe();
        return ok;
    }
    int profil() { return dlg->etat().fichier.collection.profil_courant; }
    const orvaline::Raie& raie() { return dlg->etat().fichier.collection.profil.raie1(); }
    void touche(int cle, Qt::KeyboardModifiers m = Qt::NoModifier, const QString& texte = QString()) {
        QKeyEvent appui(QEvent::KeyPress, cle, m, texte);
        QCoreApplication::sendEvent(dlg.get(), &appui);
        QKeyEvent relache(QEvent::KeyRelease, cle, m, texte);
        QCoreApplication::sendEvent(dlg.get(), &relache);
    }
};

}  // namespace

TEST_F(Entree, ScreenCycleThroughSettingsAndTopView) {
    ASSERT_TRUE(demarrer());
    touche(Qt::Key_F4);
    EXPECT_EQ(dlg->etat().drapeaux.ecran_courant, 8);
    EXPECT_EQ(dlg->periode_timer(8), 400);
    EXPECT_FALSE(dlg->timer_actif(3));
    const orvaline::Espacements_banc& e = dlg->etat().espacements;
    EXPECT_FLOAT_EQ(e.espacement_trou[1], 8.0f);  // profiles 2 and 3 after hole 1
    EXPECT_EQ(profil(), 1);                        // every profile read, the one shown kept

    dlg->OnCommand(commande::profil_suivant);
    EXPECT_EQ(dlg->etat().drapeaux.ecran_courant, 10);
    EXPECT_EQ(profil(), 1);
    EXPECT_FALSE(dlg->timer_actif(8));
    dlg->OnTimer(10);
    EXPECT_EQ(profil(), 1);
    EXPECT_FALSE(dlg->timer_actif(10));

    // Previous goes back to the settings, next from the top view to the profile shown before.
    dlg->OnCommand(commande::profil_precedent);
    EXPECT_EQ(dlg->etat().drapeaux.ecran_courant, 8);
    dlg->OnCommand(commande::profil_suivant);
    dlg->OnCommand(commande::profil_suivant);
    EXPECT_EQ(dlg->etat().drapeaux.ecran_courant, 3);
    EXPECT_EQ(profil(), 1);
    EXPECT_FALSE(dlg->timer_actif(10));
}

TEST_F(Entree, TopViewTapSelectsTheHoleUnderIt) {
    ASSERT_TRUE(demarrer());
    dlg->ecrans().entrer_reglages();
    dlg->ecrans().entrer_vue_dessus();
    const int H = dlg->taille_client().height();
    const QRect bas(0, H - 45, 700, 40);
    auto encre_en_bas = [&] {
        const QImage& img = dlg->zone().canvas_actuel();
        for (int y = bas.top(); y <= bas.bottom(); ++y)
            for (int x = bas.left(); x <= bas.right(); ++x)
                if (qGray(img.pixel(x, y)) < 100) return true;
        return false;
    };
    const float echelle = dlg->etat().espacements.echelle_dessus;
    const int x_trou1 = 50;                                    // profile 1
    const int x_trou2 = static_cast<int>(8.0f * echelle + 50);  // profile 3
    struct Cas {
        int x;
        bool figures;
    };
    for (const Cas c : {Cas{x_trou1, true}, Cas{(x_trou1 + x_trou2) / 2, false}, Cas{x_trou2 + 3, true}}) {
        dlg->OnLButtonDown(QPoint(c.x, H - 150));
        dlg->OnLButtonUp(QPoint(c.x, H - 150));
        EXPECT_EQ(dlg->etat().vue.reperes.curseur_x, c.x);
        EXPECT_EQ(encre_en_bas(), c.figures) << c.x;
    }
    // The right of the top band leaves for the profile view, on profile 1.
    dlg->OnLButtonDown(QPoint(700, 110));
    EXPECT_EQ(dlg->etat().drapeaux.ecran_courant, 3);
    EXPECT_EQ(profil(), 1);
}

TEST_F(Entree, ProfileViewTopBand) {
    ASSERT_TRUE(demarrer());
    struct Cas {
        const char* nom;
        QPoint tap;
        bool panneau;
        int profil_attendu;
        bool panneau_attendu;
    };
    const Cas cas[] = {
        {"title bound only redraws", {262, 110}, false, 2, false},
        {"right bound only redraws", {531, 110}, false, 2, false},
        {"previous", {200, 110}, false, 1, false},
        {"next", {600, 110}, false, 3, false},
        {"subdrilling control", {50, 110}, false, 2, false},
        {"panel shown: only hides it", {200, 110}, true, 2, false},
    };
    for (const Cas& c : cas) {
        dlg->etat().fichier.collection.profil_courant = 2;
        lire_profil_courant(dlg->etat(), *dlg);
        dlg->etat().drapeaux.panneau_valeurs = c.panneau;
        dlg->OnLButtonDown(c.tap);
        dlg->OnLButtonUp(c.tap);
        EXPECT_EQ(profil(), c.profil_attendu) << c.nom;
        EXPECT_EQ(dlg->etat().drapeaux.panneau_valeurs, c.panneau_attendu) << c.nom;
    }
}

TEST_F(Entree, Keys) {
    ASSERT_TRUE(demarrer());
    touche(Qt::Key_Apostrophe, Qt::NoModifier, "'");
    EXPECT_EQ(profil(), 2);
    touche(Qt::Key_Percent, Qt::ShiftModifier, "%");
    EXPECT_EQ(profil(), 1);
    touche(Qt::Key_Left);
    EXPECT_EQ(profil(), 4);  // left on profile 1 shows the last
    touche(Qt::Key_Right);
    EXPECT_EQ(profil(), 1);

    touche(Qt::Key_F6);
    EXPECT_NE(dlg->etat().drapeaux.mode_edition_points, 0);
    touche(Qt::Key_F6);
    EXPECT_EQ(dlg->etat().drapeaux.mode_edition_points, 0);

    touche(Qt::Key_Shift, Qt::ShiftModifier);
    EXPECT_TRUE(dlg->etat().drapeaux.panneau_valeurs);

    EXPECT_EQ(dialogues->code_quitter, -1);
    touche(Qt::Key_Q, Qt::NoModifier, "q");
    EXPECT_EQ(dialogues->code_quitter, -1);
    touche(Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(dialogues->code_quitter, 1);
}

TEST_F(Entree, DragAndDeletePoints) {
    ASSERT_TRUE(demarrer());
    touche(Qt::Key_F6);
    passe();
    const auto& pts = dlg->etat().vue.reperes.points_ecran;
    const QPoint p1(pts[1].x, pts[1].y);
    dlg->OnLButtonDown(p1);
    EXPECT_EQ(dlg->etat().drapeaux.point_saisi, 2);
    dlg->OnMouseMove(p1 + QPoint(-20, 0));
    const float attendu = dlg->etat().vue.plan.profil.transformation.hd(p1.x() - 20);
    EXPECT_FLOAT_EQ(raie().points[1].hd, attendu);
    EXPECT_FLOAT_EQ(raie().points[1].ht, 5.0f);
    EXPECT_TRUE(dlg->etat().fichier.collection.profil_modifie);
    dlg->OnLButtonUp(p1 + QPoint(-20, 0));
    EXPECT_EQ(dlg->etat().drapeaux.point_saisi, 0);
    dlg->OnMouseMove(p1);
    EXPECT_FLOAT_EQ(raie().points[1].hd, attendu);  // released: the point stays

    // Right button on a point: asked, then deleted; the line keeps decreasing heights.
    passe();
    dialogues->textes_questions.clear();
    dlg->OnRButtonDown(QPoint(pts[1].x, pts[1].y));
    EXPECT_EQ(dialogues->textes_questions, QStringList{"Effacer ce point?"});
    ASSERT_EQ(raie().nb_points, 2);
    EXPECT_FLOAT_EQ(raie().points[0].ht, 10.0f);
    EXPECT_FLOAT_EQ(raie().points[1].ht, 0.0f);

    // A one-point line: asked, nothing changes.
    touche(Qt::Key_F6);
    dialogues->reponses = {false};
    touche(Qt::Key_Left);  // profile 1 was modified: Cancel the prompt, profile 4 is shown
    ASSERT_EQ(profil(), 4);
    passe();
    dialogues->textes_questions.clear();
    dlg->OnRButtonDown(QPoint(pts[0].x, pts[0].y));
    EXPECT_EQ(dialogues->textes_questions, QStringList{"Effacer ce point?"});
    EXPECT_EQ(raie().nb_points, 1);
    EXPECT_FALSE(dlg->etat().fichier.collection.profil_modifie);
}

TEST_F(Entree, SubdrillingButtonsSetTheHoleLength) {
    ASSERT_TRUE(demarrer());
    passe();
    const int repere = dlg->etat().vue.reperes.repere_surprofondeur_y;
    const float avant = dlg->etat().fichier.collection.profil.forage.profondeur;
    dlg->OnLButtonDown(QPoint(50, repere - 20));
    dlg->OnLButtonUp(QPoint(50, repere - 20));
    const auto& c = dlg->etat().fichier.collection;
    EXPECT_GT(c.profil.forage.profondeur, avant);
    EXPECT_FLOAT_EQ(c.valeurs_trou(1).profondeur, c.profil.forage.profondeur);
    EXPECT_TRUE(c.profil_modifie);
    EXPECT_FALSE(dlg->entree().repetition().actif());  // released: the repeat is over
}

// A press starts from the subdrilling shown cut to its tenth: a 10.0 m hole at 10 degrees under
// the 10 m face ends 10 cos 10 - 10 = -0.152 m, cut to -0.1; + gives 0.0, a hole 10 / cos 10 =
// 10.154 m long, 10.2 m as the file keeps it (from -0.152 it would have been 10.1 m).
TEST_F(Entree, SubdrillingButtonStepsFromTheTenthShown) {
    ASSERT_TRUE(demarrer());
    dlg->etat().fichier.modifier_forage(
        [](orvaline::Etat_collection& c, orvaline::Mesures_profil&) { c.profil.forage.profondeur = 10.0f; });
    passe();
    ASSERT_NEAR(dlg->etat().fichier.mesures.surprofondeur, -0.152f, 1e-3);
    const int repere = dlg->etat().vue.reperes.repere_surprofondeur_y;
    dlg->OnLButtonDown(QPoint(50, repere - 20));
    dlg->OnLButtonUp(QPoint(50, repere - 20));
    EXPECT_FLOAT_EQ(dlg->etat().fichier.collection.profil.forage.profondeur, 10.2f);
}
