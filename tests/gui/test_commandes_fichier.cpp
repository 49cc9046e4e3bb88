// SPDX-License-Identifier: GPL-3.0-or-later
// The file commands on the state and the fake host: open, save under another name, previous and
// next, delete; what the operator is told and which screen follows.
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "etat/Commandes.h"
#include "app/Commandes_fichier.h"
#include "tests/support/Hote_essai.h"
#include "tests/support/Texte_profil_qt.h"
#include "tests/support/Fichier_qt.h"

namespace {

using essai::lire;

// Profile 1: crest at HT 10, hole 1; profile 2: crest at HT 9, no drilling values.
const QByteArray deux_profils =
    essai::fichier({essai::bloc(1, "10.0 22.0;0.0 20.0", essai::forage({})), essai::bloc(2, "9.0 4.0;0.0 6.0")});

// Each test gets a new fixture, with its own directory, state and fake host. Tests script the
// dialogs' answers, call a command, then compare what the host recorded, the state and the bytes
// on disk.
class Commandes_fichier_essai : public ::testing::Test {
protected:
    // Declared first so that it is destroyed last: the directory and its files outlive the state,
    // host and commands that use them.
    QTemporaryDir dossier;
    std::unique_ptr<Etat_application> etat = std::make_unique<Etat_application>();
    std::unique_ptr<essai::Hote_essai> hote;
    // Built on `*etat` and `*hote`, so it stays declared after both and is destroyed before them.
    std::unique_ptr<Commandes_fichier> commandes;
    QString chemin;

    // Writes the survey and ties host and commands to one state, but opens nothing: each test
    // starts with no file open. A fatal failure here makes gtest skip the test body.
    void SetUp() override {
        chemin = dossier.filePath("deux.log");
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(deux_profils);
        // Flushes Qt's buffer; the commands read the file through another handle and could
        // otherwise find it short.
        f.close();
        // Keeps the configuration in the test's own directory, so no test depends on a file left
        // by another.
        etat->fichier.config = orvaline::Config(dossier.filePath("Config.cfg").toStdString());
        hote = std::make_unique<essai::Hote_essai>(*etat, QSize(800, 600));
        essai::creer_ressources(*etat);
        commandes = std::make_unique<Commandes_fichier>(*etat, *hote);
    }
    // Answers have to be set before the command is called, since the dialog is asked during the
    // call.
    essai::Dialogues_essai& dialogues() { return hote->dialogues_essai; }
    const orvaline::Etat_collection& collection() const { return etat->fichier.collection; }
    // Height of the first face point, which tells the profiles apart whatever their current
    // number: 10 for the first, 9 for the second. Needs a profile with at least one point.
    float crete() const { return collection().profil.raie1().points[0].ht; }
};

TEST_F(Commandes_fichier_essai, CancelQuitsAtStartUpOnly) {
    // `a_ouvrir` is left unset, which the fake dialog reports as a cancel.
    commandes->ouvrir(false);
    EXPECT_EQ(hote->quitte, 0);
    commandes->ouvrir(true);
    EXPECT_EQ(hote->quitte, 1);
    EXPECT_FALSE(etat->fichier.fichier_ouvert());
}

TEST_F(Commandes_fichier_essai, OpenShowsProfileOneWithItsWindows) {
    dialogues().a_ouvrir = chemin;
    commandes->ouvrir(false);
    EXPECT_EQ(hote->titre, "Profil Laser SOLKA - deux.log");
    EXPECT_EQ(etat->fichier.chemin_fichier(), QFileInfo(chemin).absoluteFilePath());
    EXPECT_EQ(collection().nb_profil, 2);
    EXPECT_EQ(collection().profil_courant, 1);
    EXPECT_FLOAT_EQ(crete(), 10.0f);
    // The whole map is compared, so a timer armed for another screen would fail too.
    EXPECT_EQ(hote->minuteries, (std::map<int, int>{{ecran::vue_profil, 100}}));
    EXPECT_EQ(hote->commandes, (std::vector<int>{commande::informations_profil, commande::tableau_banquettes}));
    EXPECT_FALSE(etat->drapeaux.occupe);  // busy for the time of the command only
    EXPECT_TRUE(dialogues().avertissements.isEmpty());
}

TEST_F(Commandes_fichier_essai, RefusedFileLeavesTheOpenOneAsItWas) {
    // The path is given directly, so no dialog answer is needed.
    commandes->ouvrir(false, chemin);
    ASSERT_EQ(collection().nb_profil, 2);
    const QString titre = hote->titre;
    QFile f(dossier.filePath("notes.log"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("bonjour\r\n");
    f.close();
    // The first opening left its own commands and timer in these records; cleared, they show only
    // what the refused one does.
    hote->commandes.clear();
    hote->notifications.clear();
    hote->minuteries.clear();
    // Marks the information window as shown, so that the refused opening has a window it could
    // wrongly close.
    etat->drapeaux.fenetre_info_affichee = true;

    commandes->ouvrir(false, dossier.filePath("notes.log"));
    ASSERT_EQ(dialogues().avertissements.size(), 1);
    EXPECT_TRUE(dialogues().avertissements[0].startsWith("Impossible d'ouvrir ce fichier | notes.log\n\n"));
    EXPECT_TRUE(etat->fichier.fichier_ouvert());
    EXPECT_EQ(etat->fichier.chemin_fichier(), chemin);
    EXPECT_EQ(collection().nb_profil, 2);
    EXPECT_EQ(hote->titre, titre);
    EXPECT_TRUE(hote->commandes.empty());  // no window closed
    EXPECT_EQ(hote->notifications.size(), 1u);
    EXPECT_TRUE(hote->minuteries.empty());
}

TEST_F(Commandes_fichier_essai, PreviousAndNextGoRoundOnTheProfileView) {
    commandes->ouvrir(false, chemin);
    // Had this call moved, the profile would be 2.
    commandes->suivant();  // the view has not been drawn yet: no other screen is left
    EXPECT_EQ(collection().profil_courant, 1);
    // The test fires the timer by hand; this pass makes the profile view the current screen, which
    // the moves below need.
    hote->OnTimer(ecran::vue_profil);
    ASSERT_EQ(etat->drapeaux.ecran_courant, ecran::vue_profil);
    // With two profiles, going back from 1 wraps to 2, and going on from 2 wraps to 1.
    commandes->precedent();
    EXPECT_EQ(collection().profil_courant, 2);
    EXPECT_FLOAT_EQ(crete(), 9.0f);
    // Profile 1 had drilling values, so this shows that the flag is read again with each profile
    // and not carried over.
    EXPECT_FALSE(collection().profil.avec_forage);
    // A timer that was not armed would read as 0 here and fail.
    EXPECT_EQ(hote->minuteries[ecran::vue_profil], 500);
    commandes->suivant();
    EXPECT_EQ(collection().profil_courant, 1);
    EXPECT_FLOAT_EQ(crete(), 10.0f);
}

TEST_F(Commandes_fichier_essai, SaveUnderAnotherNameMakesTheCopyTheOpenFile) {
    commandes->ouvrir(false, chemin);
    dialogues().a_enregistrer = dossier.filePath("copie.log");
    commandes->enregistrer();
    EXPECT_EQ(lire(dossier.filePath("copie.log")), deux_profils);
    EXPECT_EQ(etat->fichier.chemin_fichier(), QFileInfo(dossier.filePath("copie.log")).absoluteFilePath());
    EXPECT_EQ(hote->titre, "Profil Laser SOLKA - copie.log");

    // The open file named again, by another spelling: the copy goes beside it with ".log" added.
    dialogues().a_enregistrer = dossier.path() + "/./copie.log";
    commandes->enregistrer();
    EXPECT_EQ(lire(dossier.filePath("copie.log.log")), deux_profils);
    // Read again to show that the source was neither emptied nor changed while being copied.
    EXPECT_EQ(lire(dossier.filePath("copie.log")), deux_profils);
    EXPECT_EQ(hote->titre, "Profil Laser SOLKA - copie.log.log");
    EXPECT_TRUE(dialogues().avertissements.isEmpty());
}

// "Exporter en DXF…": the drawing is made from the file, so an edit of the profile shown is settled
// first (saved on OK), then the save dialog names the drawing.
TEST_F(Commandes_fichier_essai, DxfExportSettlesTheEditThenWritesTheDrawing) {
    commandes->exporter_dxf();
    EXPECT_EQ(dialogues().avertissements,
              QStringList{QString::fromUtf8("Exportation DXF impossible | Aucun fichier de profils n'est ouvert.")});
    // The refusal comes before the save dialog is shown.
    EXPECT_EQ(dialogues().demandes_dxf, 0);

    commandes->ouvrir(false, chemin);
    // Drops the refusal above, so that the empty list checked after the export speaks for that
    // export alone.
    dialogues().avertissements.clear();
    // Changes the foot of the face from 0 to 3.3 in memory only. No other face point has this
    // height, so finding it on disk proves the edit was saved.
    etat->fichier.collection.profil.raie1().points[1].ht = 3.3f;
    // Writing straight into the state does not mark the profile as modified; without this flag
    // there would be no edit to settle.
    etat->fichier.collection.profil_modifie = true;
    const QString dessin = dossier.filePath("deux.dxf");
    dialogues().dxf_a_enregistrer = dessin;
    commandes->exporter_dxf();
    // No answer was scripted: the fake dialog then accepts, hence the saved height checked below.
    EXPECT_EQ(dialogues().textes_questions, QStringList{"Voulez-vous enregistrer les modifications?"});
    EXPECT_EQ(dialogues().demandes_dxf, 1);
    EXPECT_TRUE(lire(chemin).contains("HT=3.3\t"));
    const QByteArray dxf = lire(dessin);
    // The drawing holds every profile of the file, not just the one shown.
    EXPECT_TRUE(dxf.contains("PROFIL_1") && dxf.contains("PROFIL_2"));
    // DXF puts each value on a line of its own, so the line breaks keep 3.3 from matching inside a
    // longer number.
    EXPECT_TRUE(dxf.contains("\n3.3\n")) << "the saved point is drawn";
    EXPECT_TRUE(dialogues().avertissements.isEmpty()) << dialogues().avertissements.join("\n").toStdString();

    // The survey itself is never the drawing's destination.
    dialogues().dxf_a_enregistrer = chemin;
    commandes->exporter_dxf();
    ASSERT_EQ(dialogues().avertissements.size(), 1);
    EXPECT_TRUE(dialogues().avertissements[0].contains("la sortie ne peut pas être le fichier de profils lu"));
    EXPECT_TRUE(lire(chemin).startsWith("NB_PROFIL=2"));
}

TEST_F(Commandes_fichier_essai, DeleteAfterTheQuestionThenTheLastOneLeavesTheStartScreen) {
    commandes->ouvrir(false, chemin);
    // Makes the profile view current, so that the start screen checked at the end is a real
    // change.
    hote->OnTimer(ecran::vue_profil);
    // Scripts one refusal only; the later questions find no answer left and are accepted.
    dialogues().reponses = {false};
    commandes->supprimer_profil();
    EXPECT_EQ(dialogues().textes_questions, QStringList{"Effacer le profil actuel?"});
    EXPECT_EQ(lire(chemin), deux_profils);

    commandes->supprimer_profil();  // OK: profile 1 goes, the former profile 2 is shown
    EXPECT_EQ(collection().nb_profil, 1);
    // The number stays 1 while the profile behind it changes, hence the crest check that follows.
    EXPECT_EQ(collection().profil_courant, 1);
    EXPECT_FLOAT_EQ(crete(), 9.0f);
    EXPECT_TRUE(lire(chemin).startsWith("NB_PROFIL=1\r\n"));
    EXPECT_FALSE(lire(chemin).contains("HT=10.0"));

    // No profile is left after this one, so the crest is not read again.
    commandes->supprimer_profil();
    EXPECT_EQ(collection().nb_profil, 0);
    EXPECT_EQ(etat->drapeaux.ecran_courant, ecran::depart);
    // Comparing the whole map also shows that the profile view's timer is gone.
    EXPECT_EQ(hote->minuteries, (std::map<int, int>{{ecran::depart, 400}}));
    // The emptied survey stays on disk with a header announcing zero profiles; it is not removed.
    EXPECT_TRUE(lire(chemin).startsWith("NB_PROFIL=0"));
}

}  // namespace
