// SPDX-License-Identifier: GPL-3.0-or-later
// The main window driven as an operator drives it, with the platform's key and mouse events: a
// key acts the first time after any dialog, menus and lists give the keyboard back, the shortcuts
// the menu shows work, an edit is written only as it was shown and asked about, and the windows
// beside the main one stay on the screen.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

#include "tests/support/Affichage_qt.h"
#include "tests/support/Texte_profil_qt.h"
#include "dialogs/CLASSML1.h"
#include "dialogs/CTableau_Profil.h"
#include "etat/Commandes.h"
#include "dialogs/Commandes_dialogues.h"
#include "tests/support/Fenetre_essai.h"
#include "tests/support/Fichier_qt.h"
#include "app/Menu_principal.h"
#include "dialogs/Place_ecran.h"
#include "dialogs/Profil_info.h"
#include "output/Capture.h"
#include "output/Sorties.h"
#include "dialogs/Table_valeurs.h"
#include "dialogs/Tableau_banquettes.h"

std::string texte(const QRect& r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
}
void PrintTo(const QRect& r, std::ostream* os) { *os << texte(r); }

namespace {

using essai::lire;

using essai::bloc;

QString forage(int trou, const char* distance, const char* diametre) {
    return essai::forage({.trou = trou, .distance = distance, .diametre = diametre, .profondeur = "9.0"});
}

// Three profiles: holes 1 (3.5 m from the crest, 89 mm) and 2 (3.0 m, 102 mm), then none.
QStringList blocs_essai() {
    return {bloc(1, "10.0 5.0;8.0 4.4;6.0 5.6;0.0 6.0", forage(1, "3.5", "89.0")),
            bloc(2, "12.0 5.0;6.0 5.5;0.0 7.0", forage(2, "3.0", "102.0")),
            bloc(3, "9.0 4.0;0.0 6.0", essai::sans_forage)};
}

// The block of profile k in a file's text.
QByteArray bloc_de(const QByteArray& texte, int k) {
    const qsizetype debut = texte.indexOf("NUM_PROFIL=" + QByteArray::number(k) + "\r\n");
    return debut < 0 ? QByteArray() : texte.mid(debut, texte.indexOf("FIN_PROFIL", debut) - debut);
}

// Runs `faire` on the modal dialog once it is up (the key or command that opens it is running).
void quand_dialogue(std::function<void(QWidget&)> faire) {
    QTimer::singleShot(0, [faire] {
        QWidget* d = QApplication::activeModalWidget();
        ASSERT_NE(d, nullptr) << "no dialog opened";
        faire(*d);
    });
}

// The button of a dialog whose text is one of these.
QPushButton* bouton(QWidget& d, const QStringList& textes) {
    for (QPushButton* b : d.findChildren<QPushButton*>())
        if (b->isVisible() && textes.contains(b->text().remove('&'))) return b;
    return nullptr;
}

class Touches : public essai::Fenetre_essai {
protected:
    QString chemin;
    void SetUp() override {
        chemin = ecrire_fichier("t.log", blocs_essai());
        ASSERT_TRUE(demarrer(chemin));
        dlg->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dlg.get()));
        dlg->setFocus();
        passe();  // the profile view is the screen
        // Printing and capture run the real dialogs, and never print nor write a file.
        dlg->sorties().impression.dialogue_impression = [](QPrinter& p, QWidget* parent) {
            // Printing to a file that is never written: Enter may accept without asking for a name.
            p.setOutputFileName(QDir::temp().filePath("orvaline_jamais.pdf"));
            QPrintDialog d(&p, parent);
            d.exec();
            return false;
        };
        dlg->sorties().capture.choisir_fichier = [](QWidget* parent) -> std::optional<QString> {
            QFileDialog d(parent);
            d.setOption(QFileDialog::DontUseNativeDialog);
            d.setAcceptMode(QFileDialog::AcceptSave);
            d.exec();
            return std::nullopt;
        };
    }
    const Drapeaux_ecran& drapeaux() { return dlg->etat().drapeaux; }
    int profil() { return dlg->etat().fichier.collection.profil_courant; }
    // Where the keyboard's keys go while the operator is in the window: an open menu, else the
    // window's focus widget.
    QWidget* clavier() {
        if (QWidget* p = QApplication::activePopupWidget()) return p->focusWidget() ? p->focusWidget() : p;
        return dlg->focusWidget() ? dlg->focusWidget() : dlg.get();
    }
    // A key pressed and released on the keyboard.
    void touche(int cle, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(clavier(), Qt::Key(cle), m); }
};

// ---------------------------------------------------------------- dead keys

TEST_F(Touches, AfterEveryDialogTheNextFunctionKeyActsAtOnce) {
    struct Dialogue {
        const char* nom;
        int cle;
        Qt::KeyboardModifiers mod;
    };
    const Dialogue dialogues_cles[] = {{"F2 drilling values", Qt::Key_F2, Qt::NoModifier},
                                       {"Ctrl+P print", Qt::Key_P, Qt::ControlModifier},
                                       {"F12 capture", Qt::Key_F12, Qt::NoModifier}};
    enum class Fermeture { tap, echap, entree };
    struct Suivante {
        const char* nom;
        int cle;
        std::function<bool()> agi;  // the key's effect is seen
        std::function<void()> preparer;
    };
    const Suivante suivantes[] = {
        {"F7", Qt::Key_F7, [&] { return drapeaux().fenetre_info_affichee; },
         [&] {
             if (drapeaux().fenetre_info_affichee) dlg->OnCommand(commande::informations_profil);
         }},
        {"F3", Qt::Key_F3, [&] { return profil() == 1; },
         [&] {
             while (profil() != 2) dlg->OnCommand(commande::profil_suivant);
         }},
    };
    for (const Dialogue& d : dialogues_cles)
        for (const Fermeture f : {Fermeture::tap, Fermeture::echap, Fermeture::entree})
            for (const Suivante& s : suivantes) {
                SCOPED_TRACE(QString("%1, closed by %2, then %3")
                                 .arg(d.nom, f == Fermeture::tap ? "a tap" : f == Fermeture::echap ? "Escape" : "Enter",
                                      s.nom)
                                 .toStdString());
                s.preparer();
                ASSERT_FALSE(s.agi());
                bool vu = false;
                quand_dialogue([&](QWidget& m) {
                    vu = true;
                    // The key comes up while the dialog is open: the dialog gets its release.
                    QTest::keyRelease(&m, Qt::Key(d.cle), d.mod);
                    if (d.mod) QTest::keyRelease(&m, Qt::Key_Control);
                    QWidget* cible = m.focusWidget() ? m.focusWidget() : &m;
                    switch (f) {
                    case Fermeture::tap: {
                        QPushButton* b = bouton(m, {"Annuler", "Cancel"});
                        ASSERT_NE(b, nullptr);
                        QTest::mouseClick(b, Qt::LeftButton);
                        break;
                    }
                    case Fermeture::echap: QTest::keyPress(cible, Qt::Key_Escape); break;
                    case Fermeture::entree:
                        if (auto* fd = qobject_cast<QFileDialog*>(&m)) fd->selectFile(QDir(dossier.path()).filePath("x.bmp"));
                        QTest::keyPress(cible, Qt::Key_Return);
                        break;
                    }
                    // A dialog still open would hang the test: it is closed, and the case fails.
                    if (m.isVisible()) {
                        ADD_FAILURE() << "the dialog did not close";
                        if (auto* q = qobject_cast<QDialog*>(&m)) q->reject();
                    }
                });
                if (d.mod) QTest::keyPress(dlg.get(), Qt::Key_Control, d.mod);
                QTest::keyPress(dlg.get(), Qt::Key(d.cle), d.mod);
                EXPECT_TRUE(vu);
                // Escape and Enter come up in the window once the dialog has gone.
                if (f == Fermeture::echap) QTest::keyRelease(dlg.get(), Qt::Key_Escape);
                if (f == Fermeture::entree) QTest::keyRelease(dlg.get(), Qt::Key_Return);
                QCoreApplication::processEvents();
                QTest::keyClick(dlg.get(), Qt::Key(s.cle));
                EXPECT_TRUE(s.agi());
            }
}

// The capture's own file dialog, as F12 shows it: the name typed is the file written, and the
// shortcuts only the menu has act at once after it, however it closed.
TEST_F(Touches, AfterTheCaptureDialogTheMenuShortcutsActAndTheTypedNameIsTheFile) {
    int impressions = 0;
    dlg->sorties().impression.dialogue_impression = [&](QPrinter&, QWidget*) {
        ++impressions;
        return false;
    };
    // The window's own dialog, not the stand-in the other cases use.
    dlg->sorties().capture.choisir_fichier = Capture(dlg->etat(), *dlg).choisir_fichier;
    const QStringList logs{"t.log"};
    for (const bool entree : {true, false}) {
        SCOPED_TRACE(entree ? "closed by Enter" : "closed by Escape");
        bool vu = false;
        quand_dialogue([&](QWidget& m) {
            vu = true;
            QTest::keyRelease(&m, Qt::Key_F12);
            auto* fd = qobject_cast<QFileDialog*>(&m);
            ASSERT_NE(fd, nullptr);
            fd->setDirectory(dossier.path());
            auto* nom = fd->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(nom, nullptr);
            nom->setFocus();
            QTest::keyClicks(nom, "capture_p2");
            QTest::keyClick(nom, entree ? Qt::Key_Return : Qt::Key_Escape);
            if (m.isVisible()) {
                ADD_FAILURE() << "the dialog did not close";
                fd->reject();
            }
        });
        QTest::keyPress(dlg.get(), Qt::Key_F12);
        ASSERT_TRUE(vu);
        QCoreApplication::processEvents();
        const QStringList bmp = QDir(dossier.path()).entryList({"*.bmp"}, QDir::Files);
        EXPECT_EQ(bmp, entree ? QStringList{"capture_p2.bmp"} : QStringList{});
        if (entree) {
            EXPECT_FALSE(QImage(dossier.filePath("capture_p2.bmp")).isNull());
        }
        QDir(dossier.path()).remove("capture_p2.bmp");

        const int avant = impressions;
        touche(Qt::Key_A, Qt::ControlModifier);
        EXPECT_EQ(impressions, avant + 1);
        dialogues->reponses = {false};
        dialogues->textes_questions.clear();
        touche(Qt::Key_Delete, Qt::ControlModifier);
        EXPECT_EQ(dialogues->textes_questions, QStringList{"Effacer le profil actuel?"});
        EXPECT_EQ(dlg->etat().fichier.collection.nb_profil, 3);
    }
}

// Any dialog a command shows: once it is closed, the window has the keyboard again and the
// shortcuts only the menu has act at once (no window manager here gives it back).
TEST_F(Touches, AfterAnyDialogTheMenuShortcutsAct) {
    quand_dialogue([](QWidget& m) { QTest::keyClick(&m, Qt::Key_Escape); });
    dlg->executer_commande(commande::a_propos);
    QCoreApplication::processEvents();
    dialogues->reponses = {false};
    dialogues->textes_questions.clear();
    touche(Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(dialogues->textes_questions, QStringList{"Effacer le profil actuel?"});
}

// F6 with the table of values open: the table closes and the point-editing mode is on, in one press.
TEST_F(Touches, F6WithTheTableOfValuesOpenTurnsTheEditingModeOnAtOnce) {
    touche(Qt::Key_F5);
    ASSERT_TRUE(drapeaux().table_valeurs_affichee);
    touche(Qt::Key_F6);
    EXPECT_FALSE(drapeaux().table_valeurs_affichee);
    EXPECT_EQ(dlg->table_valeurs().onglets(), nullptr);
    EXPECT_NE(drapeaux().mode_edition_points, 0);
    // The view is drawn in point-editing mode: every point marked, no hole.
    EXPECT_FALSE(dlg->etat().vue.plan.marques.dessinees);
    touche(Qt::Key_F6);
    EXPECT_EQ(drapeaux().mode_edition_points, 0);
}

// ---------------------------------------------------------------- the loading in the view

// Hole 1 (89 mm, 2.5 m of stemming, 9 m deep) has no burden under 1.66 m: its whole column is
// explosive, drawn from the stemming's bottom down, a few pixels either side of the axis.
TEST_F(Touches, F10AndItsMenuItemShowOrHideTheLoading) {
    QAction* item = dlg->menu().action(commande::chargement_vue);
    ASSERT_NE(item, nullptr);
    const orvaline::Positions_trou& t = dlg->etat().vue.reperes.trou;
    auto couleur_colonne = [&] { return QColor(dlg->zone().canvas_actuel().pixel(t.x_tete_trou + 3, t.y_bourrage + 5)); };
    auto montre = [&](bool attendu) {
        EXPECT_EQ(drapeaux().chargement_vue, attendu);
        EXPECT_EQ(item->isChecked(), attendu);
        EXPECT_EQ(dlg->etat().vue.plan.chargement.has_value(), attendu);
        EXPECT_EQ(couleur_colonne(), attendu ? QColor(235, 80, 20) : QColor(Qt::white));
    };
    // Shown from the start.
    EXPECT_TRUE(item->isCheckable());
    montre(true);
    ASSERT_EQ(dlg->etat().vue.plan.chargement->explosif.size(), 1u);
    EXPECT_TRUE(dlg->etat().vue.plan.chargement->bouchons.empty());

    touche(Qt::Key_F10);
    montre(false);
    touche(Qt::Key_F10);
    montre(true);
    item->trigger();
    montre(false);
    item->trigger();
    montre(true);
    // The menu item and the key share the one flag.
    item->trigger();
    touche(Qt::Key_F10);
    montre(true);
}

// ---------------------------------------------------------------- small screens

// A window narrower than the layout (440 pixels, as it starts on an 800-pixel screen) shows the whole layout
// scaled to its width; a tap comes back in layout pixels; the windows beside it leave the top band
// and the face in sight.
TEST_F(Touches, ANarrowWindowShowsTheLayoutScaledAndKeepsItsFaceInSight) {
    dlg->resize(440, 550);
    QCoreApplication::processEvents();
    const QSize zone = dlg->zone().size();
    ASSERT_EQ(zone.width(), 440);
    // 440 / 800 = 0.55: the layout keeps its 800 pixels and the height that fills the area.
    EXPECT_EQ(dlg->taille_client(), QSize(800, static_cast<int>(std::lround(zone.height() / 0.55))));
    passe();
    EXPECT_EQ(dlg->zone().canvas_actuel().size(), dlg->taille_client());
    // The face's last point is inside the layout, hence on screen once scaled.
    const auto& pts = dlg->etat().vue.reperes.points_ecran;
    EXPECT_LT(pts[3].x, 800);
    // What the area shows is the canvas scaled: each place of the layout is seen at 0.55 of it.
    const QImage vue = dlg->zone().grab().toImage();
    ASSERT_EQ(vue.width(), 440);
    const QImage& canvas = dlg->zone().canvas_actuel();
    for (QPoint p : {QPoint(20, 20), QPoint(400, 60), QPoint(600, 300), QPoint(100, 400)}) {
        const QColor attendu = canvas.pixelColor(p);
        const QColor vu = vue.pixelColor(static_cast<int>(p.x() * 0.55), static_cast<int>(p.y() * 0.55));
        EXPECT_LE(std::abs(attendu.red() - vu.red()) + std::abs(attendu.green() - vu.green()) +
                      std::abs(attendu.blue() - vu.blue()), 60)
            << p.x() << "," << p.y();
    }
    // A tap at (220, 300) on the area is (400, 545) in the layout.
    QTest::mouseClick(&dlg->zone(), Qt::LeftButton, {}, QPoint(220, 300));
    EXPECT_EQ(dlg->etat().cadre.pointeur_x, 400);
    EXPECT_EQ(dlg->etat().cadre.pointeur_y, 545);

    // The information window and the bench table, opened on the narrow window.
    for (int i = 0; i < 2 && !drapeaux().fenetre_info_affichee; ++i) dlg->OnCommand(commande::informations_profil);
    ASSERT_TRUE(drapeaux().fenetre_info_affichee);
    QCoreApplication::processEvents();
    const QList<QRect> a_garder = dlg->etat().cadre.a_garder;
    ASSERT_EQ(a_garder.size(), 2);  // the top band and the face
    const QRect bande = a_garder[0];
    EXPECT_EQ(bande.width(), 440);
    EXPECT_EQ(bande.height(), 55);
    const Profil_info* info = dlg->commandes_dialogues().fenetre_info();
    ASSERT_NE(info, nullptr);
    for (const QRect& g : a_garder) EXPECT_FALSE(info->frameGeometry().intersects(g)) << texte(info->frameGeometry());
}

TEST(Place_ecran, AWindowGoesToTheNearestPlaceThatLeavesWhatIsKeptInSight) {
    const QRect ecran(0, 0, 800, 600);
    const QList<QRect> a_garder{QRect(0, 25, 540, 68), QRect(360, 100, 90, 400)};  // band, face
    struct Cas {
        QRect fenetre, attendu;
    };
    const Cas cas[] = {
        {QRect(500, 6, 240, 300), QRect(540, 6, 240, 300)},    // over the band's end: moved right of it
        {QRect(430, 93, 335, 270), QRect(450, 93, 335, 270)},  // over the face's right edge: moved right
        {QRect(600, 400, 200, 100), QRect(600, 400, 200, 100)},  // clear: left alone
        {QRect(900, 500, 200, 200), QRect(600, 400, 200, 200)},  // off the screen: moved in, clear
    };
    for (const Cas& c : cas) EXPECT_EQ(hors_de(c.fenetre, ecran, a_garder), c.attendu) << texte(c.fenetre);
    // No free place for a window this wide: the band at least stays in sight.
    const QRect large = hors_de(QRect(335, 10, 465, 200), ecran, a_garder);
    EXPECT_FALSE(large.intersects(a_garder[0])) << texte(large);
    EXPECT_TRUE(ecran.contains(large));
    // A window that can be narrowed to 340 pixels keeps both in sight, right of the face.
    const QRect etroite = hors_de(QRect(335, 10, 465, 200), ecran, a_garder, 340);
    EXPECT_EQ(etroite.width(), 340);
    for (const QRect& g : a_garder) EXPECT_FALSE(etroite.intersects(g)) << texte(etroite);
    EXPECT_TRUE(ecran.contains(etroite));
}

// ---------------------------------------------------------------- menus and lists

TEST_F(Touches, AMenuClosedWithEscapeGivesTheKeysBack) {
    QMenuBar* barre = dlg->menuBar();
    QAction* fenetre = nullptr;
    for (QAction* a : barre->actions())
        if (a->text() == "Fenêtre") fenetre = a;
    ASSERT_NE(fenetre, nullptr);
    QTest::mouseClick(barre, Qt::LeftButton, {}, barre->actionGeometry(fenetre).center());
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    touche(Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_NE(clavier(), barre);

    touche(Qt::Key_Right);
    EXPECT_EQ(profil(), 2);
    touche(Qt::Key_Down);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);  // no menu opens
}

TEST_F(Touches, TheTableOfValuesLeavesTheWindowsKeysToIt) {
    struct Cas {
        const char* nom;
        int cle;
    };
    for (const Cas& c : {Cas{"F2", Qt::Key_F2}, Cas{"Right", Qt::Key_Right}, Cas{"Left", Qt::Key_Left}}) {
        SCOPED_TRACE(c.nom);
        while (profil() != 2) dlg->OnCommand(commande::profil_suivant);  // so that Left and Right both move
        touche(Qt::Key_F5);
        ASSERT_TRUE(drapeaux().table_valeurs_affichee);
        // A tap on a row: the list has the focus.
        Liste_rapport* valeurs = dlg->table_valeurs().liste(Table_valeurs::id_valeurs);
        QTest::mouseClick(valeurs->viewport(), Qt::LeftButton, {},
                          valeurs->visualItemRect(valeurs->topLevelItem(1)).center());
        ASSERT_EQ(clavier(), valeurs);
        const int avant = profil();
        bool forage = false;
        if (c.cle == Qt::Key_F2)
            quand_dialogue([&](QWidget& m) {
                forage = qobject_cast<CLASSML1*>(&m) != nullptr;
                static_cast<QDialog&>(m).reject();
            });
        touche(c.cle);
        if (c.cle == Qt::Key_F2) EXPECT_TRUE(forage);
        else EXPECT_EQ(profil(), c.cle == Qt::Key_Right ? avant + 1 : avant - 1);
        touche(Qt::Key_F5);
        ASSERT_FALSE(drapeaux().table_valeurs_affichee);
    }
}

TEST_F(Touches, TheShortcutsTheMenuShowsRunTheirCommands) {
    int impressions = 0;
    dlg->sorties().impression.dialogue_impression = [&](QPrinter&, QWidget*) {
        ++impressions;
        return false;
    };
    touche(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(impressions, 1);

    // Ctrl+O asks for the file to open; none given, the survey stays.
    dialogues->a_ouvrir = std::nullopt;
    const int ouvertures = dialogues->demandes_ouvrir;
    touche(Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(dialogues->demandes_ouvrir, ouvertures + 1);
    EXPECT_EQ(dlg->etat().fichier.chemin_fichier(), chemin);

    // Ctrl+Suppr asks first: Cancel keeps the profile, OK deletes it.
    dialogues->reponses = {false, true};
    touche(Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(dialogues->textes_questions, QStringList{"Effacer le profil actuel?"});
    EXPECT_EQ(dlg->etat().fichier.collection.nb_profil, 3);
    touche(Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(dlg->etat().fichier.collection.nb_profil, 2);
    EXPECT_TRUE(lire(chemin).startsWith("NB_PROFIL=2\r\n"));
}

// ---------------------------------------------------------------- what is written

TEST_F(Touches, TheHoleWrittenIsTheHoleShown) {
    dlg->OnCommand(commande::profil_suivant);
    ASSERT_EQ(profil(), 2);
    // Nines typed after the hole's 2: 29, then the nines beyond 49 refused. Hole 29 has no values
    // yet: it takes those on screen, and the profile keeps its drilling block.
    quand_dialogue([](QWidget& m) {
        auto& d = static_cast<CLASSML1&>(m);
        QTest::mouseClick(d.champ(orvaline::Champ::num_trou), Qt::LeftButton);
        for (int i = 0; i < 3; ++i) QTest::mouseClick(d.touche('9'), Qt::LeftButton);
        QTest::mouseClick(d.bouton_ok(), Qt::LeftButton);
    });
    const float distance = dlg->etat().fichier.collection.profil.forage.distance;
    ASSERT_GT(distance, 0.0f);
    dialogues->reponses = {false, true};  // not to all profiles; then OK to the save question
    touche(Qt::Key_F2);
    EXPECT_EQ(dlg->etat().fichier.collection.trou_du_profil[2], 29);
    EXPECT_EQ(dlg->etat().fichier.collection.profil.forage.distance, distance);
    touche(Qt::Key_Right);
    ASSERT_EQ(dialogues->textes_questions.size(), 2);
    const QByteArray fichier = lire(chemin);
    EXPECT_TRUE(bloc_de(fichier, 2).contains("NUM_TROU=29\r\n"));
    EXPECT_FALSE(bloc_de(fichier, 2).endsWith("VALEUR_FORAGE=0\r\n"));
    EXPECT_EQ(bloc_de(fichier, 1), bloc_de(QByteArray("NB_PROFIL=3\r\n") + blocs_essai().join("").toLatin1(), 1));
}

TEST_F(Touches, F5AsksBeforeItWritesAPendingEdit) {
    const QByteArray avant = lire(chemin);
    const QPoint point(dlg->etat().vue.reperes.points_ecran[1].x, dlg->etat().vue.reperes.points_ecran[1].y);
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "OK" : "Annuler");
        // Right button on point 1 and OK to "Effacer ce point?"; then F5 and the answer.
        dialogues->reponses = {true, ok};
        dialogues->textes_questions.clear();
        QTest::mouseClick(&dlg->zone(), Qt::RightButton, {}, point);
        ASSERT_EQ(dlg->etat().fichier.collection.profil.raie1().nb_points, 3);
        touche(Qt::Key_F5);
        EXPECT_EQ(dialogues->textes_questions,
                  (QStringList{"Effacer ce point?", "Voulez-vous enregistrer les modifications?"}));
        EXPECT_TRUE(drapeaux().table_valeurs_affichee);
        // Annuler drops the deletion (the file and the table keep four points); OK writes it.
        EXPECT_EQ(lire(chemin) == avant, !ok);
        EXPECT_EQ(dlg->etat().fichier.collection.profil.raie1().nb_points, ok ? 3 : 4);
        EXPECT_EQ(dlg->table_valeurs().liste(Table_valeurs::id_valeurs)->topLevelItemCount(), ok ? 3 : 4);
        touche(Qt::Key_F5);
        passe();
    }
    EXPECT_FALSE(lire(chemin).contains("HT=8.0\tHD=4.4"));
}

// ---------------------------------------------------------------- the information window

// Four profiles with their stemming heights: 2.50, 3.00, none (no drilling values), 2.00.
QStringList blocs_bourrage() {
    const auto avec = [](int trou, const char* bourrage) {
        return essai::forage({.trou = trou, .distance = "3.0", .profondeur = "11.0", .bourrage = bourrage});
    };
    return {bloc(1, "10.0 5.0;0.0 6.0", avec(1, "2.50")), bloc(2, "10.0 5.0;0.0 6.5", avec(2, "3.00")),
            bloc(3, "9.0 4.0;0.0 6.0", essai::sans_forage), bloc(4, "10.0 5.0;0.0 5.5", avec(3, "2.00"))};
}

// A tap in the information window makes it the active window, as the window manager does; the
// keys then go where the platform sends them, and still act in the main window.
TEST_F(Touches, InformationWindowAppliesWhatIsTickedAndLeavesTheKeysToTheWindow) {
    chemin = ecrire_fichier("bourrage.log", blocs_bourrage());
    ASSERT_TRUE(demarrer(chemin));
    dlg->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dlg.get()));
    passe();
    touche(Qt::Key_Right);
    ASSERT_EQ(profil(), 2);
    Profil_info* info = dlg->commandes_dialogues().fenetre_info();
    ASSERT_NE(info, nullptr);
    ASSERT_TRUE(info->isVisible());
    const auto taper_dans_info = [&](QWidget* w) {
        info->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(info));
        QTest::mouseClick(w, Qt::LeftButton);
    };
    // Where the platform sends a key: the active window's focus widget.
    const auto touche_active = [](int cle) {
        QWidget* fenetre = QApplication::activeWindow();
        ASSERT_NE(fenetre, nullptr);
        QTest::keyClick(fenetre->focusWidget() ? fenetre->focusWidget() : fenetre, Qt::Key(cle));
    };

    // "Hauteur de bourrage" ticked, then "Appliquer à tous les profils": profile 2's 3.00 goes to
    // profiles 1 and 4; profile 3, without drilling values, keeps its block.
    taper_dans_info(info->case_selection(orvaline::Ligne_reglable::bourrage));
    ASSERT_TRUE(drapeaux().selection.bourrage);
    dialogues->avertissements.clear();
    taper_dans_info(info->bouton_appliquer());
    const QByteArray apres = lire(chemin);
    EXPECT_TRUE(bloc_de(apres, 1).contains("BOURRAGE=3.00\r\n"));
    EXPECT_TRUE(bloc_de(apres, 2).contains("BOURRAGE=3.00\r\n"));
    EXPECT_TRUE(bloc_de(apres, 4).contains("BOURRAGE=3.00\r\n"));
    EXPECT_EQ(bloc_de(apres, 3), bloc_de(essai::fichier(blocs_bourrage()), 3));
    EXPECT_EQ(dialogues->avertissements,
              QStringList{"Appliquer à tous les profils | Nombre de profils modifiés : 2."});
    EXPECT_EQ(profil(), 2);
    EXPECT_EQ(dlg->etat().fichier.collection.profil.forage.bourrage, 3.0f);

    // After a tap on a check box or on the button, the window's keys act at once.
    struct Cas {
        const char* nom;
        int cle;
        std::function<bool()> agi;
    };
    bool forage = false;
    const Cas cas[] = {
        {"Right", Qt::Key_Right, [&] { return profil() == 3; }},
        {"Left", Qt::Key_Left, [&] { return profil() == 2; }},
        {"F5", Qt::Key_F5, [&] { return drapeaux().table_valeurs_affichee; }},
        {"F5 again", Qt::Key_F5, [&] { return !drapeaux().table_valeurs_affichee; }},
        {"F2", Qt::Key_F2, [&] { return forage; }},
    };
    for (QWidget* tape : {static_cast<QWidget*>(info->case_selection(orvaline::Ligne_reglable::angle)),
                          static_cast<QWidget*>(info->bouton_appliquer())}) {
        for (const Cas& c : cas) {
            SCOPED_TRACE(c.nom);
            taper_dans_info(tape);
            forage = false;
            if (c.cle == Qt::Key_F2)
                quand_dialogue([&](QWidget& m) {
                    forage = qobject_cast<CLASSML1*>(&m) != nullptr;
                    static_cast<QDialog&>(m).reject();
                });
            touche_active(c.cle);
            EXPECT_TRUE(c.agi());
        }
    }
}

// ---------------------------------------------------------------- on the screen

TEST_F(Touches, WindowsBesideTheMainOneStayOnTheScreen) {
    // The test window is 800 pixels wide on a screen of the same width: no room on its right.
    const QRect ecran = dlg->screen()->availableGeometry();
    Profil_info* info = dlg->commandes_dialogues().fenetre_info();
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(ecran.contains(info->frameGeometry())) << texte(info->frameGeometry());
    CTableau_Profil* banquettes = dlg->tableau_banquettes().fenetre();
    ASSERT_NE(banquettes, nullptr);
    EXPECT_TRUE(ecran.contains(banquettes->frameGeometry())) << texte(banquettes->frameGeometry());

    struct Cas {
        QRect fenetre, attendu;
    };
    const QRect zone(0, 0, 1024, 740);
    const Cas cas[] = {
        {QRect(711, 6, 335, 400), QRect(689, 6, 335, 400)},     // off the right edge: moved left
        {QRect(706, 500, 318, 300), QRect(706, 440, 318, 300)},  // off the bottom: moved up
        {QRect(706, 5, 318, 900), QRect(706, 0, 318, 740)},      // higher than the area: cut
        {QRect(-20, 10, 100, 100), QRect(0, 10, 100, 100)},      // off the left edge
        {QRect(100, 100, 200, 200), QRect(100, 100, 200, 200)},  // inside: left alone
    };
    for (const Cas& c : cas) EXPECT_EQ(dans_zone(c.fenetre, zone), c.attendu) << texte(c.fenetre);
}

}  // namespace
