// Two windows on one profile file, as two operators would have them: a save never writes one
// version of the survey into another. The second window deletes a profile while the first holds a
// change to another one; the first's save is refused, the file stays what the second wrote, the
// change stays on screen, and the first window reads the file again on the operator's word.
#include <QCoreApplication>
#include <QFile>
#include <gtest/gtest.h>

#include "Commandes.h"
#include "Fenetre_essai.h"

namespace {

using essai::bloc;
using essai::Dialogues_essai;

const QString forage = essai::forage({});

class Deux_fenetres : public essai::Fenetre_essai {
protected:
    // A second window on the same file, with its own scripted dialogs.
    std::unique_ptr<ORVALINEDlg> seconde(const QString& chemin, Dialogues_essai*& d) {
        auto dialogues_y = std::make_unique<Dialogues_essai>();
        d = dialogues_y.get();
        d->a_ouvrir = chemin;
        auto y = std::make_unique<ORVALINEDlg>(std::move(dialogues_y));
        EXPECT_TRUE(y->demarrer());
        y->etat().drapeaux.dessin_complet = true;
        y->OnTimer(3);
        return y;
    }
    static QByteArray contenu(const QString& chemin) {
        QFile f(chemin);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }
};

TEST_F(Deux_fenetres, SaveOfAFileChangedByAnotherWindowIsRefusedAndTheChangeKept) {
    const QString chemin = ecrire_fichier(
        "releve.log", {bloc(1, "10.0 21.0;0.0 20.0", forage), bloc(2, "12.0 22.0;0.0 20.0", forage),
                       bloc(3, "14.0 23.0;0.0 20.0", forage)});
    ASSERT_TRUE(demarrer(chemin));
    passe();
    Etat_fichier& x = dlg->etat().fichier;

    // Window X shows profile 2 and changes its angle (the change stays in memory).
    dlg->executer_commande(commande::profil_suivant);
    ASSERT_EQ(x.collection.profil_courant, 2);
    x.collection.table_trous[1].angle = 5.0f;
    x.collection.profil_modifie = true;

    // Window Y deletes profile 1.
    Dialogues_essai* dy = nullptr;
    auto y = seconde(chemin, dy);
    dy->reponses = {true};
    y->executer_commande(commande::supprimer_profil);
    const QByteArray ecrit_par_y = contenu(chemin);
    ASSERT_TRUE(ecrit_par_y.startsWith("NB_PROFIL=2\r\n"));
    ASSERT_FALSE(ecrit_par_y.contains("NUM_PROFIL=1\r\n"));

    // X moves on and answers OK to "Le profil a été modifié", then keeps its change (Cancel).
    dialogues->questions.clear();
    dialogues->reponses = {true, false};
    dlg->executer_commande(commande::profil_suivant);
    QCoreApplication::processEvents();
    ASSERT_EQ(dialogues->questions.size(), 2) << dialogues->questions.join("\n").toStdString();
    EXPECT_TRUE(dialogues->questions[1].startsWith("Fichier modifié par un autre programme | Le fichier « releve.log » "
                                                   "a été modifié par un autre programme depuis sa lecture."))
        << dialogues->questions[1].toStdString();
    EXPECT_EQ(contenu(chemin), ecrit_par_y);
    EXPECT_EQ(x.collection.profil_courant, 2);
    EXPECT_TRUE(x.collection.profil_modifie);
    EXPECT_FLOAT_EQ(x.collection.table_trous[1].angle, 5.0f);

    // Again, and this time X reads the file again: the file Y left, profile 1 shown, nothing written.
    dialogues->questions.clear();
    dialogues->reponses = {true, true};
    dlg->executer_commande(commande::profil_suivant);
    QCoreApplication::processEvents();
    EXPECT_EQ(dialogues->questions.size(), 2);
    EXPECT_EQ(contenu(chemin), ecrit_par_y);
    EXPECT_EQ(x.collection.nb_profil, 2);
    EXPECT_EQ(x.collection.profil_courant, 1);
    EXPECT_FALSE(x.collection.profil_modifie);
    EXPECT_FLOAT_EQ(x.collection.table_trous[1].angle, 0.0f);
    EXPECT_FLOAT_EQ(x.collection.profil.raie1().points[0].ht, 12.0f);  // former profile 2

    // X now writes onto what Y wrote.
    x.collection.table_trous[1].angle = 5.0f;
    x.collection.profil_modifie = true;
    dialogues->reponses = {true};
    dlg->executer_commande(commande::profil_suivant);
    EXPECT_TRUE(contenu(chemin).contains("ANGLE=5.0"));
    EXPECT_TRUE(contenu(chemin).startsWith("NB_PROFIL=2\r\n"));
}

// A deletion in a window whose file was changed by another program is refused in the same way.
TEST_F(Deux_fenetres, DeletionOfAFileChangedByAnotherProgramIsRefused) {
    const QString chemin =
        ecrire_fichier("releve.log", {bloc(1, "10.0 21.0;0.0 20.0", forage), bloc(2, "12.0 22.0;0.0 20.0", forage)});
    ASSERT_TRUE(demarrer(chemin));
    passe();
    const QByteArray autre = "NB_PROFIL=1\r\n" + bloc(9, "8.0 21.0;0.0 20.0", forage).toLatin1();
    {
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(autre);
    }
    dialogues->reponses = {true, false};
    dlg->executer_commande(commande::supprimer_profil);
    EXPECT_EQ(contenu(chemin), autre);
    ASSERT_EQ(dialogues->questions.size(), 2);
    EXPECT_TRUE(dialogues->questions[1].startsWith("Fichier modifié par un autre programme"));
    EXPECT_EQ(dlg->etat().fichier.collection.nb_profil, 2);
}

// A cut file (the header announces more profiles than the file holds) is told when opened.
TEST_F(Deux_fenetres, RepairedHeaderIsTold) {
    const QString chemin = dossier.filePath("coupe.log");
    {
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(("NB_PROFIL=4\r\n" + bloc(1, "10.0 21.0;0.0 20.0", forage)).toLatin1());
    }
    ASSERT_TRUE(demarrer(chemin));
    ASSERT_EQ(dialogues->avertissements.size(), 1) << dialogues->avertissements.join("\n").toStdString();
    EXPECT_EQ(dialogues->avertissements[0],
              "Fichier incomplet | L'en-tête du fichier annonçait 4 profils, le fichier en contient 1 : il est "
              "peut-être coupé. Le nombre de profils de l'en-tête a été corrigé.");
    EXPECT_TRUE(contenu(chemin).startsWith("NB_PROFIL=1\r\n"));
}

}  // namespace
