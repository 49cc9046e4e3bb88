// SPDX-License-Identifier: GPL-3.0-or-later
// Whatever sequence of keys, taps and edits the operator goes through, every open window (the
// information window, the table of values' pages, the bench table) shows the figures of the
// profile and file on screen: those that the report computes from the file for that profile.
#include <QCoreApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

#include "dialogs/CLASSML1.h"
#include "dialogs/CTableau_Profil.h"
#include "etat/Commandes.h"
#include "dialogs/Commandes_dialogues.h"
#include "tests/support/Fenetre_essai.h"
#include "etat/Lecture_profil.h"
#include "dialogs/Liste_rapport.h"
#include "app/Menu_principal.h"
#include "dialogs/Profil_info.h"
#include "report/Rapport.h"
#include "dialogs/Table_valeurs.h"
#include "dialogs/Tableau_banquettes.h"
#include "geometry/Textes_forage.h"

namespace {

using essai::bloc;

// The drilled profiles of both surveys differ in collar burden and hole number, so figures left
// over from another one show up as wrong. Designated initialisers must keep the order in which the
// structure declares its members.
QString forage(const char* distance, int trou) {
    return essai::forage({.trou = trou, .distance = distance, .angle = "5.0", .banquette = "3.2", .pourcentage = "15"});
}
using essai::sans_forage;

// The value of an information-window line: what follows its last ": ".
QString valeur(const QString& ligne) { return ligne.mid(ligne.lastIndexOf(QStringLiteral(": ")) + 2); }

// Uses the program's own formatting, so both sides round alike and can be compared as text.
QString metres(double v) { return QString::fromStdString(orvaline::texte_metres(v)); }

// The helpers act on the main window as the operator does, attendu works the figures out again
// from the file on disk, and verifier_fenetres compares the two for the windows whose flags say
// they are open.
class Figures_courantes : public essai::Fenetre_essai {
protected:
    QString a, b;  // two surveys: a with a profile without drilling values last

    // Also called by hand before each sequence, since some sequences change a.log on disk. The
    // profiles have 5, 5 and 3 points in a, 4 and 3 in b, so rows kept from the other file's first
    // profile give a wrong count.
    void SetUp() override {
        a = ecrire_fichier("a.log", {bloc(1, "10.0 5.0;8.0 4.4;6.0 5.6;4.0 5.3;2.0 4.7", forage("3.0", 1)),
                                     bloc(2, "12.0 6.0;9.0 5.0;6.0 5.5;3.0 6.2;0.0 6.0", forage("4.0", 2)),
                                     bloc(3, "9.0 5.0;5.0 4.0;1.0 4.5", sans_forage)});
        b = ecrire_fichier("b.log", {bloc(1, "15.0 8.0;10.0 7.0;5.0 7.5;0.0 8.0", forage("3.5", 5)),
                                     bloc(2, "11.0 3.0;6.0 2.0;1.0 3.0", forage("2.5", 6))});
    }

    Drapeaux_ecran& drapeaux() { return dlg->etat().drapeaux; }
    // Sends the key to the main window, whichever window has the focus, then runs the events it
    // has queued.
    void touche(int cle, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QKeyEvent appui(QEvent::KeyPress, cle, m), relache(QEvent::KeyRelease, cle, m);
        QCoreApplication::sendEvent(dlg.get(), &appui);
        QCoreApplication::sendEvent(dlg.get(), &relache);
        QCoreApplication::processEvents();
    }
    void ouvrir(const QString& chemin) {
        dialogues->a_ouvrir = chemin;
        dlg->OnCommand(commande::ouvrir);
    }
    // Browsing wraps after the last profile, so Right reaches any existing number; a k outside 1
    // to the profile count would loop for ever.
    void aller_au_profil(int k) {
        while (dlg->etat().fichier.collection.profil_courant != k) touche(Qt::Key_Right);
    }
    // F2 with the crest burden typed on the keypad, then OK; the batch question answered.
    void forage_ok(const char* distance, bool tous) {
        dialogues->reponses = {tous};
        // The function passed in plays the operator in the dialog. The field is clicked first so
        // that the keypad's characters go into it, and the OK click sets the result that is
        // returned.
        dlg->commandes_dialogues().reglage_forage([&](CLASSML1& d) {
            QTest::mouseClick(d.champ(orvaline::Champ::distance), Qt::LeftButton);
            for (const char* c = distance; *c; ++c) QTest::mouseClick(d.touche(*c), Qt::LeftButton);
            QTest::mouseClick(d.bouton_ok(), Qt::LeftButton);
            return d.result();
        });
    }

    // The report's figures of the profile shown, from the file as it stands (an edit that is
    // still pending is written first, so that both sides see the same profile).
    orvaline::Profil_rapport attendu() {
        Etat_fichier& f = dlg->etat().fichier;
        if (f.collection.profil_modifie) {
            // EXPECT, not ASSERT, in this method: a fatal assertion returns without a value, which
            // does not compile in a function that has a result.
            EXPECT_TRUE(ecrire_profil_courant(dlg->etat(), *dlg));
        }
        orvaline::Rapport r;
        EXPECT_TRUE(orvaline::construire_rapport(f.chemin_fichier().toStdString(), {}, r).ok());
        const int k = f.collection.profil_courant;
        EXPECT_GE(k, 1);
        EXPECT_LE(k, static_cast<int>(r.profils.size()));
        // Profiles are numbered from 1, the vector from 0. The checks above do not stop the
        // method, so at() guards the access: a wrong k throws, which fails the test.
        return r.profils.at(static_cast<std::size_t>(k - 1));
    }

    void verifier_fenetres() {
        const orvaline::Profil_rapport p = attendu();
        const orvaline::Mesures_profil& m = p.mesures;
        const QString sans = QString::fromLatin1(orvaline::SANS_VALEUR);
        // Without burdens the windows must show the no-value text for these figures, not zeros or
        // the previous profile's numbers.
        const auto si = [&](const QString& v) { return p.avec_banquettes ? v : sans; };
        const QString moyenne = si(metres(m.banquette_moyenne)), pied = si(metres(m.banquette_pied));

        if (drapeaux().fenetre_info_affichee) {
            const Profil_info* info = dlg->commandes_dialogues().fenetre_info();
            ASSERT_NE(info, nullptr);
            EXPECT_EQ(valeur(info->texte_ligne(3)), moyenne);
            EXPECT_EQ(valeur(info->texte_ligne(13)), pied);
            EXPECT_EQ(valeur(info->texte_ligne(5)), QString::number(p.nb_points));
            EXPECT_EQ(valeur(info->texte_ligne(1)),
                      si(metres(m.banquette_min) + QStringLiteral(" à ") + metres(m.position_min)));
        }
        // Compared outside the test on the flag, so a closed window whose menu item stays checked
        // fails too.
        EXPECT_EQ(dlg->menu().coche(commande::informations_profil), drapeaux().fenetre_info_affichee);
        EXPECT_EQ(dlg->menu().coche(commande::tableau_banquettes), drapeaux().tableau_banquettes_affiche);

        // The per-point burdens, as each row list shows them (with or without its MIN or MAX).
        const auto lignes = [&](const Liste_rapport* l, int colonne) {
            // An ASSERT here leaves just the lambda. The row count is checked before the loop
            // because row i is matched with point i, and a shorter list would be read past its
            // end.
            ASSERT_NE(l, nullptr);
            ASSERT_EQ(l->topLevelItemCount(), p.nb_points);
            for (int i = 0; i < p.nb_points; ++i) {
                const QString b = l->texte(i, colonne);
                if (p.avec_banquettes)
                    EXPECT_TRUE(b.startsWith(metres(p.points[static_cast<std::size_t>(i)].ligne.banquette))) << i;
                else
                    EXPECT_TRUE(b.isEmpty()) << i;
            }
        };
        if (drapeaux().table_valeurs_affichee) {
            lignes(dlg->table_valeurs().liste(Table_valeurs::id_valeurs), 2);
            const Liste_rapport* f = dlg->table_valeurs().liste(Table_valeurs::id_forage);
            if (p.avec_forage) {
                // Keyed by label, so the order of the rows does not matter; a missing label yields
                // an empty text and fails the comparison.
                QMap<QString, QString> forage;
                for (int i = 0; i < f->topLevelItemCount(); ++i) forage[f->texte(i, 0)] = f->texte(i, 1);
                EXPECT_EQ(forage["Banquette moyenne"], moyenne);
                EXPECT_EQ(forage["Banquette au pied"], pied);
                EXPECT_EQ(forage["Surface de profil"], si(metres(m.surface_profil) + QStringLiteral("²")));
                EXPECT_EQ(forage["Numéro"], QString::number(p.forage.num_trou));
            } else {
                EXPECT_EQ(f->topLevelItemCount(), 0);
            }
        }
        if (drapeaux().tableau_banquettes_affiche) {
            const CTableau_Profil* t = dlg->tableau_banquettes().fenetre();
            ASSERT_NE(t, nullptr);
            lignes(t->liste_valeurs(), 2);
        }
    }
};

struct Sequence {
    const char* nom;
    std::function<void()> jouer;
};

TEST_F(Figures_courantes, EveryOpenWindowShowsTheProfileOnScreenAfterEachSequence) {
    // Each sequence starts on survey a, profile 1, with the information window and the bench
    // table open (as after start-up).
    const std::vector<Sequence> sequences = {
        {"F5 then Right", [this] { touche(Qt::Key_F5); touche(Qt::Key_Right); }},
        {"F5 then another file", [this] { touche(Qt::Key_F5); ouvrir(b); }},
        {"F2 OK", [this] { touche(Qt::Key_Right); forage_ok("5", false); }},
        {"F2 OK, then the batch",
         [this] { touche(Qt::Key_F5); touche(Qt::Key_Right); forage_ok("5", true); }},
        {"a point deleted in point editing",
         [this] {
             touche(Qt::Key_F6);
             passe();
             const orvaline::Point_ecran p = dlg->etat().vue.reperes.points_ecran[2];
             // The first answer accepts the deletion of the point under the right click, the third
             // of five; the refusals are there for whatever is asked after it. Four points remain.
             dialogues->reponses = {true, false, false, false};
             dlg->OnRButtonDown(QPoint(p.x, p.y));
             EXPECT_EQ(dlg->etat().fichier.collection.profil.raie1().nb_points, 4);
         }},
        {"F3 from the last profile",
         [this] { touche(Qt::Key_F5); aller_au_profil(3); touche(Qt::Key_F3); }},
        {"no drilling values, reached from another file",
         [this] {
             touche(Qt::Key_F5);
             ouvrir(b);
             touche(Qt::Key_Right);
             ouvrir(a);
             aller_au_profil(3);
         }},
        {"no drilling values, then Right and Left",
         [this] { aller_au_profil(3); touche(Qt::Key_F5); touche(Qt::Key_Left); touche(Qt::Key_Right); }},
    };
    for (const Sequence& s : sequences) {
        // Adds the sequence's name to failures reported inside the helpers, which would otherwise
        // look the same for all sequences.
        SCOPED_TRACE(s.nom);
        SetUp();
        ASSERT_TRUE(demarrer(a));
        // Sent only if the window is closed, so that it is open in either case when the sequence
        // begins.
        if (!drapeaux().fenetre_info_affichee) dlg->OnCommand(commande::informations_profil);
        ASSERT_TRUE(drapeaux().tableau_banquettes_affiche);
        s.jouer();
        passe();
        verifier_fenetres();
        dlg.reset();
    }
}

// Refused, the damaged file leaves the open survey and every window on its current profile.
TEST_F(Figures_courantes, ARefusedOpenLeavesEveryWindowOnTheOpenSurvey) {
    ASSERT_TRUE(demarrer(a));
    touche(Qt::Key_F5);
    const QString abime = ecrire_fichier("abime.log", {bloc(1, "10.0 5.0;8.0 4.4", forage("3.0", 1))});
    {
        QFile f(abime);
        ASSERT_TRUE(f.open(QIODevice::Append));
        // The first block is well formed and the second has a height that is not a number, so a
        // reader that kept what it had read so far would show this file instead of refusing it.
        f.write("NUM_PROFIL=2\r\nNUM_RAIE=1\r\nHT=x\r\n");
    }
    const bool info = drapeaux().fenetre_info_affichee, banquettes = drapeaux().tableau_banquettes_affiche;
    ouvrir(abime);
    EXPECT_EQ(dlg->etat().fichier.chemin_fichier(), a);
    EXPECT_TRUE(drapeaux().table_valeurs_affichee);
    EXPECT_EQ(drapeaux().fenetre_info_affichee, info);
    EXPECT_EQ(drapeaux().tableau_banquettes_affiche, banquettes);
    verifier_fenetres();
}

TEST_F(Figures_courantes, EscapeOnTheInformationWindowUnchecksItsMenuItemAtOnce) {
    ASSERT_TRUE(demarrer(a));
    if (!drapeaux().fenetre_info_affichee) dlg->OnCommand(commande::informations_profil);
    Profil_info* info = dlg->commandes_dialogues().fenetre_info();
    ASSERT_NE(info, nullptr);
    ASSERT_TRUE(dlg->menu().coche(commande::informations_profil));
    // The key goes to the information window, not the main one. No pass runs before the checks, so
    // flag and menu must follow within the key handling. The window is hidden, not destroyed: info
    // is still used.
    QTest::keyClick(info, Qt::Key_Escape);
    EXPECT_FALSE(info->isVisible());
    EXPECT_FALSE(drapeaux().fenetre_info_affichee);
    EXPECT_FALSE(dlg->menu().coche(commande::informations_profil));
}

// Deleting the only profile of a file: no window goes on showing it or any figure.
TEST_F(Figures_courantes, DeletingTheLastProfileLeavesNoWindowWithItsFigures) {
    ASSERT_TRUE(demarrer(ecrire_fichier("un.log", {bloc(1, "10.0 5.0;8.0 4.4;6.0 5.6", forage("3.0", 1))})));
    if (!drapeaux().fenetre_info_affichee) dlg->OnCommand(commande::informations_profil);
    ASSERT_TRUE(drapeaux().tableau_banquettes_affiche);
    // Lets the windows show the profile first; otherwise finding them empty after the deletion
    // would prove little.
    passe();
    dialogues->reponses = {true};
    touche(Qt::Key_Delete, Qt::ControlModifier);
    ASSERT_EQ(dlg->etat().fichier.collection.nb_profil, 0);
    const QString sans = QString::fromLatin1(orvaline::SANS_VALEUR);
    // Two outcomes are accepted: the window closed, or open with the no-value text and a count of
    // 0 points. The bench table below is treated alike, with no rows left.
    if (const Profil_info* info = dlg->commandes_dialogues().fenetre_info(); info && info->isVisible()) {
        for (int i : {1, 2, 3, 4, 13}) EXPECT_EQ(valeur(info->texte_ligne(i)), sans) << i;
        EXPECT_EQ(valeur(info->texte_ligne(5)), "0");
    }
    if (drapeaux().tableau_banquettes_affiche) {
        const CTableau_Profil* t = dlg->tableau_banquettes().fenetre();
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->liste_valeurs()->topLevelItemCount(), 0);
    }
}

}  // namespace
