// SPDX-License-Identifier: GPL-3.0-or-later
// Two windows on one profile file, as two operators would have them: a save never writes one
// version of the survey into another. The second window deletes a profile while the first holds a
// change to another one; the first's save is refused, the file stays what the second wrote, the
// change stays on screen, and the first window reads the file again on the operator's word.
#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <gtest/gtest.h>

#include "etat/Commandes.h"
#include "tests/support/Fenetre_essai.h"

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
    x.collection.profil.forage.angle = 5.0f;
    x.collection.profil_modifie = true;

    // Window Y deletes profile 1.
    Dialogues_essai* dy = nullptr;
    auto y = seconde(chemin, dy);
    dy->reponses = {true};
    y->executer_commande(commande::supprimer_profil);
    const QByteArray ecrit_par_y = contenu(chemin);
    ASSERT_TRUE(ecrit_par_y.startsWith("NB_PROFIL=2\r\n"));
    ASSERT_FALSE(ecrit_par_y.contains("HT=10.0\tHD=21.0"));  // the first profile's crest is gone
    ASSERT_FALSE(ecrit_par_y.contains("NUM_PROFIL=3\r\n"));   // the others numbered again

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
    EXPECT_FLOAT_EQ(x.collection.valeurs_trou(1).angle, 5.0f);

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
    EXPECT_FLOAT_EQ(x.collection.valeurs_trou(1).angle, 0.0f);
    EXPECT_FLOAT_EQ(x.collection.profil.raie1().points[0].ht, 12.0f);  // former profile 2

    // X now writes onto what Y wrote.
    x.collection.profil.forage.angle = 5.0f;
    x.collection.profil_modifie = true;
    dialogues->reponses = {true};
    dlg->executer_commande(commande::profil_suivant);
    EXPECT_TRUE(contenu(chemin).contains("ANGLE=5.0"));
    EXPECT_TRUE(contenu(chemin).startsWith("NB_PROFIL=2\r\n"));
}

// Quitting with a change the file refused (another program changed the file) never drops the
// change without the operator's word: the change can be saved under another name (the file as it
// was read, with the change, never a mix with what the other program wrote), dropped with the
// file read again, or kept by staying. A save-as cancelled comes back to the choice.
TEST_F(Deux_fenetres, QuittingWithAChangeTheFileRefusedOffersToSaveItElsewhere) {
    enum class Sortie { menu, fermeture };
    const struct {
        const char* cas;
        Sortie sortie;
        std::deque<int> choix;  // Enregistrer sous… / Relire le fichier / Annuler
        bool destination;       // the save-as dialog answers (else it is cancelled)
        bool quitte, garde, relu;
    } cas[] = {
        {"cancel", Sortie::menu, {2}, false, false, true, false},
        {"cancel by closing", Sortie::fermeture, {2}, false, false, true, false},
        {"save as", Sortie::menu, {0}, true, true, false, false},
        {"save as by closing", Sortie::fermeture, {0}, true, true, false, false},
        {"save as cancelled, then cancel", Sortie::menu, {0, 2}, false, false, true, false},
        {"read again", Sortie::menu, {1}, false, false, false, true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        const QString chemin = ecrire_fichier(
            "releve.log", {bloc(1, "10.0 21.0;0.0 20.0", forage), bloc(2, "12.0 22.0;0.0 20.0", forage),
                           bloc(3, "14.0 23.0;0.0 20.0", forage)});
        const QString copie = dossier.filePath("sauve.log");
        QFile::remove(copie);
        ASSERT_TRUE(demarrer(chemin));
        passe();
        Etat_fichier& x = dlg->etat().fichier;
        dlg->executer_commande(commande::profil_suivant);
        x.collection.profil.forage.angle = 5.0f;
        x.collection.profil_modifie = true;
        // Another program writes a survey of one profile over the file.
        const QByteArray autre = "NB_PROFIL=1\r\n" + bloc(9, "8.0 21.0;0.0 20.0", forage).toLatin1();
        {
            QFile f(chemin);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(autre);
        }

        dialogues->choix_faits = c.choix;
        dialogues->choix_faits.push_front(0);  // "Enregistrer" to "Le profil a été modifié"
        dialogues->a_enregistrer = c.destination ? std::optional<QString>(copie) : std::nullopt;
        int fermee = 0;
        QObject::connect(dlg.get(), &ORVALINEDlg::fermee, [&fermee] { ++fermee; });
        if (c.sortie == Sortie::menu) {
            dlg->OnCommand(commande::quitter);
        } else {
            QApplication::setQuitOnLastWindowClosed(false);
            dlg->close();
        }
        QCoreApplication::processEvents();

        ASSERT_EQ(dialogues->questions.size(), 0) << dialogues->questions.join("\n").toStdString();
        ASSERT_EQ(dialogues->choix_poses.size(), static_cast<qsizetype>(c.choix.size()) + 1);
        EXPECT_TRUE(dialogues->choix_poses[0].startsWith(QString::fromUtf8("Le profil a été modifié | ")));
        dialogues->choix_poses.removeFirst();
        EXPECT_TRUE(dialogues->choix_poses[0].startsWith(
            "Fichier modifié par un autre programme | Le fichier « releve.log » a été modifié par un autre programme"))
            << dialogues->choix_poses[0].toStdString();
        EXPECT_TRUE(dialogues->choix_poses[0].endsWith("| Enregistrer sous… / Relire le fichier / Annuler"));
        const bool quitte = c.sortie == Sortie::menu ? dialogues->code_quitter == 1 : fermee == 1;
        EXPECT_EQ(quitte, c.quitte);
        EXPECT_EQ(contenu(chemin), autre);  // never written over
        EXPECT_EQ(x.collection.profil_modifie, c.garde);
        if (c.garde) {
            EXPECT_EQ(x.collection.profil_courant, 2);
            EXPECT_FLOAT_EQ(x.collection.valeurs_trou(1).angle, 5.0f);
        }
        if (c.relu) {
            EXPECT_EQ(x.collection.nb_profil, 1);
            EXPECT_FLOAT_EQ(x.collection.profil.raie1().points[0].ht, 8.0f);
        }
        EXPECT_EQ(QFile::exists(copie), c.destination);
        if (c.destination) {
            // The file as it was read, profile 2 with its new angle, and told.
            const QByteArray ecrit = contenu(copie);
            EXPECT_TRUE(ecrit.startsWith("NB_PROFIL=3\r\n" + bloc(1, "10.0 21.0;0.0 20.0", forage).toLatin1()));
            EXPECT_TRUE(ecrit.endsWith(bloc(3, "14.0 23.0;0.0 20.0", forage).toLatin1()));
            const qsizetype debut = ecrit.indexOf("NUM_PROFIL=2\r\n");
            const QByteArray profil_2 = ecrit.mid(debut, ecrit.indexOf("NUM_PROFIL=3\r\n") - debut);
            EXPECT_TRUE(profil_2.contains("ANGLE=5.0\r\n") && profil_2.contains("HT=12.0")) << profil_2.toStdString();
            EXPECT_EQ(ecrit.count("NUM_PROFIL="), 3);
            ASSERT_EQ(dialogues->avertissements.size(), 1);
            EXPECT_EQ(dialogues->avertissements[0],
                      "Modifications enregistrées dans la copie | Le fichier a été modifié par un autre programme "
                      "depuis sa lecture : rien n'y a été écrit.\n\n« sauve.log » contient le fichier tel qu'il "
                      "avait été lu, avec vos modifications.");
            EXPECT_EQ(x.chemin_fichier(), copie);
        }
        dlg.reset();
    }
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
