// SPDX-License-Identifier: GPL-3.0-or-later
// The window's states around the open file, driven as an operator would: a file that cannot be
// completed on disk, a refused open, a file of no profiles, the top view's way back, save under
// the open file's name by another spelling, and quitting with an unsaved edit.
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QRegularExpression>
#include <filesystem>
#include <gtest/gtest.h>

#include "views/Bandeau_profil.h"
#include "etat/Commandes.h"
#include "dialogs/Commandes_dialogues.h"
#include "dialogs/Profil_info.h"
#include "tests/support/Fenetre_essai.h"
#include "app/ORVALINEDlg.h"

namespace {

using essai::bloc;

const QString face = "10.0 22.0;5.0 21.0;0.0 20.0";
const QString face_2 = "12.0 31.0;0.0 30.0";
const QString complet = essai::forage({});
// The older drilling block: no BOURRAGE line, which the reader completes and writes back.
const QString ancien = essai::forage({.trou = 2, .bourrage = ""});
using essai::sans_forage;

class Etats : public essai::Fenetre_essai {
protected:
    static QByteArray lire(const QString& chemin) {
        QFile f(chemin);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }
    QString ecrire_brut(const QString& nom, const QByteArray& contenu) {
        const QString chemin = dossier.filePath(nom);
        QFile f(chemin);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenu);
        return chemin;
    }
    void touche(int cle, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QKeyEvent appui(QEvent::KeyPress, cle, m);
        QCoreApplication::sendEvent(dlg.get(), &appui);
        QKeyEvent relache(QEvent::KeyRelease, cle, m);
        QCoreApplication::sendEvent(dlg.get(), &relache);
    }
    void tap(int x, int y) {
        dlg->OnLButtonDown(QPoint(x, y));
        dlg->OnLButtonUp(QPoint(x, y));
    }
    // The label of the top band's middle, "Profil n°k/n", as the last profile-view pass placed it.
    QString etiquette_profil() {
        for (const orvaline::Texte_vue& t : dlg->etat().vue.plan.textes_bandeau)
            if (t.texte.starts_with("Profil n°")) return QString::fromStdString(t.texte);
        return {};
    }
    // A change to scan line 1's second point, as point editing makes it.
    void modifier(float ht) {
        Etat_fichier& f = dlg->etat().fichier;
        f.collection.profil.raie1().points[1].ht = ht;
        f.collection.profil_modifie = true;
    }
    void sur_ecran_depart_sans_vue() {
        EXPECT_EQ(dlg->etat().drapeaux.ecran_courant, ecran::depart);
        EXPECT_TRUE(dlg->timer_actif(ecran::depart));
        for (int id : {3, 8, 10}) EXPECT_FALSE(dlg->timer_actif(id)) << id;
    }
};

// A protected file (0444) whose header must be repaired, or whose older drilling blocks must be
// completed: the profiles open from what was read, one warning says why the file stays as it is,
// browsing reads each profile, and a write the operator asks for tells its own failure.
TEST_F(Etats, ProtectedFileOpensFromWhatWasReadWithOneWarning) {
    struct Cas {
        const char* nom;
        QByteArray contenu;
    };
    const Cas cas[] = {
        {"entete.log", ("NB_PROFIL=5\r\n" + bloc(1, face, complet) + bloc(2, face_2, complet)).toLatin1()},
        {"bourrage.log", ("NB_PROFIL=2\r\n" + bloc(1, face, ancien) + bloc(2, face_2, ancien)).toLatin1()},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const QString chemin = ecrire_brut(c.nom, c.contenu);
        std::filesystem::permissions(chemin.toStdString(), std::filesystem::perms(0444));

        ASSERT_TRUE(demarrer(chemin));
        passe();
        EXPECT_TRUE(dlg->etat().fichier.fichier_ouvert());
        EXPECT_EQ(dlg->etat().drapeaux.ecran_courant, ecran::vue_profil);
        EXPECT_EQ(etiquette_profil(), QString::fromUtf8("Profil n°1/2"));
        // The header that announced 5 profiles is told first: it is the only sign of a cut file.
        // The file could not take the repair, and the message does not say it did.
        const bool entete = std::string(c.nom) == "entete.log";
        const qsizetype n = entete ? 2 : 1;
        ASSERT_EQ(dialogues->avertissements.size(), n);
        if (entete) {
            EXPECT_EQ(dialogues->avertissements[0],
                      "Fichier incomplet | L'en-tête du fichier annonçait 5 profils, le fichier en contient 2 : il est "
                      "peut-être coupé. Les profils trouvés sont affichés, mais l'en-tête n'a pas pu être corrigé "
                      "dans le fichier.");
        }
        EXPECT_TRUE(dialogues->avertissements[n - 1].startsWith("Fichier non complété | ")) << dialogues->avertissements[n - 1].toStdString();
        EXPECT_TRUE(dialogues->avertissements[n - 1].contains("protégé en écriture"));

        // Browsing reads profile 2 (its crest is 12 m high), with no second warning.
        dialogues->reponses = {false};
        dlg->OnCommand(commande::profil_suivant);
        EXPECT_EQ(dlg->etat().fichier.collection.profil_courant, 2);
        EXPECT_FLOAT_EQ(dlg->etat().fichier.collection.profil.raie1().points[0].ht, 12.0f);
        EXPECT_EQ(dialogues->avertissements.size(), n);

        // The operator's own save is refused and said so; the file is never rewritten.
        modifier(7.5f);
        dialogues->reponses = {true};
        dlg->OnCommand(commande::profil_precedent);
        ASSERT_EQ(dialogues->avertissements.size(), n + 1);
        EXPECT_TRUE(dialogues->avertissements[n].startsWith("Enregistrement impossible | "));
        EXPECT_EQ(lire(chemin), c.contenu);
        dlg.reset();
    }
}

// A file that is not a profile file, opened while another is open and edited: the edit is offered
// first, then the refusal names the refused file and the open survey stays as it was: its file,
// its profile, its figures and its windows.
TEST_F(Etats, RefusedOpenLeavesTheOpenSurveyAsItWas) {
    for (const bool garder : {true, false}) {
        SCOPED_TRACE(garder);
        const QString chemin = ecrire_fichier("a.log", {bloc(1, face, complet), bloc(2, face_2, complet)});
        const QString refuse = ecrire_brut("x.log", "bonjour\r\n");
        ASSERT_TRUE(demarrer(chemin));
        passe();
        touche(Qt::Key_Right);
        passe();
        ASSERT_EQ(dlg->etat().fichier.collection.profil_courant, 2);
        modifier(7.5f);
        const Etat_fichier& f = dlg->etat().fichier;
        const float min_avant = f.mesures.banquette_min;
        dialogues->a_ouvrir = refuse;
        dialogues->reponses = {garder};
        dlg->OnCommand(commande::ouvrir);

        ASSERT_EQ(dialogues->questions.size(), 1);
        EXPECT_TRUE(dialogues->questions[0].startsWith(QString::fromUtf8("Le profil a été modifié")));
        EXPECT_EQ(lire(chemin).contains("HT=7.5\t"), garder);
        ASSERT_EQ(dialogues->avertissements.size(), 1);
        EXPECT_TRUE(dialogues->avertissements[0].startsWith("Impossible d'ouvrir ce fichier | x.log\n\n"))
            << dialogues->avertissements[0].toStdString();
        EXPECT_EQ(lire(refuse), "bonjour\r\n");

        EXPECT_TRUE(f.fichier_ouvert());
        EXPECT_EQ(f.nom_fichier(), "a");
        EXPECT_EQ(f.collection.profil_courant, 2);
        EXPECT_FALSE(f.collection.profil_modifie);
        EXPECT_EQ(f.collection.profil.raie1().points[1].ht == 7.5f, garder);
        if (garder) {
            EXPECT_EQ(f.mesures.banquette_min, min_avant);
        }
        EXPECT_TRUE(dlg->etat().drapeaux.fenetre_info_affichee);
        EXPECT_EQ(dlg->etat().drapeaux.ecran_courant, ecran::vue_profil);

        // The keys go on with the same survey, and ask nothing more.
        touche(Qt::Key_Right);
        EXPECT_EQ(f.collection.profil_courant, 1);
        EXPECT_EQ(dialogues->questions.size(), 1);
        EXPECT_EQ(dialogues->avertissements.size(), 1);
        dlg.reset();
    }
}

// A refused open with no survey open: the start screen, and nothing of a profile anywhere.
TEST_F(Etats, RefusedOpenWithNothingOpenStaysOnTheStartScreen) {
    demarrer(ecrire_brut("x.log", "bonjour\r\n"));
    ASSERT_TRUE(dlg);
    sur_ecran_depart_sans_vue();
    const Etat_fichier& f = dlg->etat().fichier;
    EXPECT_FALSE(f.fichier_ouvert());
    EXPECT_TRUE(f.nom_fichier().isEmpty());
    EXPECT_EQ(f.mesures.banquette_min, orvaline::Mesures_profil{}.banquette_min);
}

// NB_PROFIL=0, or every profile deleted: the start screen with a message, never "Profil n°1/0";
// the same for F3, F4 and the command bar's "Affichage" there.
TEST_F(Etats, FileOfNoProfilesOpensToTheStartScreen) {
    ASSERT_TRUE(demarrer(ecrire_brut("vide.log", "NB_PROFIL=0\r\n")));
    ASSERT_EQ(dialogues->avertissements.size(), 1);
    EXPECT_EQ(dialogues->avertissements[0],
              QString::fromUtf8("Aucun profil | Le fichier « vide.log » ne contient aucun profil."));
    sur_ecran_depart_sans_vue();

    const QString chemin = ecrire_fichier("un.log", {bloc(1, face, complet)});
    dialogues->a_ouvrir = chemin;
    dlg->OnCommand(commande::ouvrir);
    passe();
    dialogues->reponses = {true};
    dlg->OnCommand(commande::supprimer_profil);
    sur_ecran_depart_sans_vue();

    const int avant = dialogues->avertissements.size();
    touche(Qt::Key_F3);
    touche(Qt::Key_F4);
    dlg->etat().drapeaux.barre_commandes = true;
    tap(530, 50);  // "Affichage"
    ASSERT_EQ(dialogues->avertissements.size(), avant + 3);
    for (int i = avant; i < avant + 3; ++i)
        EXPECT_EQ(dialogues->avertissements[i],
                  QString::fromUtf8("Aucun profil | Le fichier « un.log » ne contient aucun profil."));
    sur_ecran_depart_sans_vue();
}

// F4, then the top view, then Right: the profile view shows the last profile as n/n, and an edit
// made there, answered OK, is written into that profile's block.
// The display settings and the top view read every profile without moving the one shown: the side
// windows stay on it, Escape or the way out returns to it, and an edit made then goes to its block.
TEST_F(Etats, SecondaryScreensLeaveTheProfileShown) {
    const QString chemin =
        ecrire_fichier("t.log", {bloc(1, face, complet), bloc(2, face, sans_forage), bloc(3, face_2, sans_forage)});
    ASSERT_TRUE(demarrer(chemin));
    passe();
    touche(Qt::Key_Right);
    passe();
    ASSERT_EQ(dlg->etat().fichier.collection.profil_courant, 2);
    if (!dlg->etat().drapeaux.fenetre_info_affichee) dlg->OnCommand(commande::informations_profil);
    const auto numero_info = [this] {
        const Profil_info* info = dlg->commandes_dialogues().fenetre_info();
        return info ? info->texte_ligne(0) : QString();
    };
    ASSERT_TRUE(numero_info().endsWith(": 2"));

    touche(Qt::Key_F4);
    ASSERT_EQ(dlg->etat().drapeaux.ecran_courant, ecran::reglages);
    dlg->OnTimer(ecran::reglages);
    EXPECT_EQ(dlg->etat().fichier.collection.profil_courant, 2);
    EXPECT_TRUE(numero_info().endsWith(": 2"));
    touche(Qt::Key_Escape);
    passe();
    EXPECT_EQ(dlg->etat().drapeaux.ecran_courant, ecran::vue_profil);
    EXPECT_EQ(etiquette_profil(), QString::fromUtf8("Profil n°2/3"));

    touche(Qt::Key_F4);
    dlg->OnCommand(commande::profil_suivant);
    ASSERT_EQ(dlg->etat().drapeaux.ecran_courant, ecran::vue_dessus);
    dlg->OnTimer(ecran::vue_dessus);
    EXPECT_EQ(dlg->etat().fichier.collection.profil_courant, 2);
    touche(Qt::Key_Right);
    passe();
    EXPECT_EQ(dlg->etat().drapeaux.ecran_courant, ecran::vue_profil);
    EXPECT_EQ(etiquette_profil(), QString::fromUtf8("Profil n°2/3"));
    EXPECT_TRUE(numero_info().endsWith(": 2"));

    modifier(7.5f);
    dialogues->reponses = {true};
    dlg->OnCommand(commande::profil_suivant);
    EXPECT_TRUE(dialogues->avertissements.isEmpty());
    // The second block holds the new height; the others are as they were.
    const QByteArray contenu = lire(chemin);
    const int deuxieme = contenu.indexOf("NUM_PROFIL=2"), troisieme = contenu.indexOf("NUM_PROFIL=3");
    EXPECT_GT(contenu.indexOf("HT=7.5\t"), deuxieme);
    EXPECT_LT(contenu.indexOf("HT=7.5\t"), troisieme);
    EXPECT_EQ(dlg->etat().fichier.collection.profil_courant, 3);
}

// The file given by a relative name, saved under its own name by another spelling or through a
// symbolic link: a copy beside it with a second extension, which becomes the open file.
TEST_F(Etats, SaveAsOntoTheOpenFileByAnySpelling) {
    const QString ici = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dossier.path()));
    ASSERT_TRUE(QDir().mkdir("sous"));
    const QString absolu = dossier.filePath("o.log");
    const QString lien = dossier.filePath("lien.log");
    for (const QString& destination : {absolu, dossier.path() + "/sous/../o.log", lien}) {
        SCOPED_TRACE(destination.toStdString());
        ecrire_fichier("o.log", {bloc(1, face, complet)});
        QFile::remove(absolu + ".log");
        QFile::remove(lien);
        ASSERT_TRUE(QFile::link("o.log", lien));
        const QByteArray avant = lire(absolu);

        ASSERT_TRUE(demarrer(QString("o.log")));
        EXPECT_EQ(dlg->etat().fichier.chemin_fichier(), absolu);
        dialogues->a_enregistrer = destination;
        dlg->OnCommand(commande::enregistrer);
        EXPECT_TRUE(dialogues->avertissements.isEmpty());
        EXPECT_EQ(dlg->etat().fichier.chemin_fichier(), absolu + ".log");
        EXPECT_EQ(lire(absolu + ".log"), avant);
        EXPECT_EQ(lire(absolu), avant);
        EXPECT_TRUE(QFileInfo(lien).isSymLink());

        // Later changes go to the copy.
        modifier(6.5f);
        dlg->OnCommand(commande::vue_profils);
        EXPECT_TRUE(lire(absolu + ".log").contains("HT=6.5\t"));
        EXPECT_EQ(lire(absolu), avant);
        dlg.reset();
    }
    QDir::setCurrent(ici);
}

// "Config.cfg" that can be neither read nor created (its folder is a file): older drilling blocks
// get 0.50 m of stemming, and the operator is told once.
TEST_F(Etats, ConfigThatCannotBeReadIsToldOnce) {
    const QString pas_un_dossier = ecrire_brut("fichier", "pas un dossier");
    const QString chemin = ecrire_fichier("c.log", {bloc(1, face, ancien), bloc(2, face_2, ancien)});
    auto d = std::make_unique<essai::Dialogues_essai>();
    dialogues = d.get();
    dialogues->a_ouvrir = chemin;
    dlg = std::make_unique<ORVALINEDlg>(std::move(d));
    dlg->etat().fichier.config = orvaline::Config((pas_un_dossier + "/Config.cfg").toStdString());
    ASSERT_TRUE(dlg->demarrer());
    dlg->OnCommand(commande::profil_suivant);

    // The blast's settings beside it cannot be read either: told apart, under their own title.
    const QStringList config = dialogues->avertissements.filter(QRegularExpression("^Fichier de réglages \\| "));
    ASSERT_EQ(config.size(), 1);
    EXPECT_TRUE(config[0].contains("0.50"));
    EXPECT_EQ(dialogues->avertissements.filter(QRegularExpression(QString::fromUtf8("^Réglages du tir \\| "))).size(), 1);
    EXPECT_EQ(lire(chemin).count("BOURRAGE=0.50\r\n"), 2);
}

// Every way out asks the modified prompt first: OK writes, Cancel drops; the program quits either way.
// Enregistrer writes and quits, Ne pas enregistrer quits without writing, Annuler stays in the
// program with the edit, whichever way the operator quits.
TEST_F(Etats, QuittingWithAnUnsavedEditAsksFirst) {
    enum class Sortie { menu, ctrl_q, barre, fermeture };
    for (const Sortie sortie : {Sortie::menu, Sortie::ctrl_q, Sortie::barre, Sortie::fermeture}) {
        for (const int reponse : {0, 1, 2}) {
            SCOPED_TRACE(static_cast<int>(sortie) * 3 + reponse);
            const QString chemin = ecrire_fichier("q.log", {bloc(1, face, complet), bloc(2, face_2, complet)});
            ASSERT_TRUE(demarrer(chemin));
            passe();
            modifier(7.5f);
            dialogues->choix_faits = {reponse};
            int fermee = 0;
            QObject::connect(dlg.get(), &ORVALINEDlg::fermee, [&fermee] { ++fermee; });
            switch (sortie) {
            case Sortie::menu: dlg->OnCommand(commande::quitter); break;
            case Sortie::ctrl_q: touche(Qt::Key_Q, Qt::ControlModifier); break;
            case Sortie::barre:
                dlg->etat().drapeaux.barre_commandes = true;
                tap(50, 50);
                break;
            case Sortie::fermeture:
                QApplication::setQuitOnLastWindowClosed(false);
                dlg->close();
                break;
            }
            ASSERT_EQ(dialogues->choix_poses.size(), 1);
            EXPECT_EQ(dialogues->choix_poses[0],
                      QString::fromUtf8("Le profil a été modifié | Voulez-vous enregistrer les modifications? | "
                                        "Enregistrer / Ne pas enregistrer / Annuler"));
            EXPECT_EQ(lire(chemin).contains("HT=7.5\t"), reponse == 0);
            const bool quitte = reponse != 2;
            if (sortie == Sortie::fermeture) EXPECT_EQ(fermee, quitte ? 1 : 0);
            else EXPECT_EQ(dialogues->code_quitter, quitte ? 1 : -1);
            if (!quitte) {
                EXPECT_TRUE(dlg->etat().fichier.collection.profil_modifie);
                EXPECT_EQ(dlg->etat().fichier.collection.profil.raie1().points[1].ht, 7.5f);
            }
            dlg.reset();
        }
    }
}

}  // namespace
