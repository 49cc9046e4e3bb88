// SPDX-License-Identifier: GPL-3.0-or-later
// The main window driven as an operator would: open, browse, modify, delete; and what the
// profile view leaves on the canvas at positions taken from the geometry of the pass.
#include <QCoreApplication>
#include <cerrno>
#include <QFile>
#include <QKeyEvent>
#include <QPainter>
#include <QTextStream>
#include <gtest/gtest.h>

#include "views/Bandeau_profil.h"
#include "app/Bouton_invisible.h"
#include "etat/Commandes.h"
#include "profile/Ecriture_atomique.h"
#include "views/Ecran_profil.h"
#include "tests/support/Fenetre_essai.h"
#include "profile/Fichier_profils.h"
#include "app/Minuteries.h"
#include "app/ORVALINEDlg.h"
#include "app/Zone_client.h"

namespace {

using essai::bloc;

// Points run from crest to toe as height and distance. The collar stands 3 m behind the 22 m
// crest, at 25 m, so the burdens are 25 - 22 = 3 m, 25 - 21 = 4 m and 25 - 20 = 5 m. Expected
// values below rest on these; another face needs new ones.
const QString face = "10.0 22.0;5.0 21.0;0.0 20.0";
// Vertical hole 3 m behind the crest, 11 m long, 2.5 m of stemming.
const QString forage_vertical = essai::forage({});
using essai::sans_forage;

const QColor roche(231, 196, 129), bourrage(0, 44, 220), rouge(255, 0, 0);

class Fenetre : public essai::Fenetre_essai {
protected:
    // Latin-1 turns each byte into one character, so two results are equal exactly when the files'
    // bytes are. A file that cannot be opened reads as empty.
    static QString lire(const QString& chemin) {
        QFile f(chemin);
        f.open(QIODevice::ReadOnly);
        return QString::fromLatin1(f.readAll());
    }

    QColor pixel(int x, int y) { return QColor(dlg->zone().canvas_actuel().pixel(x, y)); }
    // A reference into the view state: what it shows can change with a later pass. A test that
    // needs the positions from before an action copies them, as the tap test does.
    const orvaline::Positions_trou& trou() { return dlg->etat().vue.reperes.trou; }

    QStringList textes_bandeau() {
        QStringList t;
        for (const orvaline::Texte_vue& p : dlg->etat().vue.plan.textes_bandeau) t << QString::fromStdString(p.texte);
        return t;
    }
};

TEST_F(Fenetre, ProfileViewDrawsRockFaceHoleAndStemming) {
    ASSERT_TRUE(demarrer(ecrire_fichier("a.log", {bloc(1, face, forage_vertical)})));
    passe();
    passe();
    const orvaline::Positions_trou& t = trou();
    const auto& pts = dlg->etat().vue.reperes.points_ecran;
    // A vertical hole has its collar and bottom at one x, which lets the samples below use fixed
    // offsets. Wrong positions would make those samples meaningless, hence ASSERT.
    ASSERT_EQ(t.x_tete_trou, t.x_pied_trou);
    ASSERT_LT(t.y_tete_trou, t.y_bourrage);
    ASSERT_LT(t.y_bourrage, t.y_pied_trou);

    // The hole's sides, red at the collar's x +- 15 down to the bottom (the crest label lies on
    // the collar row).
    const int sous_etiquette = t.y_tete_trou + 22;
    for (int y = sous_etiquette; y < t.y_pied_trou; y += 7) {
        EXPECT_EQ(pixel(t.x_tete_trou - 15, y), rouge) << y;
        EXPECT_EQ(pixel(t.x_tete_trou + 15, y), rouge) << y;
    }
    // Stemming from the collar down to its bottom, white hole below it.
    for (int y = sous_etiquette; y < t.y_bourrage; y += 5) EXPECT_EQ(pixel(t.x_tete_trou + 7, y), bourrage) << y;
    EXPECT_EQ(pixel(t.x_tete_trou + 7, t.y_bourrage + 5), QColor(Qt::white));
    // Rock behind the hole and between hole and face.
    EXPECT_EQ(pixel(t.x_tete_trou - 45, t.y_tete_trou + 30), roche);
    EXPECT_EQ(pixel((t.x_tete_trou + pts[0].x) / 2, (pts[0].y + pts[1].y) / 2), roche);
    // The face line between points 1 and 2 is black, air in front of it stays white.
    EXPECT_EQ(pixel((pts[1].x + pts[2].x) / 2, (pts[1].y + pts[2].y) / 2), QColor(Qt::black));
    EXPECT_EQ(pixel(pts[1].x + 40, pts[1].y), QColor(Qt::white));
}

TEST_F(Fenetre, ProfileWithoutDrillingValuesHasNoHoleNorBurdenMarks) {
    ASSERT_TRUE(demarrer(ecrire_fichier("a.log", {bloc(1, face, sans_forage)})));
    passe();
    EXPECT_FALSE(dlg->etat().vue.plan.profil.trou_dessine);
    const QImage& img = dlg->zone().canvas_actuel();
    const auto& pts = dlg->etat().vue.reperes.points_ecran;
    bool bleu = false;
    // One pixel of the exact stemming colour anywhere from row 127 down sets the flag. The scan
    // needs no hole position, which would mean nothing for a profile without drilling values.
    for (int y = 127; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) bleu = bleu || QColor(img.pixel(x, y)) == bourrage;
    EXPECT_FALSE(bleu);
    // Nothing red behind the face on a middle row (the face-height mark stands at x = 20).
    const int y = (pts[0].y + pts[1].y) / 2;
    for (int x = 30; x < pts[0].x - 10; ++x) EXPECT_NE(pixel(x, y), rouge) << x;
}

TEST_F(Fenetre, FiguresPanelShowsTheProfileFigures) {
    ASSERT_TRUE(demarrer(ecrire_fichier("front_a.log", {bloc(1, face, forage_vertical)})));
    passe();
    QKeyEvent shift(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier);
    // sendEvent delivers at once and leaves the event to its caller, so one object on the stack
    // serves for both presses. No pass runs before the checks: the band's texts must change within
    // the key handling.
    QCoreApplication::sendEvent(dlg.get(), &shift);
    ASSERT_TRUE(dlg->etat().drapeaux.panneau_valeurs);
    // Burdens of 3, 4 and 5 m give a surface of 5 x (3 + 4) / 2 + 5 x (4 + 5) / 2 = 17.5 + 22.5 =
    // 40 m², and 40 over the 10 m of height is the mean of 4 m. The 11 m hole goes 1 m below the
    // 10 m face; at 0° its vertical depth is the full 11 m. Positions count from the crest down,
    // so the smallest burden is at 0 m and the largest at 10 m.
    const QStringList attendus = {
        "Numéro de mesure = 1",
        "Numéro du trou affecté = 1",
        "front_a",
        "Hauteur du front de taille = 10.00m",
        "Surface de Profil = 40.00m²",
        "Nombre de points mesurés = 3",
        "Banquette minimum = 3.00m à 0.00m",
        "Banquette maximum = 5.00m à 10.00m",
        "Banquette moyenne = 4.00m",
        "Banquette au sommet = 3.00m(+0.20)",
        "Banquette au pied = 5.00m",
        "Banquette Théorique = 3.00m+-10%",
        "Profondeur du trou = 11.00m",
        "Profondeur verticale du trou = 11.00m",
        "Surprofondeur = 1.0m",
        "Angle de forage = 0.00°",
        "Hauteur de Bourrage = 2.50m",
        "Distance maxi mesurée = 22.00m",
    };
    const QStringList textes = textes_bandeau();
    // The expected texts all differ, so equal counts and each one found mean that the panel shows
    // these and no others. Their order is left free.
    EXPECT_EQ(textes.size(), attendus.size());
    for (const QString& a : attendus) EXPECT_TRUE(textes.contains(a)) << a.toStdString();

    // Shift again: the bar's labels come back.
    QCoreApplication::sendEvent(dlg.get(), &shift);
    EXPECT_TRUE(textes_bandeau().contains("Profil n°1/1"));
}

TEST_F(Fenetre, PrintLayoutShowsTheFiguresAndLeavesOutTheCursor) {
    ASSERT_TRUE(demarrer(ecrire_fichier("i.log", {bloc(1, face, forage_vertical)})));
    passe();
    const auto& pts = dlg->etat().vue.reperes.points_ecran;
    const int y = (pts[0].y + pts[1].y) / 2;
    // A tap in front of the face puts the cursor on row y. Without it the screen round would have
    // no red line to find and the print round would prove nothing.
    dlg->OnLButtonDown(QPoint(pts[0].x + 60, y));
    dlg->OnLButtonUp(QPoint(pts[0].x + 60, y));
    for (const bool impression : {false, true}) {
        const QSize client = dlg->taille_client();
        Ecran_profil::preparer(dlg->etat(), client,
                               impression ? orvaline::Disposition_vue::impression : orvaline::Disposition_vue::ecran);
        // QImage leaves its pixels uninitialised, hence the erase of the whole client area given
        // to dessiner. The inner block destroys the painter, which ends the painting, before any
        // pixel is read.
        QImage image(client, QImage::Format_RGB32);
        {
            QPainter p(&image);
            Ecran_profil::dessiner(p, {dlg->etat().vue.plan, dlg->etat().ressources, Effacement::tout(client)}, client);
        }
        // The cursor's distance to the hole runs along its row, between the hole and the face.
        bool rouge_sur_rangee = false;
        // Starts at + 16, just past the hole's red side at + 15, and stops short of the crest, so
        // that the hole's outline is not taken for the cursor's line.
        for (int x = trou().x_tete_trou + 16; x < pts[0].x - 22; ++x)
            rouge_sur_rangee |= QColor(image.pixel(x, y)) == rouge;
        EXPECT_EQ(rouge_sur_rangee, !impression);
        EXPECT_EQ(textes_bandeau().contains("Banquette moyenne = 4.00m"), impression);
    }
}

TEST_F(Fenetre, FiguresPanelFollowsTheProfileAtOnce) {
    QString forage_4m = forage_vertical;
    // Relies on essai::forage({}) writing exactly DISTANCE=3.0; if it did not, replace would
    // change nothing and the 4.00m check below would fail. With the collar at 22 + 4 = 26 m, the
    // smallest burden is 4 m, again at the crest.
    forage_4m.replace("DISTANCE=3.0", "DISTANCE=4.0");
    ASSERT_TRUE(demarrer(ecrire_fichier("b.log", {bloc(1, face, forage_vertical), bloc(2, face, forage_4m)})));
    passe();
    QKeyEvent shift(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier);
    QCoreApplication::sendEvent(dlg.get(), &shift);
    EXPECT_TRUE(textes_bandeau().contains("Banquette minimum = 3.00m à 0.00m"));
    // One pass after moving on: the burdens are those of the profile drawn, not the one left.
    dlg->OnCommand(commande::profil_suivant);
    EXPECT_TRUE(textes_bandeau().contains("Numéro de mesure = 2"));
    EXPECT_TRUE(textes_bandeau().contains("Banquette minimum = 4.00m à 0.00m"));
}

// The bracket holds the second argument less the measured burden: 3.0 - 2.8 gives +0.20 and 3.0 -
// 3.5 gives -0.50. Equal values have a form of their own, 0.0, with no sign and one decimal.
TEST(Bandeau, CrestBurdenFormsFollowTheMeasuredBurden) {
    struct Cas {
        float mesuree;
        const char* attendu;
    };
    for (const Cas& c : {Cas{2.8f, "3.00m(+0.20)"}, Cas{3.5f, "3.00m(-0.50)"}, Cas{3.0f, "3.00m(0.0)"}})
        EXPECT_EQ(orvaline::texte_banquette_sommet("", 3.0f, c.mesuree), c.attendu);
}

TEST_F(Fenetre, ModifiedPromptWritesOnOkAndDiscardsOnCancel) {
    for (const bool ok : {true, false}) {
        const QString chemin = ecrire_fichier("m.log", {bloc(1, face, sans_forage), bloc(2, face, sans_forage)});
        ASSERT_TRUE(demarrer(chemin));
        passe();
        Etat_fichier& f = dlg->etat().fichier;
        // 7.5 does not occur in the test face, so finding it in the file proves the write. The
        // point is changed directly in memory, so the flag that leads to the question is set by
        // hand.
        f.collection.profil.raie1().points[1].ht = 7.5f;
        f.collection.profil_modifie = true;
        dialogues->reponses = {ok};
        dlg->OnCommand(commande::profil_suivant);

        ASSERT_EQ(dialogues->questions.size(), 1);
        EXPECT_EQ(dialogues->questions[0], "Le profil a été modifié | Voulez-vous enregistrer les modifications?");
        EXPECT_EQ(f.collection.profil_courant, 2);
        EXPECT_EQ(lire(chemin).contains("HT=7.5\t"), ok);
        // f refers into this window's state and must not be used from here on; the next round
        // starts a window of its own.
        dlg.reset();
    }
}

TEST_F(Fenetre, AFailedWriteIsToldAndLeavesTheFileAsItWas) {
    const QString chemin = ecrire_fichier("e.log", {bloc(1, face, sans_forage), bloc(2, face, sans_forage)});
    ASSERT_TRUE(demarrer(chemin));
    passe();
    const QString avant = lire(chemin);
    Etat_fichier& f = dlg->etat().fichier;
    // This writer touches nothing and reports a full disk, so the failure comes at will. The file
    // name in the message is the one given here, and ENOSPC becomes the words "disque plein".
    f.fichier.definir_ecrivain([](const std::filesystem::path&, const std::string&) {
        return orvaline::echec_ecriture("e.log", ENOSPC);
    });
    f.collection.profil.raie1().points[1].ht = 7.5f;
    f.collection.profil_modifie = true;
    dlg->OnCommand(commande::profil_suivant);
    ASSERT_EQ(dialogues->avertissements.size(), 1);
    EXPECT_EQ(dialogues->avertissements[0], "Enregistrement impossible | Impossible d'enregistrer le fichier e.log : disque plein. Le fichier n'a pas été "
              "modifié.");
    EXPECT_EQ(lire(chemin), avant);
}

// Browsing wraps both ways, from 1 back to 3 and from 3 on to 1. Only the third block has drilling
// values, so avec_forage shows that its contents were loaded, not just its number.
TEST_F(Fenetre, PreviousOnFirstProfileShowsTheLast) {
    ASSERT_TRUE(demarrer(ecrire_fichier("p.log", {bloc(1, face, sans_forage), bloc(2, face, sans_forage),
                                                  bloc(3, face, forage_vertical)})));
    passe();
    dlg->OnCommand(commande::profil_precedent);
    EXPECT_EQ(dlg->etat().fichier.collection.profil_courant, 3);
    EXPECT_TRUE(dlg->etat().fichier.collection.profil.avec_forage);
    EXPECT_TRUE(textes_bandeau().contains("Profil n°3/3"));
    dlg->OnCommand(commande::profil_suivant);
    EXPECT_EQ(dlg->etat().fichier.collection.profil_courant, 1);
}

TEST_F(Fenetre, DeletingTheOnlyProfileReturnsToTheStartScreen) {
    const QString chemin = ecrire_fichier("s.log", {bloc(1, face, forage_vertical)});
    ASSERT_TRUE(demarrer(chemin));
    passe();
    dialogues->reponses = {false};
    dlg->OnCommand(commande::supprimer_profil);
    EXPECT_EQ(dlg->etat().drapeaux.ecran_courant, ecran::vue_profil);
    EXPECT_TRUE(lire(chemin).startsWith("NB_PROFIL=1"));

    // No new answer is queued, yet the deletion goes through: once the queue is used up, a
    // question counts as accepted. Later tests that queue no answer rely on this too.
    dlg->OnCommand(commande::supprimer_profil);
    EXPECT_EQ(dialogues->questions.last(), "Effacer le profil actuel? | Effacer le profil actuel?");
    EXPECT_EQ(dlg->etat().drapeaux.ecran_courant, ecran::depart);
    // Timers are numbered by screen: the start screen's 0 takes over and the profile view's 3 must
    // stop, as its profile is gone. The file stays, with a count of zero.
    EXPECT_TRUE(dlg->timer_actif(0));
    EXPECT_FALSE(dlg->timer_actif(3));
    EXPECT_TRUE(lire(chemin).startsWith("NB_PROFIL=0"));
}

TEST_F(Fenetre, CancellingTheFirstFileDialogQuitsWithStatusOne) {
    // nullopt stands for a cancelled dialog, and demarrer then returns false. A file that is
    // chosen but refused differs: the window does start, as the next test shows.
    EXPECT_FALSE(demarrer(std::nullopt));
    EXPECT_EQ(dialogues->code_quitter, 1);
}

TEST_F(Fenetre, RefusedFilesAreReportedAndLeftUntouched) {
    const QString pas_un_profil = dossier.filePath("x.log");
    {
        QFile f(pas_un_profil);
        f.open(QIODevice::WriteOnly);
        f.write("bonjour\r\n");
    }
    for (const QString& chemin : {pas_un_profil, dossier.filePath("absent.log")}) {
        ASSERT_TRUE(demarrer(chemin));
        ASSERT_EQ(dialogues->avertissements.size(), 1);
        EXPECT_TRUE(dialogues->avertissements[0].startsWith("Impossible d'ouvrir ce fichier | "));
        EXPECT_FALSE(dlg->etat().fichier.fichier_ouvert());
        EXPECT_EQ(dlg->etat().drapeaux.ecran_courant, ecran::depart);
        dlg.reset();
    }
    EXPECT_EQ(lire(pas_un_profil), "bonjour\r\n");
}

TEST_F(Fenetre, SavedCopyBecomesTheOpenFile) {
    const QString original = ecrire_fichier("o.log", {bloc(1, face, sans_forage), bloc(2, face, sans_forage)});
    ASSERT_TRUE(demarrer(original));
    passe();
    const QString avant = lire(original);

    // A destination that cannot be written is told, and the open file stays the same.
    dialogues->a_enregistrer = dossier.filePath("absent/copie.log");
    dlg->OnCommand(commande::enregistrer);
    ASSERT_EQ(dialogues->avertissements.size(), 1);
    EXPECT_TRUE(dialogues->avertissements[0].startsWith("Enregistrement impossible | "));
    EXPECT_EQ(dlg->etat().fichier.chemin_fichier(), original);

    // Saving under the open file's own name writes beside it with a second extension.
    dialogues->a_enregistrer = original;
    dlg->OnCommand(commande::enregistrer);
    // o.log becomes o.log.log, so the open file is not overwritten. nom_fichier drops just the
    // last extension, which leaves o.log here and copie for copie.log below.
    EXPECT_EQ(dlg->etat().fichier.chemin_fichier(), original + ".log");
    EXPECT_EQ(dlg->etat().fichier.nom_fichier(), "o.log");

    const QString copie = dossier.filePath("copie.log");
    dialogues->a_enregistrer = copie;
    dlg->OnCommand(commande::enregistrer);
    EXPECT_EQ(dlg->etat().fichier.chemin_fichier(), copie);
    EXPECT_EQ(dlg->etat().fichier.nom_fichier(), "copie");

    // A later change goes to the copy, never back to the file opened first.
    Etat_fichier& f = dlg->etat().fichier;
    f.collection.profil.raie1().points[1].ht = 6.5f;
    f.collection.profil_modifie = true;
    // Moving on saves the pending change to the path now open. That path is the copy, so 6.5 must
    // land there while the first file keeps the bytes read at the start.
    dlg->OnCommand(commande::profil_suivant);
    EXPECT_TRUE(lire(copie).contains("HT=6.5\t"));
    EXPECT_EQ(lire(original), avant);
}

TEST_F(Fenetre, SaveOffersToKeepTheModifiedProfile) {
    ASSERT_TRUE(demarrer(ecrire_fichier("k.log", {bloc(1, face, sans_forage)})));
    passe();
    Etat_fichier& f = dlg->etat().fichier;
    f.collection.profil.raie1().points[1].ht = 8.5f;
    f.collection.profil_modifie = true;
    const QString copie = dossier.filePath("k2.log");
    dialogues->a_enregistrer = copie;
    // The pending change has to be settled before the copy is made, or the copy would hold the old
    // height of 5.0 instead of 8.5. Exactly one question is expected for it.
    dlg->OnCommand(commande::enregistrer);
    EXPECT_EQ(dialogues->questions.size(), 1);
    EXPECT_TRUE(lire(copie).contains("HT=8.5\t"));
}

TEST_F(Fenetre, TapSetsTheCursorRowAndAPressOnTheHoleHoldsTheView) {
    ASSERT_TRUE(demarrer(ecrire_fichier("t.log", {bloc(1, face, forage_vertical)})));
    passe();
    const auto& pts = dlg->etat().vue.reperes.points_ecran;
    const int y = (pts[0].y + pts[1].y) / 2;
    dlg->OnLButtonDown(QPoint(pts[0].x + 60, y));
    EXPECT_EQ(dlg->etat().vue.reperes.curseur_y, y);
    dlg->OnLButtonUp(QPoint(pts[0].x + 60, y));
    EXPECT_FALSE(dlg->etat().drapeaux.trou_saisi_haut || dlg->etat().drapeaux.trou_saisi_bas);

    const orvaline::Positions_trou t = trou();
    dlg->OnLButtonDown(QPoint(t.x_tete_trou, t.y_tete_trou + 10));
    EXPECT_TRUE(dlg->etat().drapeaux.trou_saisi_haut);
    EXPECT_FALSE(dlg->etat().drapeaux.trou_saisi_bas);
    // While the hole is held, timer 3 runs with a period of 200; the release clears the hold and
    // stops it. Ten rows below the collar counts as the upper grip.
    EXPECT_EQ(dlg->periode_timer(3), 200);
    dlg->OnLButtonUp(QPoint(t.x_tete_trou, t.y_tete_trou + 10));
    EXPECT_FALSE(dlg->etat().drapeaux.trou_saisi_haut);
    EXPECT_FALSE(dlg->timer_actif(3));
}

TEST_F(Fenetre, StartUpPlacesTheWindowAndTheTwoTopBandButtons) {
    // The width is the smaller of w - 360 and w / 1.48. For 1184 the quotient decides, 800 against
    // 824; for 800 the difference does, 440 against about 540.
    EXPECT_EQ(ORVALINEDlg::largeur_initiale_pour(1184), 800);
    EXPECT_EQ(ORVALINEDlg::largeur_initiale_pour(1024), 664);  // 1024 - 360, under 1024 / 1.48
    EXPECT_EQ(ORVALINEDlg::largeur_initiale_pour(800), 440);
    ASSERT_TRUE(demarrer(ecrire_fichier("w.log", {bloc(1, face, sans_forage)})));
    // 440 is the result for a width of 800, so the rest of the test needs a screen that wide.
    ASSERT_EQ(dlg->etat().cadre.largeur_initiale, 440);
    // The buttons cover the band's thirds (0..265 and 533..799 of the 800-pixel layout, rows
    // 0..99) at the window's own scale, and follow it when the window is resized: at 440 pixels
    // the layout is shown at 0.55; at 1000 pixels unscaled, over the thirds of 1000.
    const struct {
        int largeur;
        QRect precedent, suivant;
    } tailles[] = {
        {440, QRect(QPoint(0, 0), QPoint(145, 54)), QRect(QPoint(293, 0), QPoint(439, 54))},
        {1000, QRect(QPoint(0, 0), QPoint(332, 99)), QRect(QPoint(666, 0), QPoint(999, 99))},
        {440, QRect(QPoint(0, 0), QPoint(145, 54)), QRect(QPoint(293, 0), QPoint(439, 54))},
    };
    // Corners are inclusive, and scaled values are cut to whole pixels: at 0.55, 265 gives 145.75
    // and so 145, 99 gives 54, 533 gives 293 and 799 gives 439. The last row repeats the first to
    // check that shrinking the window undoes the growth.
    for (const auto& t : tailles) {
        dlg->resize(t.largeur, dlg->height());
        QCoreApplication::processEvents();
        ASSERT_EQ(dlg->zone().width(), t.largeur);
        EXPECT_EQ(dlg->bouton_precedent().geometry(), t.precedent) << t.largeur;
        EXPECT_EQ(dlg->bouton_suivant().geometry(), t.suivant) << t.largeur;
    }
    EXPECT_EQ(dlg->etat().cadre.largeur_fenetre, 800);
    EXPECT_TRUE(dlg->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(dlg->etat().drapeaux.tableau_banquettes_affiche);
    EXPECT_TRUE(dlg->etat().drapeaux.init_terminee);
    // Enter and Escape leave the window open and unchanged.
    for (const int touche : {Qt::Key_Return, Qt::Key_Escape}) {
        QKeyEvent e(QEvent::KeyPress, touche, Qt::NoModifier);
        QCoreApplication::sendEvent(dlg.get(), &e);
    }
    EXPECT_TRUE(dlg->isVisible());
}

TEST_F(Fenetre, TickServesRequestsOnlyWhenNoFileCommandRuns) {
    ASSERT_TRUE(demarrer(ecrire_fichier("r.log", {bloc(1, face, forage_vertical)})));
    passe();
    Drapeaux_ecran& e = dlg->etat().drapeaux;
    // Timer 3 is stopped and the ticks are made by hand, so timer_actif(3) further down tells what
    // OnTimer itself did.
    dlg->KillTimer(3);

    // While a file command runs, a tick leaves every request for the next one.
    e.occupe = true;
    e.demande_rafraichir = true;
    dlg->OnTimer(3);
    EXPECT_TRUE(e.demande_rafraichir);
    e.occupe = false;

    // With the table of values shown, a refresh request is dropped without effect.
    e.table_valeurs_affichee = true;
    // The request is still pending from the step above. This tick clears it and leaves the timer
    // stopped, whereas the last step, with the table hidden, must start it again.
    dlg->OnTimer(3);
    EXPECT_FALSE(e.demande_rafraichir);
    EXPECT_EQ(e.maintien_vue, 0);
    EXPECT_FALSE(dlg->timer_actif(3));
    e.table_valeurs_affichee = false;

    // A refresh request keeps the view alive for one more pass.
    e.demande_rafraichir = true;
    dlg->OnTimer(3);
    EXPECT_TRUE(dlg->timer_actif(3));
}

TEST_F(Fenetre, PressOnTheHoleMakesTheEraseCoverTheTopBand) {
    ASSERT_TRUE(demarrer(ecrire_fichier("h.log", {bloc(1, face, forage_vertical)})));
    passe();
    for (const bool appui : {false, true}) {
        dlg->etat().drapeaux.trou_saisi_haut = appui;
        dlg->etat().drapeaux.dessin_complet = false;
        // A black mark put straight on the canvas shows whether the erase reached this row: it
        // survives an ordinary tick and turns white while the hole is held. Both rounds set it
        // anew.
        dlg->zone().canvas().setPixel(5, 110, qRgb(0, 0, 0));  // in the band, under the bar bitmap
        dlg->OnTimer(3);
        EXPECT_EQ(pixel(5, 110), appui ? QColor(Qt::white) : QColor(Qt::black)) << appui;
    }
}

TEST(Minuteries, StartingARunningTimerReplacesItsPeriod) {
    int ticks = 0;
    Minuteries m([&](int) { ++ticks; });
    // The second call on the same number adds no second timer, so one KillTimer leaves it
    // inactive. Number 7 is ignored, and a number without a timer reports -1.
    m.SetTimer(3, 100);
    m.SetTimer(3, 500);
    EXPECT_EQ(m.periode(3), 500);
    m.KillTimer(3);
    EXPECT_FALSE(m.actif(3));
    m.SetTimer(7, 100);  // not a screen
    EXPECT_EQ(m.periode(7), -1);
}

// The canvas made ahead at start-up is used only at the size the area has when it is first drawn
// on, and never replaces a canvas already drawn on.
TEST(Zone_client, PreparedCanvasIsTakenOnlyAtTheAreasSize) {
    struct Cas {
        QSize avant, apres;
        bool dessin_avant;
    };
    // Areas at least as wide as the layout: the canvas is the area's size.
    for (const Cas& c : {Cas{{800, 100}, {800, 100}, false}, Cas{{800, 100}, {900, 150}, false},
                         Cas{{800, 100}, {800, 100}, true}}) {
        // The cases are an area of unchanged size, one grown to 900 x 150 after the canvas was
        // prepared, and one drawn on before preparing, whose red pixel must survive.
        Zone_client z;
        z.resize(c.avant);
        if (c.dessin_avant) z.canvas().setPixel(3, 4, qRgb(255, 0, 0));
        z.preparer_canvas();
        z.resize(c.apres);
        const QImage& canvas = z.canvas();
        ASSERT_EQ(canvas.size(), c.apres) << c.apres.width();
        EXPECT_EQ(QColor(canvas.pixel(3, 4)), c.dessin_avant ? QColor(255, 0, 0) : QColor(Qt::white));
        EXPECT_EQ(QColor(canvas.pixel(c.apres.width() - 1, c.apres.height() - 1)), QColor(Qt::white));
    }
}

}  // namespace
