// SPDX-License-Identifier: GPL-3.0-or-later
// The operator's dialogs driven with the state and a fake host: the information window's hold
// buttons and selections, the drilling values typed on the keypad with their links and the batch
// over every profile, the default stemming height in "Config.cfg"; then the three commands wired
// into the main window.
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "tests/support/Texte_profil_qt.h"
#include "dialogs/Bourage_defaut.h"
#include "dialogs/CLASSML1.h"
#include "etat/Commandes.h"
#include "dialogs/Commandes_dialogues.h"
#include "tests/support/Fenetre_essai.h"
#include "tests/support/Hote_essai.h"
#include "tests/support/Fichier_qt.h"
#include "app/Menu_principal.h"
#include "dialogs/Profil_info.h"

using orvaline::Champ;
using orvaline::Ligne_reglable;

namespace {

using essai::lire;

QString forage(int trou, const char* diametre, const char* profondeur) {
    return essai::forage({.trou = trou, .angle = "10.0", .diametre = diametre, .profondeur = profondeur,
                          .banquette = "3.2", .pourcentage = "15"});
}

// Profile 1: hole 1 under a 10 m face; profile 2 without drilling values; profile 3: hole 2
// under a 12 m face.
QStringList blocs_essai() {
    return {essai::bloc(1, "10.0 5.0;6.0 6.0;0.0 7.0", forage(1, "89.0", "11.0")),
            essai::bloc(2, "9.0 4.0;0.0 6.0"),
            essai::bloc(3, "12.0 5.0;0.0 8.0", forage(2, "102.0", "13.0"))};
}
QByteArray contenu_essai() { return ("NB_PROFIL=3\r\n" + blocs_essai().join(QString())).toLatin1(); }

struct Minuterie_essai : orvaline::Minuterie {
    std::vector<int> armements;
    void armer(int ms) override { armements.push_back(ms); }
    void arreter() override {}
};

class Dialogues_operateur : public ::testing::Test {
protected:
    QTemporaryDir dossier;
    QString chemin;
    std::unique_ptr<Etat_application> etat = std::make_unique<Etat_application>();
    std::unique_ptr<essai::Hote_essai> hote;
    std::unique_ptr<Commandes_dialogues> commandes;

    void SetUp() override {
        chemin = dossier.filePath("d.log");
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenu_essai());
        f.close();
        etat->fichier.config = orvaline::Config(dossier.filePath("Config.cfg").toStdString());
        hote = std::make_unique<essai::Hote_essai>(*etat);
        essai::creer_ressources(*etat);
        ASSERT_TRUE(essai::ouvrir(*etat, *hote, chemin));
        hote->OnTimer(3);  // the view's pass: H is the first point's height
        commandes = std::make_unique<Commandes_dialogues>(*etat, *hote);
    }
    orvaline::Valeurs_forage& forage_courant() { return etat->fichier.collection.profil.forage; }
};

// ---------------------------------------------------------------- information window

class Info : public Dialogues_operateur {
protected:
    Minuterie_essai minuterie;
    std::unique_ptr<Profil_info> info;
    void SetUp() override {
        Dialogues_operateur::SetUp();
        info = std::make_unique<Profil_info>(*etat, *hote, &minuterie);
        info->initialiser();
        info->show();
    }
    void appuyer(Ligne_reglable l, bool plus) { QTest::mousePress(info->bouton(l, plus), Qt::LeftButton); }
    void relacher(Ligne_reglable l, bool plus) { QTest::mouseRelease(info->bouton(l, plus), Qt::LeftButton); }
};

TEST_F(Info, LinesShowTheCurrentProfile) {
    EXPECT_EQ(info->windowTitle(), "Informations profil");
    EXPECT_EQ(info->texte_ligne(0), "Numéro du profil \t\t: 1");
    EXPECT_EQ(info->texte_ligne(5), "Nombre de points mesurés \t: 3");  // three points
    EXPECT_EQ(info->texte_ligne(6), "Hauteur du front \t\t: 10.00m");
    EXPECT_EQ(info->texte_ligne(8), "Profondeur du trou \t\t: 11.00m");
    EXPECT_EQ(info->texte_ligne(9), "Surprofondeur \t\t\t: 0.8m");  // cos 10° * 11 - 10 = 0.83
    EXPECT_EQ(info->texte_ligne(11), "Banquette théorique +-15% \t: 3.20m");
    EXPECT_EQ(info->texte_ligne(12), "Angle de forage \t\t: 10.00°");
    EXPECT_EQ(info->texte_ligne(14), "Hauteur de bourrage \t\t: 2.50m");
    // Beside the main window: 20 pixels right of the client area (or further left, where the
    // screen ends there), 6 below its top.
    EXPECT_EQ(info->y(), 6);
    EXPECT_LE(info->x(), 800 + 20);
}

TEST_F(Info, HoldStepsAtOnceThenEvery100msAndReleaseSelects) {
    forage_courant().angle = 45.0f;
    appuyer(Ligne_reglable::angle, true);
    EXPECT_FLOAT_EQ(forage_courant().angle, 46.0f);  // the press acts at once
    EXPECT_EQ(minuterie.armements, std::vector<int>{500});
    EXPECT_TRUE(etat->fichier.collection.profil_modifie);
    EXPECT_EQ(info->texte_ligne(12), "Angle de forage \t\t: 46.00°");
    info->echeance();
    info->echeance();
    EXPECT_FLOAT_EQ(forage_courant().angle, 48.0f);
    EXPECT_EQ(minuterie.armements, (std::vector<int>{500, 100, 100}));
    EXPECT_FALSE(etat->drapeaux.selection.angle);
    relacher(Ligne_reglable::angle, true);
    EXPECT_FALSE(info->repetition().actif());
    EXPECT_TRUE(etat->drapeaux.selection.angle);
    EXPECT_TRUE(info->case_selection(Ligne_reglable::angle)->isChecked());
    EXPECT_TRUE(etat->drapeaux.demande_rafraichir);
    EXPECT_FLOAT_EQ(etat->fichier.collection.valeurs_trou(1).angle, 48.0f);
    // The depth keeps the subdrilling under the 10 m face: (0.8329 + 10) / cos 48° = 16.19, held
    // to the 0.1 m the file keeps
    EXPECT_FLOAT_EQ(etat->fichier.collection.valeurs_trou(1).profondeur, 16.2f);
}

TEST_F(Info, LimitsAndTheStemmingTruncation) {
    forage_courant().angle = 49.5f;
    appuyer(Ligne_reglable::angle, true);
    relacher(Ligne_reglable::angle, true);
    EXPECT_FLOAT_EQ(forage_courant().angle, 50.0f);
    forage_courant().banquette = 0.05f;
    appuyer(Ligne_reglable::banquette, false);
    relacher(Ligne_reglable::banquette, false);
    EXPECT_FLOAT_EQ(forage_courant().banquette, 0.0f);
    forage_courant().profondeur = 10.0f;
    forage_courant().bourrage = 9.97f;
    appuyer(Ligne_reglable::bourrage, true);
    relacher(Ligne_reglable::bourrage, true);
    EXPECT_FLOAT_EQ(forage_courant().bourrage, 10.0f);
    forage_courant().bourrage = 1.26f;
    appuyer(Ligne_reglable::bourrage, true);
    relacher(Ligne_reglable::bourrage, true);
    EXPECT_FLOAT_EQ(forage_courant().bourrage, 1.3f);
    EXPECT_EQ(info->texte_ligne(14), "Hauteur de bourrage \t\t: 1.30m");
}

TEST_F(Info, CheckBoxesApplyButtonCloseAndNewStart) {
    QCheckBox* c = info->case_selection(Ligne_reglable::distance);
    QTest::mouseClick(c, Qt::LeftButton);
    EXPECT_TRUE(etat->drapeaux.selection.distance);
    QTest::mouseClick(c, Qt::LeftButton);
    EXPECT_FALSE(etat->drapeaux.selection.distance);
    QTest::mouseClick(info->case_selection(Ligne_reglable::surprofondeur), Qt::LeftButton);
    EXPECT_TRUE(etat->drapeaux.selection.profondeur);

    int demandes = 0;
    QObject::connect(info.get(), &Profil_info::appliquer_a_tous, [&] { ++demandes; });
    QTest::mouseClick(info->bouton_appliquer(), Qt::LeftButton);
    EXPECT_EQ(demandes, 1);

    // A new start (after a read) clears the selections and the boxes.
    info->initialiser();
    EXPECT_FALSE(etat->drapeaux.selection.profondeur);
    EXPECT_FALSE(info->case_selection(Ligne_reglable::surprofondeur)->isChecked());

    bool fermee = false;
    QObject::connect(info.get(), &Profil_info::fermee_par_operateur, [&] { fermee = true; });
    info->close();
    EXPECT_TRUE(fermee);
    EXPECT_FALSE(info->isVisible());
}

TEST_F(Info, ProfileWithoutDrillingValuesLeavesTheOtherHole) {
    etat->fichier.collection.profil_courant = 2;
    ASSERT_TRUE(lire_profil_courant(*etat, *hote));
    info->initialiser();
    const orvaline::Entree_trou avant = etat->fichier.collection.valeurs_trou(1);
    appuyer(Ligne_reglable::bourrage, true);
    relacher(Ligne_reglable::bourrage, true);
    EXPECT_EQ(etat->fichier.collection.valeurs_trou(1).bourrage, avant.bourrage);
}

// ---------------------------------------------------------------- drilling values

class Forage : public Dialogues_operateur {
protected:
    // Runs the command; the dialog is driven by `saisir`, then closed with OK or Cancel.
    void executer(const std::function<void(CLASSML1&)>& saisir, bool ok) {
        commandes->reglage_forage([&](CLASSML1& d) {
            d.show();
            d.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
            saisir(d);
            QTest::mouseClick(ok ? d.bouton_ok() : d.bouton_annuler(), Qt::LeftButton);
            return d.result();
        });
    }
    static void taper(CLASSML1& d, Champ c, const QString& touches) {
        QTest::mouseClick(d.champ(c), Qt::LeftButton);
        for (QChar t : touches) QTest::mouseClick(d.touche(t == ',' ? '.' : t.toLatin1()), Qt::LeftButton);
    }
    static void tics(CLASSML1& d, int n) {
        for (int i = 0; i < n; ++i) d.OnTimer1();
    }
};

TEST_F(Forage, AngleOnTheKeypadThenTheDepthFollows) {
    hote->dialogues_essai.reponses = {false};  // not for all profiles
    executer(
        [](CLASSML1& d) {
            EXPECT_EQ(d.minuterie().interval(), 400);
            EXPECT_EQ(d.champ(Champ::angle)->text(), "10.0°");
            taper(d, Champ::angle, "45");
            EXPECT_EQ(d.champ(Champ::angle)->text(), "45");
            tics(d, 11);  // 4.4 s
            // (subdrilling 0 + face 10 m) / cos 45° = 14.14 m, held to 0.1 m
            EXPECT_EQ(d.champ(Champ::profondeur)->text(), "14.1m");
        },
        true);
    EXPECT_FLOAT_EQ(forage_courant().angle, 45.0f);
    // Stored as the file keeps it, to 0.1 m.
    EXPECT_FLOAT_EQ(forage_courant().profondeur, 14.1f);
    EXPECT_FLOAT_EQ(etat->fichier.collection.valeurs_trou(1).profondeur, 14.1f);
    EXPECT_TRUE(etat->drapeaux.selection.angle);
    EXPECT_TRUE(etat->drapeaux.selection.profondeur);
    EXPECT_EQ(hote->dialogues_essai.textes_questions,
              QStringList{"Appliquer ces paramètres à tous les profils?"});
    EXPECT_EQ(lire(chemin), contenu_essai());  // no batch: the file waits for the modified prompt
}

// OK right after typing, before the dialog's next tick: the links are the same as after a pause.
TEST_F(Forage, AValueTypedJustBeforeOkKeepsItsLinks) {
    hote->dialogues_essai.reponses = {false};  // not for all profiles
    executer([](CLASSML1& d) { taper(d, Champ::angle, "45"); }, true);
    EXPECT_FLOAT_EQ(forage_courant().angle, 45.0f);
    // (subdrilling 0 + face 10 m) / cos 45° = 14.14 m, held as the file keeps it: 14.1 m
    EXPECT_FLOAT_EQ(forage_courant().profondeur, 14.1f);
    EXPECT_TRUE(etat->drapeaux.selection.angle);
    EXPECT_TRUE(etat->drapeaux.selection.profondeur);

    hote->dialogues_essai.reponses = {false};
    executer([](CLASSML1& d) { taper(d, Champ::bourrage, "1,8"); }, true);
    EXPECT_FLOAT_EQ(forage_courant().bourrage, 1.8f);
    EXPECT_TRUE(etat->drapeaux.selection.bourrage);
}

TEST_F(Forage, HoleNumberClearKeyboardAndCheckBox) {
    executer(
        [](CLASSML1& d) {
            taper(d, Champ::num_trou, "2");
            EXPECT_EQ(d.champ(Champ::profondeur)->text(), "13.0m");  // hole 2 loaded
            // "26": a hole without values keeps those on screen; the 0 of "260" is refused.
            taper(d, Champ::num_trou, "60");
            EXPECT_EQ(d.champ(Champ::num_trou)->text(), "26");
            EXPECT_EQ(d.champ(Champ::profondeur)->text(), "13.0m");
            EXPECT_EQ(d.saisie().valeurs().num_trou, 26);
            taper(d, Champ::tolerance, "");
            QTest::mouseClick(d.touche('C'), Qt::LeftButton);
            EXPECT_EQ(d.saisie().valeurs().pourcentage, 10);
            // The digit keys of the keyboard type as the keypad does; letters are refused.
            QTest::mouseClick(d.champ(Champ::banquette), Qt::LeftButton);
            QTest::keyClicks(d.champ(Champ::banquette), "3x,5");
            EXPECT_EQ(d.champ(Champ::banquette)->text(), "3.5");
            QTest::mouseClick(d.case_forage(), Qt::LeftButton);
            EXPECT_FALSE(d.champ(Champ::distance)->isEnabled());
            QTest::mouseClick(d.touche('7'), Qt::LeftButton);
            EXPECT_EQ(d.champ(Champ::banquette)->text(), "3.5");  // the keypad does nothing
        },
        true);
    EXPECT_FALSE(etat->fichier.collection.profil.avec_forage);
    EXPECT_EQ(etat->fichier.collection.trou_du_profil[1], 0);
    // OK to all profiles: profile 1 is written as confirmed (no drilling values) before the
    // batch reads it back; hole 2 keeps its diameter.
    const QByteArray fichier = lire(chemin);
    EXPECT_TRUE(fichier.startsWith(("NB_PROFIL=3\r\n" + essai::bloc(1, "10.0 5.0;6.0 6.0;0.0 7.0")).toLatin1()));
    EXPECT_FALSE(fichier.contains("DIAMETRE=100.0"));
    EXPECT_TRUE(fichier.contains("DIAMETRE=102.0"));
}

TEST_F(Forage, CancelLeavesStateAndFileUnchanged) {
    const orvaline::Etat_collection avant = etat->fichier.collection;
    const Drapeaux_ecran drapeaux = etat->drapeaux;
    executer(
        [](CLASSML1& d) {
            taper(d, Champ::profondeur, "15");
            taper(d, Champ::bourrage, "1,8");
            QTest::mouseClick(d.case_forage(), Qt::LeftButton);
            tics(d, 2);
        },
        false);
    const orvaline::Etat_collection& c = etat->fichier.collection;
    EXPECT_EQ(c.profil.forage.profondeur, avant.profil.forage.profondeur);
    EXPECT_EQ(c.profil.forage.bourrage, avant.profil.forage.bourrage);
    EXPECT_EQ(c.profil.avec_forage, avant.profil.avec_forage);
    EXPECT_EQ(c.valeurs_trou(1).profondeur, avant.valeurs_trou(1).profondeur);
    EXPECT_EQ(c.trou_du_profil, avant.trou_du_profil);
    EXPECT_EQ(c.profil_modifie, avant.profil_modifie);
    EXPECT_EQ(etat->drapeaux.selection.bourrage, drapeaux.selection.bourrage);
    EXPECT_TRUE(hote->dialogues_essai.questions.isEmpty());
    EXPECT_EQ(lire(chemin), contenu_essai());
    EXPECT_FALSE(commandes->dialogue_forage_ouvert());
}

TEST_F(Forage, AFieldTappedAndLeftWithoutTypingKeepsItsValue) {
    for (const Champ champ : {Champ::distance, Champ::banquette, Champ::tolerance, Champ::profondeur, Champ::angle,
                              Champ::bourrage}) {
        SCOPED_TRACE(static_cast<int>(champ));
        executer(
            [&](CLASSML1& d) {
                const QString avant = d.champ(champ)->text();
                QTest::mouseClick(d.champ(champ), Qt::LeftButton);
                EXPECT_EQ(d.champ(champ)->text(), "");
                // Another field tapped, then OK: both left empty.
                QTest::mouseClick(d.champ(champ == Champ::distance ? Champ::banquette : Champ::distance),
                                  Qt::LeftButton);
                EXPECT_EQ(d.champ(champ)->text(), avant);
            },
            true);
        const orvaline::Valeurs_forage& f = forage_courant();
        EXPECT_FLOAT_EQ(f.distance, 3.0f);
        EXPECT_FLOAT_EQ(f.banquette, 3.2f);
        EXPECT_EQ(f.pourcentage, 15);
        EXPECT_FLOAT_EQ(f.profondeur, 11.0f);
        EXPECT_FLOAT_EQ(f.angle, 10.0f);
        EXPECT_FLOAT_EQ(f.bourrage, 2.5f);
        EXPECT_TRUE(hote->dialogues_essai.questions.isEmpty());  // nothing changed, nothing to apply
    }
}

// The survey rewritten once in the program's own number format, then opened again: a later
// rewrite changes only the lines whose values changed.
void normaliser(const QString& chemin) {
    orvaline::Fichier_profils f;
    orvaline::Etat_collection c;
    orvaline::Config config(QFileInfo(chemin).dir().filePath("Config.cfg").toStdString());
    ASSERT_TRUE(f.ouvrir(chemin.toStdString()).ok());
    ASSERT_TRUE(f.lire_tous(c, config).ok());
    for (c.profil_courant = 1; c.profil_courant <= c.nb_profil; ++c.profil_courant) {
        ASSERT_TRUE(f.lire_profil(c, config).ok());
        ASSERT_TRUE(f.ecrire_profil(c).ok());
    }
}

// The lines of after that differ from those of before, which has as many lines.
QList<QByteArray> lignes_changees(const QByteArray& avant, const QByteArray& apres) {
    const QList<QByteArray> a = avant.split('\n'), b = apres.split('\n');
    EXPECT_EQ(a.size(), b.size());
    QList<QByteArray> changees;
    for (qsizetype i = 0; i < std::min(a.size(), b.size()); ++i)
        if (a[i] != b[i]) changees << b[i].trimmed();
    return changees;
}

TEST_F(Forage, BatchChangesOnlyTheValuesSelected) {
    // Holes 1 (diameter 89) and 2 (diameter 102); profile 2 has no drilling values.
    normaliser(chemin);
    ASSERT_TRUE(essai::ouvrir(*etat, *hote, chemin));
    hote->OnTimer(3);
    const QByteArray avant = lire(chemin);
    ASSERT_TRUE(avant.contains("DIAMETRE=89.0") && avant.contains("DIAMETRE=102.0"));

    // Stemming typed with the decimal comma, OK, and OK to "Appliquer ces paramètres à tout les
    // profils?": the two stemming lines change, nothing else (no diameter, no depth).
    executer(
        [](CLASSML1& d) {
            taper(d, Champ::bourrage, "1,8");
            tics(d, 1);
        },
        true);
    EXPECT_EQ(lignes_changees(avant, lire(chemin)), (QList<QByteArray>{"BOURRAGE=1.80", "BOURRAGE=1.80"}));
    EXPECT_EQ(etat->fichier.collection.profil_courant, 1);
    EXPECT_EQ(hote->ticks.back(), 3);

    // "Affecter des valeurs de forage" unticked, OK to both: profile 1 loses its drilling values
    // (its block says so), and no other hole is given anything.
    const QByteArray avant2 = lire(chemin);
    executer([](CLASSML1& d) { QTest::mouseClick(d.case_forage(), Qt::LeftButton); }, true);
    const QByteArray apres2 = lire(chemin);
    const qsizetype fin_bloc1 = avant2.indexOf("FIN_PROFIL");
    EXPECT_EQ(apres2.mid(apres2.indexOf("FIN_PROFIL")), avant2.mid(fin_bloc1));
    EXPECT_TRUE(apres2.left(apres2.indexOf("FIN_PROFIL")).contains("VALEUR_FORAGE=0"));
}

// A hole number outside 1 to 49 is refused as it is typed, and the operator is told.
TEST_F(Forage, HoleNumberOutsideOneToFortyNineIsRefusedWithAMessage) {
    struct Cas {
        const char* tape;
        bool clavier;       // typed on the keyboard rather than the keypad
        QString champ;      // what the field then shows
        int trou;           // the hole held
        int messages;
    };
    const Cas cas[] = {{"0", false, "", 1, 1}, {"999", false, "9", 9, 2}, {"-1", true, "1", 1, 1}, {"49", false, "49", 49, 0}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.tape);
        hote->dialogues_essai.avertissements.clear();
        executer(
            [&](CLASSML1& d) {
                if (c.clavier) {
                    QTest::mouseClick(d.champ(Champ::num_trou), Qt::LeftButton);
                    QTest::keyClicks(d.champ(Champ::num_trou), QString::fromLatin1(c.tape));
                } else {
                    taper(d, Champ::num_trou, QString::fromLatin1(c.tape));
                }
                EXPECT_EQ(d.champ(Champ::num_trou)->text(), c.champ);
                EXPECT_EQ(d.saisie().valeurs().num_trou, c.trou);
            },
            false);
        const QStringList attendus(c.messages, "Réglage du Forage | Le numéro de trou doit être compris entre 1 et 49.");
        EXPECT_EQ(hote->dialogues_essai.avertissements, attendus);
    }
}

// OK that would write the profile without drilling values (VALEUR_FORAGE=0) asks first; Cancel
// goes back to the dialog with what was typed.
TEST_F(Forage, RemovingTheDrillingValuesAsksFirst) {
    struct Cas {
        const char* nom;
        std::function<void(CLASSML1&)> retirer;
    };
    const Cas cas[] = {
        {"box unticked", [](CLASSML1& d) { QTest::mouseClick(d.case_forage(), Qt::LeftButton); }},
        {"no burden at the crest", [](CLASSML1& d) {
             taper(d, Champ::distance, "");
             QTest::mouseClick(d.touche('C'), Qt::LeftButton);
         }},
    };
    const QString question = "Réglage du Forage | Supprimer les valeurs de forage de ce profil?";
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        ASSERT_TRUE(essai::ouvrir(*etat, *hote, chemin));
        hote->OnTimer(3);
        ASSERT_TRUE(etat->fichier.collection.profil.avec_forage);
        hote->dialogues_essai.questions.clear();
        // Annuler to the question, then OK to it; not for all profiles.
        hote->dialogues_essai.reponses = {false, true, false};
        executer(
            [&](CLASSML1& d) {
                c.retirer(d);
                QTest::mouseClick(d.bouton_ok(), Qt::LeftButton);
                EXPECT_TRUE(d.isVisible());
                EXPECT_EQ(hote->dialogues_essai.questions, QStringList{question});
                EXPECT_TRUE(etat->fichier.collection.profil.avec_forage);
            },
            true);
        EXPECT_EQ(hote->dialogues_essai.questions,
                  (QStringList{question, question,
                               "Appliquer ces paramètres à tous les profils? | Appliquer ces paramètres à tous les profils?"}));
        EXPECT_FALSE(etat->fichier.collection.profil.avec_forage);
        EXPECT_EQ(lire(chemin), contenu_essai());  // written when the operator saves
    }
}

// Each field shows its value as its line in the file keeps it: the crest burden, theoretical
// burden, depth and angle to 0.1, the stemming to 0.01; a depth that follows the subdrilling or
// the angle is held to 0.1 as it will be saved.
TEST_F(Forage, FieldsShowTheValuesAsTheFileKeepsThem) {
    hote->dialogues_essai.reponses = {false};  // not for all profiles
    QStringList ouverture;
    executer(
        [&](CLASSML1& d) {
            for (const Champ c : {Champ::distance, Champ::banquette, Champ::profondeur, Champ::angle, Champ::bourrage})
                ouverture << d.champ(c)->text();
            taper(d, Champ::surprofondeur, "1");
            tics(d, 2);
            // (1 + 10) / cos 10° = 11.17 m
            EXPECT_EQ(d.champ(Champ::profondeur)->text(), "11.2m");
        },
        true);
    EXPECT_EQ(ouverture, (QStringList{"3.0m", "3.2m", "11.0m", "10.0°", "2.50m"}));
    EXPECT_FLOAT_EQ(forage_courant().profondeur, 11.2f);
}

// ---------------------------------------------------------------- default stemming height

TEST_F(Dialogues_operateur, DefaultStemmingWrittenOnOkOnly) {
    const QString config = dossier.filePath("Config.cfg");
    QString montre;
    commandes->bourrage_defaut([&](Bourage_defaut& d) {
        montre = d.champ()->text();
        d.show();
        d.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
        QTest::mouseClick(d.champ(), Qt::LeftButton);
        EXPECT_EQ(d.champ()->text(), "");
        QTest::keyClicks(d.champ(), "-1.2x5");  // no sign, no letter
        EXPECT_EQ(d.champ()->text(), "1.25");
        QTest::mouseClick(d.bouton_ok(), Qt::LeftButton);
        return d.result();
    });
    EXPECT_EQ(montre, "0.50m");  // the file created fresh
    EXPECT_EQ(lire(config), "BOURAGE_DEFAUT = 1.25");
    EXPECT_FLOAT_EQ(etat->fichier.config.bourrage_defaut, 1.25f);

    commandes->bourrage_defaut([&](Bourage_defaut& d) {
        EXPECT_EQ(d.windowTitle(), "Hauteur de bourrage");
        d.show();
        d.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
        QTest::mouseClick(d.champ(), Qt::LeftButton);
        QTest::keyClicks(d.champ(), "1.5");
        QTest::mouseClick(d.bouton_annuler(), Qt::LeftButton);
        return d.result();
    });
    EXPECT_EQ(lire(config), "BOURAGE_DEFAUT = 1.25");
    EXPECT_FLOAT_EQ(etat->fichier.config.bourrage_defaut, 1.25f);
}

TEST_F(Dialogues_operateur, DefaultStemmingTakesTheCommaAndAStrayTapKeepsTheHeight) {
    const QString config = dossier.filePath("Config.cfg");
    struct Cas {
        const char* tape;  // after a tap on the field, then OK
        const char* fichier;
    };
    const Cas cas[] = {{"1,5", "BOURAGE_DEFAUT = 1.50"}, {"", "BOURAGE_DEFAUT = 1.50"}, {"0,75m", "BOURAGE_DEFAUT = 0.75"}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.tape);
        commandes->bourrage_defaut([&](Bourage_defaut& d) {
            d.show();
            d.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
            QTest::mouseClick(d.champ(), Qt::LeftButton);
            QTest::keyClicks(d.champ(), QString::fromLatin1(c.tape));
            QTest::mouseClick(d.bouton_ok(), Qt::LeftButton);
            return d.result();
        });
        EXPECT_EQ(lire(config), c.fichier);
    }
}

// ---------------------------------------------------------------- in the main window

class Fenetre_dialogues : public essai::Fenetre_essai {};

// The file removed by another program while it is open: moving on, by the button or the key,
// says why the next profile cannot be read, and every window keeps the profile still shown.
TEST_F(Fenetre_dialogues, MovingOnFromAVanishedFileKeepsTheProfileShown) {
    for (const bool touche : {false, true}) {
        SCOPED_TRACE(touche ? "key" : "button");
        const QString chemin = ecrire_fichier(touche ? "k.log" : "b.log", blocs_essai());
        ASSERT_TRUE(demarrer(chemin));
        Profil_info* info = dlg->commandes_dialogues().fenetre_info();
        ASSERT_NE(info, nullptr);
        passe();
        const QString maximum = info->texte_ligne(2);
        ASSERT_TRUE(QFile::remove(chemin));
        dialogues->avertissements.clear();
        if (touche) {
            QKeyEvent droite(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
            QCoreApplication::sendEvent(dlg.get(), &droite);
        } else {
            dlg->OnCommand(commande::profil_suivant);
        }
        passe();
        ASSERT_EQ(dialogues->avertissements.size(), 1);
        EXPECT_TRUE(dialogues->avertissements[0].contains("fichier introuvable")) << dialogues->avertissements[0].toStdString();
        EXPECT_EQ(dlg->etat().fichier.collection.profil_courant, 1);
        EXPECT_EQ(info->texte_ligne(0), "Numéro du profil \t\t: 1");
        EXPECT_EQ(info->texte_ligne(2), maximum);
        EXPECT_GT(dlg->etat().fichier.collection.profil.raie1().nb_points, 0);
    }
}

TEST_F(Fenetre_dialogues, InformationWindowFollowsReadsAndF7) {
    ASSERT_TRUE(demarrer(ecrire_fichier("f.log", blocs_essai())));
    Profil_info* info = dlg->commandes_dialogues().fenetre_info();
    ASSERT_NE(info, nullptr);  // opened with the file
    EXPECT_TRUE(info->isVisible());
    EXPECT_TRUE(dlg->menu().coche(commande::informations_profil));
    QTest::mouseClick(info->case_selection(Ligne_reglable::angle), Qt::LeftButton);
    ASSERT_TRUE(dlg->etat().drapeaux.selection.angle);

    // The figures of the pass: burden c * T of the first point, T = distance 3.0: 2.954 m at
    // s * T = 0.521 m along the hole (angle 10°).
    passe();
    EXPECT_EQ(info->texte_ligne(2), "Banquette maximum \t\t: 2.95m à 0.52m");
    dlg->OnCommand(commande::profil_suivant);  // a read starts the window again
    EXPECT_EQ(info->texte_ligne(0), "Numéro du profil \t\t: 2");
    EXPECT_FALSE(dlg->etat().drapeaux.selection.angle);
    EXPECT_FALSE(info->case_selection(Ligne_reglable::angle)->isChecked());

    QKeyEvent f7(QEvent::KeyPress, Qt::Key_F7, Qt::NoModifier);
    QCoreApplication::sendEvent(dlg.get(), &f7);
    EXPECT_FALSE(info->isVisible());
    EXPECT_FALSE(dlg->menu().coche(commande::informations_profil));

    dlg->OnCommand(commande::informations_profil);
    Profil_info* nouvelle = dlg->commandes_dialogues().fenetre_info();
    EXPECT_TRUE(nouvelle->isVisible());
    // The close box: the next tick unchecks the menu item.
    nouvelle->close();
    dlg->OnTimer(3);
    EXPECT_FALSE(dlg->etat().drapeaux.fenetre_info_affichee);
    EXPECT_FALSE(dlg->menu().coche(commande::informations_profil));
}

}  // namespace
