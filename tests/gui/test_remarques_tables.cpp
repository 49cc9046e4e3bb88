// SPDX-License-Identifier: GPL-3.0-or-later
// The table of values and the bench table in the main window, driven with the platform's wheel,
// scroll bar and key events: values and remarks scroll as one table, a remark goes to the point
// of the row it is typed beside, and the whole text typed is kept.
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <functional>
#include <gtest/gtest.h>

#include "dialogs/CTableau_Profil.h"
#include "tests/support/Fenetre_essai.h"
#include "tests/support/Fichier_qt.h"
#include "dialogs/Liste_rapport.h"
#include "dialogs/Table_valeurs.h"
#include "dialogs/Tableau_banquettes.h"

namespace {

using essai::lire;

// 60 points half a metre apart on a vertical face 5 m from the line: row i is at depth 0.5 i
// ("0.00m", "0.50m", ...) and HT = 30 - 0.5 i. Too many rows for either window: both scroll.
// A remark wider than the bench table (on row 30) gives its remarks list a horizontal scroll
// bar that the values list has not.
QString profil_long(const std::string& remarque_30 = std::string()) {
    std::vector<std::string> points;
    for (int i = 0; i < 60; ++i)
        points.push_back((QString("HT=%1\tHD=5.0\t").arg(30.0 - 0.5 * i, 0, 'f', 1)).toStdString() +
                         (i == 30 ? remarque_30 : std::string()));
    return QString::fromStdString(
        orvaline::essai::bloc_lignes(1, points, orvaline::essai::Forage_texte{.trou = 1, .profondeur = "9.0"}.texte()));
}

// A wheel turned by `crans` notches (positive: towards the operator, the rows move up) over a list.
void roue(Liste_rapport* l, int crans) {
    const QPointF ici = l->viewport()->rect().center();
    QWheelEvent e(ici, l->viewport()->mapToGlobal(ici), QPoint(), QPoint(0, -120 * crans), Qt::NoButton,
                  Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(l->viewport(), &e);
}

// The row at the top of a list.
int premiere_ligne(const Liste_rapport* l) { return l->indexAt(QPoint(2, 2)).row(); }
// The row of list b beside row `ligne` of list a: the one at the height of its middle on the screen.
int ligne_a_cote(const Liste_rapport* a, int ligne, const Liste_rapport* b) {
    const QPoint milieu = a->viewport()->mapToGlobal(a->visualItemRect(a->topLevelItem(ligne)).center());
    return b->indexAt(QPoint(2, b->viewport()->mapFromGlobal(milieu).y())).row();
}
// Whether row `ligne` can be read: its middle line is within the list's viewport.
bool lisible(const Liste_rapport* l, int ligne) {
    const int milieu = l->visualItemRect(l->topLevelItem(ligne)).center().y();
    return milieu >= 0 && milieu < l->viewport()->height();
}

class Remarques : public essai::Fenetre_essai {
protected:
    QString chemin;
    void SetUp() override { lancer(); }
    // The window on the long profile, its point 30 with this remark.
    void lancer(const std::string& remarque_30 = std::string()) {
        chemin = ecrire_fichier("r.log", {profil_long(remarque_30)});
        ASSERT_TRUE(demarrer(chemin));
        dlg->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dlg.get()));
        dlg->setFocus();
        passe();
    }
    // Where the keyboard's keys go: the focus widget of the window.
    QWidget* clavier() { return QApplication::focusWidget() ? QApplication::focusWidget() : dlg.get(); }
    void touche(int cle, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(clavier(), Qt::Key(cle), m); }
    // Text typed as on a keyboard: Shift held down around each capital, accented letters as
    // their own keys; each key goes where the keyboard goes at that moment.
    void taper(const QString& texte) {
        for (const QChar c : texte) {
            const bool majuscule = c.isUpper();
            if (majuscule) QTest::keyPress(clavier(), Qt::Key_Shift, Qt::ShiftModifier);
            const int cle = c.isLetter() && c.unicode() < 128 ? int(Qt::Key_A) + (c.toUpper().unicode() - 'A')
                            : c == ' '                         ? int(Qt::Key_Space)
                                                               : int(c.toUpper().unicode());
            const Qt::KeyboardModifiers m = majuscule ? Qt::ShiftModifier : Qt::NoModifier;
            QKeyEvent appui(QEvent::KeyPress, cle, m, QString(c));
            QCoreApplication::sendEvent(clavier(), &appui);
            QKeyEvent relache(QEvent::KeyRelease, cle, m, QString(c));
            QCoreApplication::sendEvent(clavier(), &relache);
            if (majuscule) QTest::keyRelease(clavier(), Qt::Key_Shift, Qt::NoModifier);
        }
    }
    // F5: the table of values opens, laid out as it is once shown.
    void ouvrir_table() {
        touche(Qt::Key_F5);
        ASSERT_TRUE(dlg->etat().drapeaux.table_valeurs_affichee);
        QCoreApplication::processEvents();
    }
    Liste_rapport* liste(int id) { return dlg->table_valeurs().liste(id); }
    const orvaline::Raie& raie() { return dlg->etat().fichier.collection.profil.raie1(); }
    // Double-click in the remarks list at the height of value row `ligne`: the editor opens beside it.
    QLineEdit* editer_a_cote(Liste_rapport* valeurs, Liste_rapport* remarques, int ligne) {
        const QPoint global = valeurs->viewport()->mapToGlobal(valeurs->visualItemRect(valeurs->topLevelItem(ligne)).center());
        const QPoint ici(20, remarques->viewport()->mapFromGlobal(global).y());
        QTest::mouseClick(remarques->viewport(), Qt::LeftButton, {}, ici);
        QTest::mouseDClick(remarques->viewport(), Qt::LeftButton, {}, ici);
        for (QLineEdit* e : remarques->findChildren<QLineEdit*>())
            if (e->isVisible()) return e;
        return nullptr;
    }
};

// Every way of scrolling either list of either window moves the other list with it, row for row.
TEST_F(Remarques, ValuesAndRemarksScrollAsOneTable) {
    struct Defilement {
        const char* nom;
        std::function<void(Liste_rapport* valeurs, Liste_rapport* remarques)> faire;
    };
    const Defilement defilements[] = {
        {"wheel over the values", [](Liste_rapport* v, Liste_rapport*) { roue(v, 4); }},
        {"wheel over the remarks", [](Liste_rapport*, Liste_rapport* r) { roue(r, 4); }},
        {"values' scroll bar dragged", [](Liste_rapport* v, Liste_rapport*) { v->verticalScrollBar()->setValue(17); }},
        {"remarks' scroll bar dragged", [](Liste_rapport*, Liste_rapport* r) { r->verticalScrollBar()->setValue(17); }},
        {"Page Down in the values",
         [](Liste_rapport* v, Liste_rapport*) {
             v->setFocus();
             v->setCurrentItem(v->topLevelItem(0));
             QTest::keyClick(v, Qt::Key_PageDown);
             QTest::keyClick(v, Qt::Key_PageDown);
         }},
        {"End in the remarks",
         [](Liste_rapport*, Liste_rapport* r) {
             r->setFocus();
             r->setCurrentItem(r->topLevelItem(0));
             QTest::keyClick(r, Qt::Key_End);
         }},
        {"a row of the values brought into view", [](Liste_rapport* v, Liste_rapport*) { v->scrollToItem(v->topLevelItem(45)); }},
        {"the values scrolled to the bottom", [](Liste_rapport* v, Liste_rapport*) { v->scrollToBottom(); }},
    };
    for (const std::string& remarque : {std::string(), std::string(149, 'x')}) {
        SCOPED_TRACE("remark of row 30: " + std::to_string(remarque.size()) + " characters");
        if (!remarque.empty()) lancer(remarque);
        ouvrir_table();
        CTableau_Profil* banquettes = dlg->tableau_banquettes().fenetre();
        ASSERT_NE(banquettes, nullptr);
        const std::pair<const char*, std::pair<Liste_rapport*, Liste_rapport*>> fenetres[] = {
            {"table of values", {liste(Table_valeurs::id_valeurs), liste(Table_valeurs::id_remarques)}},
            {"bench table", {banquettes->liste_valeurs(), banquettes->liste_remarques()}},
        };
        for (const auto& [fenetre, listes] : fenetres) {
            const auto [v, r] = listes;
            ASSERT_EQ(v->topLevelItemCount(), 60);
            ASSERT_EQ(r->topLevelItemCount(), 60);
            for (const Defilement& d : defilements) {
                SCOPED_TRACE(std::string(fenetre) + ", " + d.nom);
                v->verticalScrollBar()->setValue(0);
                r->verticalScrollBar()->setValue(0);
                d.faire(v, r);
                QCoreApplication::processEvents();
                const int haut = premiere_ligne(v);
                EXPECT_GT(haut, 0);
                EXPECT_EQ(premiere_ligne(r), haut);
                // Row for row side by side, down to the last.
                EXPECT_EQ(ligne_a_cote(v, haut + 3, r), haut + 3);
                EXPECT_EQ(ligne_a_cote(r, haut + 3, v), haut + 3);
                EXPECT_EQ(ligne_a_cote(v, 59, r), 59);
                EXPECT_EQ(lisible(r, 59), lisible(v, 59));
            }
        }
    }
}

// The operator's case: the values scrolled with the wheel, a remark typed beside the row at
// 20.00 m goes to that point (row 40, HT = 10.0), in memory and in the file, and to no other.
TEST_F(Remarques, ARemarkGoesToTheRowItIsTypedBeside) {
    ouvrir_table();
    Liste_rapport* v = liste(Table_valeurs::id_valeurs);
    Liste_rapport* r = liste(Table_valeurs::id_remarques);
    roue(v, 12);
    QCoreApplication::processEvents();
    ASSERT_GT(premiere_ligne(v), 10);
    ASSERT_EQ(v->texte(40, 0), "20.00m");
    QLineEdit* editeur = editer_a_cote(v, r, 40);
    ASSERT_NE(editeur, nullptr);
    taper("fissure");
    touche(Qt::Key_Return);
    QCoreApplication::processEvents();

    for (int i = 0; i < 60; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(raie().points[static_cast<std::size_t>(i)].remarque, i == 40 ? "fissure" : "");
    }
    const QByteArray fichier = lire(chemin);
    EXPECT_TRUE(fichier.contains("HT=10.0\tHD=5.0\tfissure\r\n"));
    EXPECT_EQ(fichier.count("fissure"), 1);
    // Shown beside its row, and the table stays where the operator had it.
    EXPECT_EQ(r->texte(40, 0), "fissure");
    EXPECT_GT(premiere_ligne(v), 10);
    EXPECT_EQ(premiere_ligne(r), premiere_ligne(v));
}

// Shift, capitals, accents and spaces: the remark is what was typed, whole, and the editor keeps
// the keyboard until Enter. The window's Shift (the figures panel) does not act meanwhile.
TEST_F(Remarques, TheWholeTextTypedIsKept) {
    struct Cas {
        const char* tape;
        const char* enregistre;  // windows-1252
    };
    const Cas cas[] = {{"ecaille Nord", "ecaille Nord"}, {"TEST", "TEST"}, {"Fissure à l'Est", "Fissure \xE0 l'Est"}};
    ouvrir_table();
    Liste_rapport* v = liste(Table_valeurs::id_valeurs);
    Liste_rapport* r = liste(Table_valeurs::id_remarques);
    int ligne = 2;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.tape);
        const bool panneau = dlg->etat().drapeaux.panneau_valeurs;
        QLineEdit* editeur = editer_a_cote(v, r, ligne);
        ASSERT_NE(editeur, nullptr);
        ASSERT_EQ(clavier(), editeur);
        taper(QString::fromUtf8(c.tape));
        EXPECT_EQ(clavier(), editeur);
        EXPECT_EQ(editeur->text(), QString::fromUtf8(c.tape));
        EXPECT_EQ(dlg->etat().drapeaux.panneau_valeurs, panneau);
        touche(Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_EQ(raie().points[static_cast<std::size_t>(ligne)].remarque, c.enregistre);
        EXPECT_TRUE(lire(chemin).contains(QByteArray("HT=") + QByteArray::number(30.0 - 0.5 * ligne, 'f', 1) +
                                          "\tHD=5.0\t" + c.enregistre + "\r\n"));
        ++ligne;
    }
    // Back in the window, Shift shows the figures panel again.
    dlg->setFocus();
    const bool panneau = dlg->etat().drapeaux.panneau_valeurs;
    QTest::keyClick(dlg.get(), Qt::Key_Shift);
    EXPECT_NE(dlg->etat().drapeaux.panneau_valeurs, panneau);
}

}  // namespace
