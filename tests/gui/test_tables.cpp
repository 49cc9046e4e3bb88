// SPDX-License-Identifier: GPL-3.0-or-later
// The table of values and the bench table: built from the state with a fake host, and driven in
// the main window as an operator would (F5, F6, the menu, the close box).
#include <QCoreApplication>
#include <cerrno>
#include <QFile>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "tests/support/Affichage_qt.h"
#include "tests/support/Texte_profil_qt.h"
#include "dialogs/CTableau_Profil.h"
#include "profile/Ecriture_atomique.h"
#include "etat/Commandes.h"
#include "tests/support/Fenetre_essai.h"
#include "tests/support/Hote_essai.h"
#include "app/Menu_principal.h"
#include "dialogs/Table_valeurs.h"
#include "dialogs/Tableau_banquettes.h"

namespace {

using essai::bloc;

// Runs the bench table command as the window does; every other command is only recorded.
class Hote_tables : public essai::Hote_essai {
public:
    using Hote_essai::Hote_essai;
    Tableau_banquettes* banquettes = nullptr;
    Echelle_client echelle{};
    Echelle_client echelle_client() const override { return echelle; }
    void executer_commande(int id) override {
        Hote_essai::executer_commande(id);
        if (id == commande::tableau_banquettes && banquettes) banquettes->commande();
    }
};

// Vertical hole 3 m behind the crest at HD 5, 9 m long: burden b = 8 - HD, depth = 10 - HT.
QString forage(const QString& banquette = "3.0", const QString& pourcentage = "10", int trou = 1) {
    return essai::forage({.trou = trou, .profondeur = "9.0", .banquette = banquette.toStdString(),
                          .pourcentage = pourcentage.toStdString()});
}
using essai::sans_forage;
// b = 3, 3.6, 2.4, 2.7, 3.3 (the last two on the bounds of 3 +- 10 %), depths 0, 2, 4, 6, 8.
const QString face = "10.0 5.0;8.0 4.4;6.0 5.6;4.0 5.3;2.0 4.7";

QString lire(const QString& chemin) {
    QFile f(chemin);
    f.open(QIODevice::ReadOnly);
    return QString::fromLatin1(f.readAll());
}

QStringList colonne(const Liste_rapport* l, int c) {
    QStringList t;
    for (int i = 0; l && i < l->topLevelItemCount(); ++i) t << l->texte(i, c);
    return t;
}

// The editor of the edit in progress (those of ended edits are hidden until deleted).
QLineEdit* editeur_ouvert(const Liste_rapport* l) {
    for (QLineEdit* e : l->findChildren<QLineEdit*>())
        if (e->isVisible()) return e;
    return nullptr;
}

// Ends an in-place edit as the keyboard does: the text is put into the editor, then Enter.
void taper_remarque(Liste_rapport* l, int ligne, const QString& texte) {
    l->editer(ligne);
    QLineEdit* editeur = editeur_ouvert(l);
    ASSERT_NE(editeur, nullptr);
    editeur->setText(texte);
    QKeyEvent entree(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(editeur, &entree);
    QCoreApplication::processEvents();  // the list ends the edit once the key is handled
}

// The table and the bench table on the state, with a fake host and a client area of 800 x 700.
class Tables : public ::testing::Test {
protected:
    QTemporaryDir dossier;
    QString chemin;
    std::unique_ptr<Etat_application> etat = std::make_unique<Etat_application>();
    std::unique_ptr<Hote_tables> hote;
    QWidget zone;  // the client area: shown, so that its lists can be edited in place
    std::unique_ptr<Table_valeurs> table;
    std::unique_ptr<Tableau_banquettes> banquettes;

    void ouvrir(const QStringList& blocs) {
        chemin = dossier.filePath("t.log");
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write((QString("NB_PROFIL=%1\r\n").arg(blocs.size()) + blocs.join(QString())).toLatin1());
        f.close();
        etat->fichier.config = orvaline::Config(dossier.filePath("Config.cfg").toStdString());
        hote = std::make_unique<Hote_tables>(*etat);
        banquettes = std::make_unique<Tableau_banquettes>(*etat, *hote);
        hote->banquettes = banquettes.get();
        zone.resize(800, 700);
        zone.show();
        essai::creer_ressources(*etat);
        ASSERT_TRUE(essai::ouvrir(*etat, *hote, chemin));
        hote->OnTimer(3);
        table = std::make_unique<Table_valeurs>(*etat, *hote, &zone);
    }
    Liste_rapport* liste(int id) { return table->liste(id); }
};

TEST_F(Tables, PageTableauRowsAndTolerance) {
    struct Cas {
        const char* nom;
        QString banquette, pourcentage;
        QStringList remarques;
    };
    const Cas cas[] = {
        // The bounds 2.7 and 3.3, parsed from the file's text, are within tolerance.
        {"bounds 3 +- 10 %", "3.0", "10", {"", "Hors Tolerance", "Hors Tolerance", "", ""}},
        // p = 0: only b = T = 3 is within tolerance.
        {"no tolerance", "3.0", "0", {"", "Hors Tolerance", "Hors Tolerance", "Hors Tolerance", "Hors Tolerance"}},
        // 2.7 = 3.375 * 0.8 and 3.6 = 3 * 1.2 on the bounds of their own theoretical burden.
        {"low bound 3.375 - 20 %", "3.375", "20", {"", "", "Hors Tolerance", "", ""}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        ouvrir({bloc(1, face, forage(c.banquette, c.pourcentage))});
        table->basculer();
        ASSERT_TRUE(etat->drapeaux.table_valeurs_affichee);
        EXPECT_EQ(colonne(liste(Table_valeurs::id_remarques), 0), c.remarques);
        table->basculer();
    }
    // Depth, vertical depth, burden with its marks, gap to the theoretical burden 3.
    EXPECT_EQ(colonne(nullptr, 0), QStringList());
    ouvrir({bloc(1, face, forage())});
    table->basculer();
    const Liste_rapport* v = liste(Table_valeurs::id_valeurs);
    EXPECT_EQ(colonne(v, 0), (QStringList{"0.00m", "2.00m", "4.00m", "6.00m", "8.00m"}));
    EXPECT_EQ(colonne(v, 1), colonne(v, 0));
    EXPECT_EQ(colonne(v, 2), (QStringList{"3.00m", "3.60m MAX", "2.40m MIN", "2.70m", "3.30m"}));
    EXPECT_EQ(colonne(v, 3), (QStringList{"0.00m", "0.60m", "-0.60m", "-0.30m", "0.30m"}));
}

TEST_F(Tables, RemarkTypedIsCleanedStoredAndWrittenAsOneLine) {
    ouvrir({bloc(1, face, forage()), bloc(2, face, forage())});
    table->basculer();
    Liste_rapport* r = liste(Table_valeurs::id_remarques);
    const int lignes_avant = lire(chemin).count("\r\n");

    // Row 1 is out of tolerance: its remark replaces "Hors Tolerance" on the screen.
    taper_remarque(r, 1, QStringLiteral("fissure\tà 2 m\r\nvoir photo €✓"));
    const QString attendu = QStringLiteral("fissure à 2 m  voir photo €?");
    EXPECT_EQ(r->texte(1, 0), attendu);
    EXPECT_EQ(etat->fichier.collection.profil.raie1().points[1].remarque, "fissure \xE0 2 m  voir photo \x80?");

    const QString fichier = lire(chemin);
    EXPECT_EQ(fichier.count("\r\n"), lignes_avant);
    EXPECT_TRUE(fichier.contains(QString::fromLatin1("HT=8.0\tHD=4.4\tfissure \xE0 2 m  voir photo \x80?\r\n")));
    // Row 2 still shows the mark, which the file never holds.
    EXPECT_EQ(r->texte(2, 0), "Hors Tolerance");
    EXPECT_FALSE(fichier.contains("Hors Tolerance"));

    // Read again, the profile holds the remark; a cancelled edit changes nothing.
    ASSERT_TRUE(lire_profil_courant(*etat, *hote));
    EXPECT_EQ(etat->fichier.collection.profil.raie1().points[1].remarque, "fissure \xE0 2 m  voir photo \x80?");
    r->editer(1);
    QLineEdit* editeur = editeur_ouvert(r);
    ASSERT_NE(editeur, nullptr);
    editeur->setText("autre");
    QKeyEvent echap(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(editeur, &echap);
    QCoreApplication::processEvents();
    EXPECT_EQ(lire(chemin), fichier);

    // 200 characters are cut to the 149 of a remark; the header click edits row 0.
    table->clic_entete_remarques();
    editeur = editeur_ouvert(r);
    ASSERT_NE(editeur, nullptr);
    editeur->setText(QString(200, 'x'));
    QKeyEvent entree(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(editeur, &entree);
    QCoreApplication::processEvents();
    EXPECT_EQ(etat->fichier.collection.profil.raie1().points[0].remarque, std::string(149, 'x'));
    EXPECT_TRUE(lire(chemin).contains("HT=10.0\tHD=5.0\t" + QString(149, 'x') + "\r\n"));
}

TEST_F(Tables, PagesForageAndListe) {
    // Profiles 1 and 3 carry holes 4 and 2, profile 2 none.
    ouvrir({bloc(1, face, forage("3.0", "10", 4)), bloc(2, face, sans_forage), bloc(3, "12.0 5.0;6.0 5.0", forage("2.5", "15", 2))});
    banquettes->commande();
    const CTableau_Profil* avant = banquettes->fenetre();
    hote->commandes.clear();
    table->basculer();
    const Liste_rapport* f = liste(Table_valeurs::id_forage);
    ASSERT_EQ(f->topLevelItemCount(), 15);
    EXPECT_EQ(colonne(f, 0).mid(0, 3), (QStringList{"Numéro", "Banquette au sommet", "Banquette-repère"}));
    EXPECT_EQ(colonne(f, 1), (QStringList{"4", "3.00m", "0.20m", "0.00°", "-1.00m", "9.00m", "9.00m", "2.50m",
                                          "23.70m²", "2.40m à 4.00m", "3.60m à 2.00m", "3.00m", "3.30m",
                                          "3.00m-10%", "10.00m"}));
    EXPECT_EQ(f->selectedItems().size(), 15);

    // One row per profile with a hole, in profile order, each with its own subdrilling: 9 m
    // under a 10 m face, then under a 12 m face. The profiles are read into a copy: the bench
    // table and profile 1 stay as they are.
    const Liste_rapport* l = liste(Table_valeurs::id_profils);
    EXPECT_EQ(colonne(l, 0), (QStringList{"4", "2"}));
    EXPECT_EQ(colonne(l, 3), (QStringList{"9.00m", "9.00m"}));
    EXPECT_EQ(colonne(l, 4), (QStringList{"-1.00m", "-3.00m"}));
    EXPECT_TRUE(hote->commandes.empty());
    EXPECT_TRUE(etat->drapeaux.tableau_banquettes_affiche);
    EXPECT_EQ(banquettes->fenetre(), avant);
    EXPECT_EQ(etat->fichier.collection.profil_courant, 1);

    // Tabs: each page shows its own list only.
    table->barre_onglets()->setCurrentIndex(2);
    EXPECT_TRUE(l->isVisibleTo(&zone) && l->isEnabled());
    EXPECT_FALSE(liste(Table_valeurs::id_valeurs)->isVisibleTo(&zone));
    EXPECT_FALSE(f->isVisibleTo(&zone) || f->isEnabled());
    table->barre_onglets()->setCurrentIndex(0);
    EXPECT_TRUE(liste(Table_valeurs::id_remarques)->isVisibleTo(&zone));
    EXPECT_FALSE(l->isVisibleTo(&zone));
}

TEST_F(Tables, FileWithoutDrillingValuesGivesEmptyPages) {
    ouvrir({bloc(1, face, sans_forage), bloc(2, face, sans_forage)});
    table->basculer();
    EXPECT_EQ(liste(Table_valeurs::id_forage)->topLevelItemCount(), 0);
    EXPECT_EQ(liste(Table_valeurs::id_forage)->columnCount(), 2);
    EXPECT_EQ(liste(Table_valeurs::id_profils)->topLevelItemCount(), 0);
    EXPECT_EQ(liste(Table_valeurs::id_profils)->columnCount(), 6);
}

TEST_F(Tables, Layout) {
    ouvrir({bloc(1, face, forage())});
    table->basculer();
    ASSERT_NE(table->onglets(), nullptr);
    EXPECT_EQ(table->onglets()->geometry(), QRect(0, 127, 800, 573));
    EXPECT_EQ(liste(Table_valeurs::id_valeurs)->parentWidget(), table->onglets());
    EXPECT_EQ(liste(Table_valeurs::id_valeurs)->geometry(), QRect(QPoint(2, 30), QPoint(519, 564)));
    EXPECT_EQ(liste(Table_valeurs::id_remarques)->geometry(), QRect(QPoint(522, 30), QPoint(797, 564)));
    EXPECT_EQ(liste(Table_valeurs::id_remarques)->columnWidth(0), 278);
    EXPECT_EQ(table->barre_onglets()->count(), 3);
    table->basculer();
    EXPECT_EQ(table->onglets(), nullptr);
    EXPECT_EQ(hote->minuteries[3], 100);
}

// In a client narrower than the 800-pixel layout (here shown at 0.55), the lists' texts and
// columns shrink with the drawing, so that the four columns of values still fit beside the remarks.
TEST_F(Tables, OnASmallScreenTheTextsAndColumnsFollowTheClientsScale) {
    ouvrir({bloc(1, face, forage())});
    table->basculer();
    const QFont entiere = liste(Table_valeurs::id_valeurs)->font();
    EXPECT_EQ(liste(Table_valeurs::id_valeurs)->columnWidth(0), 130);
    table->basculer();
    hote->echelle = {0.55};
    table->basculer();
    Liste_rapport* valeurs = liste(Table_valeurs::id_valeurs);
    EXPECT_EQ(table->onglets()->geometry(), QRect(QPoint(0, 70), QPoint(439, 384)));
    EXPECT_EQ(valeurs->columnWidth(0), 72);  // 130 x 0.55
    EXPECT_LT(QFontInfo(valeurs->font()).pixelSize(), QFontInfo(entiere).pixelSize());
    EXPECT_EQ(liste(Table_valeurs::id_remarques)->font(), valeurs->font());
    EXPECT_EQ(valeurs->texte(0, 2), QStringLiteral("3.00m"));
}

TEST_F(Tables, MenuCommandOnAChangedProfile) {
    ouvrir({bloc(1, face, forage())});
    const QString avant = lire(chemin);
    orvaline::Etat_collection& c = etat->fichier.collection;
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        c.profil.raie1().points[1].hd = 4.0f;
        c.profil_modifie = true;
        hote->dialogues_essai.reponses = {ok};
        table->commande();
        EXPECT_EQ(hote->dialogues_essai.textes_questions.size(), ok ? 2 : 1);
        EXPECT_TRUE(etat->drapeaux.table_valeurs_affichee);
        // Cancel drops the change: the file and the rows hold the point as it was.
        EXPECT_EQ(lire(chemin) == avant, !ok);
        EXPECT_FLOAT_EQ(c.profil.raie1().points[1].hd, ok ? 4.0f : 4.4f);
        EXPECT_EQ(liste(Table_valeurs::id_valeurs)->texte(1, 2), ok ? "4.00m MAX" : "3.60m MAX");
        table->commande();
    }

    // The toggle (F5) asks too, and OK writes the change. A write that fails is told, and the
    // change stays in memory, still marked, rather than being read over by the page "Liste".
    hote->dialogues_essai.textes_questions.clear();
    c.profil.raie1().points[1].hd = 4.2f;
    c.profil_modifie = true;
    table->basculer();
    EXPECT_EQ(hote->dialogues_essai.textes_questions, QStringList{"Voulez-vous enregistrer les modifications?"});
    EXPECT_TRUE(lire(chemin).contains("HT=8.0\tHD=4.2\t\r\n"));
    table->basculer();
    c.profil.raie1().points[1].hd = 4.1f;
    c.profil_modifie = true;
    etat->fichier.fichier.definir_ecrivain([](const std::filesystem::path&, const std::string&) {
        return orvaline::echec_ecriture("tableau.log", ENOSPC);
    });
    table->basculer();
    EXPECT_EQ(hote->dialogues_essai.textes_questions.size(), 2);
    EXPECT_EQ(hote->dialogues_essai.avertissements, QStringList{"Enregistrement impossible | Impossible d'enregistrer le fichier tableau.log : disque plein. Le "
                          "fichier n'a pas été modifié."});
    EXPECT_FLOAT_EQ(c.profil.raie1().points[1].hd, 4.1f);
    EXPECT_TRUE(c.profil_modifie);
    EXPECT_EQ(liste(Table_valeurs::id_profils)->topLevelItemCount(), 1);
}

TEST_F(Tables, EditingARemarkStartsFromThePointsOwnRemark) {
    ouvrir({bloc(1, face, forage())});
    table->basculer();
    Liste_rapport* r = liste(Table_valeurs::id_remarques);
    ASSERT_EQ(r->texte(1, 0), "Hors Tolerance");
    // Double-click on the row, then Enter: the edit starts empty, as the point's remark is.
    const QPoint ligne = r->visualItemRect(r->topLevelItem(1)).center();
    QTest::mousePress(r->viewport(), Qt::LeftButton, {}, ligne);
    QTest::mouseRelease(r->viewport(), Qt::LeftButton, {}, ligne);
    QTest::mouseDClick(r->viewport(), Qt::LeftButton, {}, ligne);
    QLineEdit* editeur = editeur_ouvert(r);
    ASSERT_NE(editeur, nullptr);
    EXPECT_EQ(editeur->text(), "");
    QTest::keyClick(editeur, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_FALSE(lire(chemin).contains("Hors Tolerance"));
    EXPECT_EQ(etat->fichier.collection.profil.raie1().points[1].remarque, "");
    EXPECT_EQ(r->texte(1, 0), "Hors Tolerance");  // still out of tolerance, still without a remark

    // A remark of its own is what an edit starts from.
    taper_remarque(r, 3, "fissure");
    r->editer(3);
    editeur = editeur_ouvert(r);
    ASSERT_NE(editeur, nullptr);
    EXPECT_EQ(editeur->text(), "fissure");
}

TEST_F(Tables, ColumnsFitTheirTextsAndAZeroHasNoSign) {
    // 90 points 0.1 m apart, HD 5 (burden 3.00); point 7 at HD 5.001: burden 2.999, the gap to
    // the theoretical 3.0 is -0.001, written 0.00m.
    QStringList points;
    for (int i = 0; i < 90; ++i) points << QString("%1 %2").arg(10.0 - 0.1 * i, 0, 'f', 1).arg(i == 7 ? "5.001" : "5.0");
    ouvrir({bloc(1, points.join(';'), forage())});
    table->basculer();
    EXPECT_EQ(liste(Table_valeurs::id_valeurs)->texte(7, 3), "0.00m");
    EXPECT_EQ(liste(Table_valeurs::id_valeurs)->texte(7, 2), "3.00m MIN");

    // The bench table on a 1024 x 768 screen: narrow columns, and a scroll bar for 90 rows.
    etat->cadre.largeur_ecran = 1024;
    etat->cadre.hauteur_ecran = 768;
    banquettes->commande();
    ASSERT_NE(banquettes->fenetre(), nullptr);
    Liste_rapport* v = banquettes->fenetre()->liste_valeurs();
    QCoreApplication::processEvents();
    ASSERT_TRUE(v->verticalScrollBar()->isVisible());
    int total = 0;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_GE(v->columnWidth(i), v->fontMetrics().horizontalAdvance(colonne(v, i).value(7)));
        EXPECT_GE(v->columnWidth(i), v->header()->sectionSizeHint(i));
        total += v->columnWidth(i);
    }
    EXPECT_LE(total, v->viewport()->width());
}

TEST_F(Tables, BenchTableWindow) {
    ouvrir({bloc(1, face, forage())});
    etat->cadre.largeur_ecran = 1397;  // 800 + 15 + 582: a dialog 5.8 x 100 + 2 wide
    etat->cadre.hauteur_ecran = 864;
    banquettes->commande();
    ASSERT_NE(banquettes->fenetre(), nullptr);
    CTableau_Profil& d = *banquettes->fenetre();
    EXPECT_EQ(d.windowTitle(), "Tableau des Banquettes");
    EXPECT_TRUE(etat->drapeaux.tableau_banquettes_affiche);
    EXPECT_TRUE(hote->menu[commande::tableau_banquettes]);
    // The information window never shown: 5 pixels from the top, SH - 25 high; then kept within
    // the test's own (smaller) screen.
    EXPECT_EQ(CTableau_Profil::placement(800, QSize(1397, 864), QRect()), QRect(815, 5, 582, 839));
    EXPECT_TRUE(d.screen()->availableGeometry().contains(d.frameGeometry()));
    EXPECT_EQ(d.width(), 582);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(d.liste_valeurs()->columnWidth(i), 100);
    // The remarks take the rest, beside the values and their scroll bar.
    EXPECT_GT(d.liste_remarques()->x(), d.liste_valeurs()->geometry().right());
    EXPECT_EQ(d.liste_remarques()->geometry().right(), 582 - 3);
    EXPECT_EQ(colonne(d.liste_valeurs(), 2), (QStringList{"3.00m", "3.60m MAX", "2.40m MIN", "2.70m", "3.30m"}));
    EXPECT_EQ(colonne(d.liste_remarques(), 0), (QStringList{"", "Hors Tolerance", "Hors Tolerance", "", ""}));
    // Resizing leaves the lists as they are.
    const QRect remarques = d.liste_remarques()->geometry();
    d.resize(300, 300);
    EXPECT_EQ(d.liste_remarques()->geometry(), remarques);

    // Below the information window when it was shown.
    banquettes->commande();
    EXPECT_FALSE(etat->drapeaux.tableau_banquettes_affiche);
    EXPECT_EQ(CTableau_Profil::placement(800, QSize(1397, 864), QRect(820, 6, 300, 200)),
              QRect(815, 211, 582, 864 - 206 - 25));
    banquettes->commande();
    // The close box: the window is no longer shown, at once.
    banquettes->fenetre()->close();
    EXPECT_FALSE(etat->drapeaux.tableau_banquettes_affiche);
    EXPECT_EQ(CTableau_Profil::largeur_colonne(5 * 29 + 2), 25);
}

// ------------------------------------------------------------------ in the main window

class FenetreTables : public essai::Fenetre_essai {
protected:
    void touche(int cle) {
        QKeyEvent appui(QEvent::KeyPress, cle, Qt::NoModifier);
        QCoreApplication::sendEvent(dlg.get(), &appui);
        QKeyEvent relache(QEvent::KeyRelease, cle, Qt::NoModifier);
        QCoreApplication::sendEvent(dlg.get(), &relache);
    }
    Table_valeurs& table() { return dlg->table_valeurs(); }
    const Drapeaux_ecran& drapeaux() { return dlg->etat().drapeaux; }
};

TEST_F(FenetreTables, F5F6AndTheProfileViewCommand) {
    ASSERT_TRUE(demarrer(ecrire_fichier("a.log", {bloc(1, face, forage()), bloc(2, "10.0 5.0;9.0 5.0", forage())})));
    touche(Qt::Key_F5);
    ASSERT_TRUE(drapeaux().table_valeurs_affichee);
    EXPECT_EQ(table().liste(Table_valeurs::id_valeurs)->topLevelItemCount(), 5);

    // Next profile: the table shows its rows, on the page the operator was looking at.
    table().barre_onglets()->setCurrentIndex(1);
    dlg->OnCommand(commande::profil_suivant);
    ASSERT_TRUE(drapeaux().table_valeurs_affichee);
    EXPECT_EQ(table().liste(Table_valeurs::id_valeurs)->topLevelItemCount(), 2);
    EXPECT_EQ(table().barre_onglets()->currentIndex(), 1);
    EXPECT_TRUE(table().liste(Table_valeurs::id_forage)->isVisibleTo(dlg.get()));
    table().barre_onglets()->setCurrentIndex(0);

    // The arrow keys and the deletion of a profile rebuild it too.
    touche(Qt::Key_Right);
    EXPECT_EQ(table().liste(Table_valeurs::id_valeurs)->topLevelItemCount(), 5);
    dlg->OnCommand(commande::supprimer_profil);
    ASSERT_TRUE(drapeaux().table_valeurs_affichee);
    EXPECT_EQ(dlg->etat().fichier.collection.nb_profil, 1);
    EXPECT_EQ(table().liste(Table_valeurs::id_valeurs)->topLevelItemCount(), 2);

    // F6 closes the table and turns the mode on in the same press; a second F6 turns it off.
    touche(Qt::Key_F6);
    EXPECT_FALSE(drapeaux().table_valeurs_affichee);
    EXPECT_NE(drapeaux().mode_edition_points, 0);
    EXPECT_EQ(table().onglets(), nullptr);
    touche(Qt::Key_F6);
    EXPECT_EQ(drapeaux().mode_edition_points, 0);

    // F5 opens it again with the mode off; "Vue des profils" closes it.
    touche(Qt::Key_F5);
    EXPECT_TRUE(drapeaux().table_valeurs_affichee);
    EXPECT_EQ(drapeaux().mode_edition_points, 0);
    touche(Qt::Key_F3);
    EXPECT_FALSE(drapeaux().table_valeurs_affichee);
    EXPECT_EQ(dialogues->textes_questions, QStringList{"Effacer le profil actuel?"});

    // Another file opened under the table: the table shows that file.
    touche(Qt::Key_F5);
    dialogues->a_ouvrir = ecrire_fichier("c.log", {bloc(1, "10.0 5.0;9.0 5.0;8.0 5.0", forage())});
    dlg->OnCommand(commande::ouvrir);
    ASSERT_TRUE(drapeaux().table_valeurs_affichee);
    EXPECT_EQ(table().liste(Table_valeurs::id_valeurs)->topLevelItemCount(), 3);
}

TEST_F(FenetreTables, BenchTableFollowsTheProfileAndItsCloseBox) {
    ASSERT_TRUE(demarrer(ecrire_fichier("b.log", {bloc(1, face, forage()), bloc(2, "10.0 5.0;9.0 5.0", forage())})));
    passe();
    // Opened at start-up, marked shown.
    EXPECT_TRUE(drapeaux().tableau_banquettes_affiche);
    EXPECT_TRUE(dlg->menu().coche(commande::tableau_banquettes));
    CTableau_Profil* d = dlg->tableau_banquettes().fenetre();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->liste_valeurs()->topLevelItemCount(), 5);
    EXPECT_EQ(d->liste_valeurs()->texte(2, 2), "2.40m MIN");

    // A new profile rebuilds it.
    dlg->OnCommand(commande::profil_suivant);
    d = dlg->tableau_banquettes().fenetre();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->liste_valeurs()->topLevelItemCount(), 2);

    // The same window follows the profile.
    EXPECT_EQ(dlg->tableau_banquettes().fenetre(), d);
    EXPECT_TRUE(drapeaux().tableau_banquettes_affiche);

    // The close box: unchecked at once; the command opens it again at once.
    d->close();
    EXPECT_FALSE(drapeaux().tableau_banquettes_affiche);
    EXPECT_FALSE(dlg->menu().coche(commande::tableau_banquettes));
    dlg->OnCommand(commande::tableau_banquettes);
    EXPECT_TRUE(drapeaux().tableau_banquettes_affiche);
    EXPECT_TRUE(dlg->menu().coche(commande::tableau_banquettes));
    ASSERT_NE(dlg->tableau_banquettes().fenetre(), nullptr);
    EXPECT_TRUE(dlg->tableau_banquettes().fenetre()->isVisible());
}

}  // namespace
