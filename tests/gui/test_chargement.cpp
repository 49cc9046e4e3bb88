// SPDX-License-Identifier: GPL-3.0-or-later
// The loading of the hole on screen: the window "Chargement du trou" with figures worked by hand,
// the dialog "Réglages du tir" that refuses a bad value by its name, and the settings file read at
// start-up; first on the state and a fake host, then in the main window.
//
// The profiles: a vertical face at HD 20 m from HT 10 m down to 0 m (points at 0, 5 and 10 m
// below the crest), a vertical hole of 89 mm, 11.0 m deep, 2.50 m of stemming.
//   m = 1200 pi 0.089^2 / 4 = 7.465 kg/m; column 8.5 m, Q = 63.46 kg.
//   B_lim = sqrt(m) (20^2 2 / (9.81 300))^(1/2.6) = 2.7323 x 0.6059 = 1.655 m.
//   Profile 1, crest burden 1.0 m: both charged points (5 and 10 m) have a burden of 1.0 m, under
//   B_lim: clearance 2 x 400 / 9.81 x 2.7323^2.6 = 81.55 x 13.646 = 1112.8 m each. One deck from
//   4.5 to 10.5 m (0.5 m each side), 6.0 m long: 2.5 m charged, Q = 18.66 kg. Cratering over
//   2.5 m of stemming: 81.55 x (2.7323 / 2.5)^2.6 = 102.7 m; a vertical hole ejects nothing.
//   Without the deck the hole throws 1113 m (face burst at 5.00 m), with it 103 m (crater).
//   With L = 50 m: B_lim = 2.7323 x (800 / 490.5)^(1/2.6) = 3.298 m.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/Menu_principal.h"
#include "dialogs/Chargement_fenetre.h"
#include "dialogs/Commandes_chargement.h"
#include "dialogs/Reglages_tir_dialogue.h"
#include "etat/Commandes.h"
#include "tests/support/Fenetre_essai.h"
#include "tests/support/Hote_essai.h"
#include "tests/support/Fichier_qt.h"

namespace {

using essai::lire;
using essai::ecrire;

const QString face = "10.0 20.0;5.0 20.0;0.0 20.0";

QString forage(const char* distance, const char* diametre = "89.0") {
    return essai::forage({.trou = 1, .distance = distance, .angle = "0.0", .diametre = diametre});
}

// Profile 1 thin, profile 2 without drilling values, profile 3 with a 3.0 m burden.
QStringList blocs() {
    return {essai::bloc(1, face, forage("1.0")), essai::bloc(2, face), essai::bloc(3, face, forage("3.0"))};
}

// ---------------------------------------------------------------- on the state and a fake host

class Chargement : public ::testing::Test {
protected:
    QTemporaryDir dossier;
    std::unique_ptr<Etat_application> etat = std::make_unique<Etat_application>();
    std::unique_ptr<essai::Hote_essai> hote;
    std::unique_ptr<Commandes_chargement> commandes;

    QString reglages() const { return dossier.filePath("Reglages_tir.cfg"); }

    void SetUp() override {
        const QString chemin = dossier.filePath("c.log");
        ecrire(chemin, essai::fichier(blocs()));
        etat->fichier.config = orvaline::Config(dossier.filePath("Config.cfg").toStdString());
        hote = std::make_unique<essai::Hote_essai>(*etat);
        essai::creer_ressources(*etat);
        commandes = std::make_unique<Commandes_chargement>(*etat, *hote);
        commandes->charger_reglages();
        ASSERT_TRUE(essai::ouvrir(*etat, *hote, chemin));
    }
};

TEST_F(Chargement, WindowShowsTheLoadingWorkedByHand) {
    ASSERT_TRUE(hote->dialogues_essai.avertissements.isEmpty());  // the file was created with the defaults
    EXPECT_EQ(lire(reglages()), "DENSITE = 1.2\nCONSTANTE_K = 20\nFACTEUR_SECURITE = 2\nLIMITE_PROJECTION = 300\n"
                                "MARGE_BOUCHON = 0.5\n");
    Chargement_fenetre f(etat->fichier);
    const QStringList attendu = {
        QString::fromUtf8("Réglages : ρ = 1.2 g/cm³, K = 20, F = 2, L = 300 m, e = 0.5 m"),
        QString::fromUtf8("Charge linéaire m : 7.47 kg/m"),
        "Longueur de colonne : 8.50 m",
        "Charge Q sans bouchons : 63.5 kg",
        "Charge Q avec bouchons : 18.7 kg",
        "Banquette limite B_lim : 1.66 m",
        QString::fromUtf8("Bouchon de 4.50 m à 10.50 m (6.00 m)"),
        QString::fromUtf8("Cratère : 103 m"),
        QString::fromUtf8("Éjection du bourrage : 0 m"),
        QString::fromUtf8("Portée sans bouchons : 1113 m, éclatement du front à 5.00 m"),
        QString::fromUtf8("Portée du trou : 103 m, cratère"),
        "Dans la limite de 300 m",
        "2\t5.00\t1.00\t1113 m\ttrop mince, dans un bouchon",
        "3\t10.00\t1.00\t1113 m\ttrop mince, dans un bouchon",
    };
    EXPECT_EQ(f.texte(), attendu.join('\n'));

    // Another profile: nothing of the one before stays.
    ASSERT_TRUE(etat->fichier.aller_a(2).ok());
    f.rafraichir();
    EXPECT_EQ(f.texte(), QString::fromUtf8("Réglages : ρ = 1.2 g/cm³, K = 20, F = 2, L = 300 m, e = 0.5 m\nAucun forage"));
    EXPECT_EQ(f.tableau()->rowCount(), 0);

    // Profile 3: burden 3.0 m, above B_lim: no deck, 81.55 x (2.7323 / 3)^2.6 = 64 m a point.
    ASSERT_TRUE(etat->fichier.aller_a(3).ok());
    f.rafraichir();
    EXPECT_TRUE(f.texte().contains("Bouchons : aucun\n")) << f.texte().toStdString();
    EXPECT_TRUE(f.texte().contains(QString::fromUtf8("Portée du trou : 103 m, cratère\nDans la limite de 300 m")));
    EXPECT_FALSE(f.texte().contains(QString::fromUtf8("Portée sans bouchons")));
    EXPECT_TRUE(f.texte().endsWith("3\t10.00\t3.00\t64 m\t")) << f.texte().toStdString();

    // No file open: no figure at all.
    etat->fichier.fermer();
    f.rafraichir();
    EXPECT_FALSE(f.texte().contains("kg"));
    EXPECT_EQ(f.tableau()->rowCount(), 0);
}

// Settings files refused at start-up are told once by what they name, and nothing is computed
// from them nor from defaults put in their place: the window says why and shows no figure.
TEST_F(Chargement, RefusedSettingsAreToldAndShowNoFigure) {
    struct Cas {
        QByteArray contenu;
        const char* nomme;
    };
    const Cas cas[] = {
        {"DENSITE = 0\n", "DENSITE (ligne 1)"},
        {"DENSITE = 1.2\nCONSTANTE_K = abc\n", "CONSTANTE_K (ligne 2)"},
        {"LIMITE_PROJECTION = -5\n", "LIMITE_PROJECTION (ligne 1)"},
        {"MARGE_BOUCHON = -0.1\n", "MARGE_BOUCHON (ligne 1)"},
        {"DENSITE 1.2\n", "la ligne 1"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nomme);
        ecrire(reglages(), c.contenu);
        hote->dialogues_essai.avertissements.clear();
        commandes->charger_reglages();
        ASSERT_EQ(hote->dialogues_essai.avertissements.size(), 1);
        EXPECT_TRUE(hote->dialogues_essai.avertissements[0].startsWith(QString::fromUtf8("Réglages du tir | ")));
        EXPECT_TRUE(hote->dialogues_essai.avertissements[0].contains(c.nomme));
        EXPECT_EQ(lire(reglages()), c.contenu);  // never replaced
        EXPECT_FALSE(etat->fichier.chargement.avec_forage);

        Chargement_fenetre f(etat->fichier);
        EXPECT_TRUE(f.texte().contains(c.nomme)) << f.texte().toStdString();
        EXPECT_FALSE(f.texte().contains("kg")) << f.texte().toStdString();
        EXPECT_FALSE(f.texte().contains(QString::fromUtf8("ρ =")));
        EXPECT_EQ(f.tableau()->rowCount(), 0);
    }
}

TEST_F(Chargement, SettingsDialogRefusesABadValueByNameThenWritesGoodOnes) {
    const QByteArray avant = lire(reglages());
    const auto valeurs_refusees = [&](int champ, const QString& texte, const char* cle) {
        SCOPED_TRACE(cle);
        hote->dialogues_essai.avertissements.clear();
        hote->notifications.clear();
        int resultat = -1;
        commandes->reglages_tir([&](Reglages_tir_dialogue& d) {
            d.show();
            d.champ(champ)->setText(texte);
            d.bouton_ok()->click();
            resultat = d.result();
            EXPECT_TRUE(d.isVisible());  // stays open on the value refused
            EXPECT_EQ(d.focusWidget(), d.champ(champ));
            return resultat;
        });
        EXPECT_NE(resultat, QDialog::Accepted);
        ASSERT_EQ(hote->dialogues_essai.avertissements.size(), 1);
        EXPECT_TRUE(hote->dialogues_essai.avertissements[0].contains(cle));
        EXPECT_EQ(lire(reglages()), avant);
        EXPECT_TRUE(hote->notifications.empty());
        EXPECT_DOUBLE_EQ(etat->fichier.reglages_tir.limite, 300.0);
    };
    valeurs_refusees(0, "0", "DENSITE");
    valeurs_refusees(1, "abc", "CONSTANTE_K");
    valeurs_refusees(2, "-1", "FACTEUR_SECURITE");
    valeurs_refusees(3, "300 m", "LIMITE_PROJECTION");
    valeurs_refusees(4, "-0.5", "MARGE_BOUCHON");

    // Cancel changes nothing, whatever was typed.
    commandes->reglages_tir([](Reglages_tir_dialogue& d) {
        d.champ(3)->setText("50");
        d.bouton_annuler()->click();
        return d.result();
    });
    EXPECT_EQ(lire(reglages()), avant);

    // Good values, one with a decimal comma and one field left empty (it keeps its value): written,
    // told once, and the loading follows.
    commandes->reglages_tir([](Reglages_tir_dialogue& d) {
        EXPECT_FALSE(d.refus()->isVisibleTo(&d));
        EXPECT_EQ(d.champ(0)->text(), "1.2");
        d.champ(0)->setText("1,25");
        d.champ(2)->clear();
        d.champ(3)->setText("50");
        d.bouton_ok()->click();
        return d.result();
    });
    EXPECT_EQ(lire(reglages()), "DENSITE = 1.25\nCONSTANTE_K = 20\nFACTEUR_SECURITE = 2\nLIMITE_PROJECTION = 50\n"
                                "MARGE_BOUCHON = 0.5\n");
    EXPECT_EQ(hote->notifications, std::vector<unsigned>{orvaline::changement::reglages});
    // m = 1250 pi 0.089^2 / 4 = 7.776 kg/m; B_lim = 2.7886 x 1.2070 = 3.366 m; crater 103 m > 50 m.
    Chargement_fenetre f(etat->fichier);
    EXPECT_TRUE(f.texte().contains(QString::fromUtf8("Charge linéaire m : 7.78 kg/m")));
    EXPECT_TRUE(f.texte().contains("Banquette limite B_lim : 3.37 m"));
    EXPECT_TRUE(f.texte().contains(QString::fromUtf8("Au-delà de la limite de 50 m"))) << f.texte().toStdString();
}

// A settings file that cannot be written (its folder is a file): the dialog says so, and the
// settings held stay as they were.
TEST_F(Chargement, SettingsThatCannotBeWrittenChangeNothing) {
    const QString pas_un_dossier = dossier.filePath("fichier");
    ecrire(pas_un_dossier, "pas un dossier");
    etat->fichier.config = orvaline::Config((pas_un_dossier + "/Config.cfg").toStdString());
    hote->dialogues_essai.avertissements.clear();
    commandes->charger_reglages();
    ASSERT_EQ(hote->dialogues_essai.avertissements.size(), 1);
    EXPECT_FALSE(etat->fichier.reglages_utilisables());
    EXPECT_FALSE(etat->fichier.chargement.avec_forage);

    int resultat = -1;
    commandes->reglages_tir([&](Reglages_tir_dialogue& d) {
        EXPECT_TRUE(d.refus()->isVisibleTo(&d));
        d.champ(3)->setText("50");
        d.bouton_ok()->click();
        return resultat = d.result();
    });
    EXPECT_NE(resultat, QDialog::Accepted);
    ASSERT_EQ(hote->dialogues_essai.avertissements.size(), 2);
    EXPECT_TRUE(hote->dialogues_essai.avertissements[1].startsWith("Enregistrement impossible | "));
    EXPECT_DOUBLE_EQ(etat->fichier.reglages_tir.limite, 300.0);
    EXPECT_FALSE(etat->fichier.reglages_utilisables());
}

// ---------------------------------------------------------------- in the main window

class Chargement_fenetre_principale : public essai::Fenetre_essai {
protected:
    void touche(int cle) {
        QKeyEvent appui(QEvent::KeyPress, cle, Qt::NoModifier), relache(QEvent::KeyRelease, cle, Qt::NoModifier);
        QCoreApplication::sendEvent(dlg.get(), &appui);
        QCoreApplication::sendEvent(dlg.get(), &relache);
        QCoreApplication::processEvents();
    }
    Chargement_fenetre* fenetre() { return dlg->commandes_chargement().fenetre(); }
    bool coche() { return dlg->menu().coche(commande::fenetre_chargement); }

    // The window started with its settings in the test's folder.
    bool demarrer_ici(const QString& chemin) {
        auto d = std::make_unique<essai::Dialogues_essai>();
        dialogues = d.get();
        dialogues->a_ouvrir = chemin;
        dlg = std::make_unique<ORVALINEDlg>(std::move(d));
        dlg->etat().fichier.config = orvaline::Config(dossier.filePath("Config.cfg").toStdString());
        const bool ok = dlg->demarrer();
        dlg->show();
        QCoreApplication::processEvents();
        passe();  // the profile view drawn: the arrows step through the profiles
        return ok;
    }
};

TEST_F(Chargement_fenetre_principale, F11ShowsTheWindowThatFollowsEveryChange) {
    ASSERT_TRUE(demarrer_ici(ecrire_fichier("c.log", blocs())));
    EXPECT_TRUE(dialogues->avertissements.isEmpty());
    EXPECT_FALSE(coche());
    touche(Qt::Key_F11);
    ASSERT_NE(fenetre(), nullptr);
    EXPECT_TRUE(fenetre()->isVisible());
    EXPECT_TRUE(coche());
    EXPECT_EQ(fenetre()->windowTitle(), "Chargement du trou");
    EXPECT_TRUE(fenetre()->texte().contains(QString::fromUtf8("Portée sans bouchons : 1113 m")));

    dlg->OnCommand(commande::profil_suivant);
    EXPECT_TRUE(fenetre()->texte().endsWith("Aucun forage")) << fenetre()->texte().toStdString();
    dlg->OnCommand(commande::profil_suivant);
    EXPECT_TRUE(fenetre()->texte().endsWith("3\t10.00\t3.00\t64 m\t"));

    // A drilling edit: 115 mm gives m = 1200 pi 0.115^2 / 4 = 12.46 kg/m.
    dlg->etat().fichier.modifier_forage(
        [](orvaline::Etat_collection& c, orvaline::Mesures_profil&) { c.profil.forage.diametre = 115.0f; });
    EXPECT_TRUE(fenetre()->texte().contains(QString::fromUtf8("Charge linéaire m : 12.46 kg/m")))
        << fenetre()->texte().toStdString();

    // Settings given through the menu's dialog reach the open window at once.
    dlg->commandes_chargement().reglages_tir([](Reglages_tir_dialogue& d) {
        d.champ(3)->setText("50");
        d.bouton_ok()->click();
        return d.result();
    });
    EXPECT_TRUE(fenetre()->texte().contains("L = 50 m"));

    // Escape closes it and unchecks the item; F11 opens it again, F11 closes it.
    QKeyEvent echap(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(fenetre(), &echap);
    EXPECT_FALSE(fenetre()->isVisible());
    EXPECT_FALSE(coche());
    touche(Qt::Key_F11);
    EXPECT_TRUE(fenetre()->isVisible());
    EXPECT_TRUE(coche());
    touche(Qt::Key_F11);
    EXPECT_FALSE(fenetre()->isVisible());
    EXPECT_FALSE(coche());
}

TEST_F(Chargement_fenetre_principale, ARefusedSettingsFileIsToldOnceAtStartUp) {
    const QByteArray refuse = "DENSITE = 1.2\nCONSTANTE_K = abc\n";
    ecrire(dossier.filePath("Reglages_tir.cfg"), refuse);
    ASSERT_TRUE(demarrer_ici(ecrire_fichier("c.log", blocs())));
    ASSERT_EQ(dialogues->avertissements.size(), 1);
    EXPECT_TRUE(dialogues->avertissements[0].contains("CONSTANTE_K (ligne 2)"));
    dlg->OnCommand(commande::profil_suivant);
    EXPECT_EQ(dlg->etat().fichier.collection.profil_courant, 2);
    dlg->OnCommand(commande::profil_precedent);
    EXPECT_EQ(dialogues->avertissements.size(), 1);
    EXPECT_EQ(lire(dossier.filePath("Reglages_tir.cfg")), refuse);

    dlg->OnCommand(commande::fenetre_chargement);
    ASSERT_NE(fenetre(), nullptr);
    EXPECT_TRUE(fenetre()->texte().contains("CONSTANTE_K"));
    EXPECT_FALSE(fenetre()->texte().contains("kg"));

    // The dialog opens with the values held and says why; OK writes them and the loading comes back.
    dlg->commandes_chargement().reglages_tir([](Reglages_tir_dialogue& d) {
        EXPECT_TRUE(d.refus()->text().contains("CONSTANTE_K"));
        EXPECT_EQ(d.champ(1)->text(), "20");
        d.bouton_ok()->click();
        return d.result();
    });
    EXPECT_TRUE(lire(dossier.filePath("Reglages_tir.cfg")).contains("CONSTANTE_K = 20\n"));
    EXPECT_TRUE(fenetre()->texte().contains(QString::fromUtf8("Charge linéaire m : 7.47 kg/m")));
}

}  // namespace
