// SPDX-License-Identifier: GPL-3.0-or-later
// "Proposer le forage" and "Proposer pour tous les profils" with the state and a fake host: what the
// dialog shows, the dashed hole while it is open, Appliquer and Annuler, and the table's ticked rows
// written in one rewrite.
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <cerrno>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "tests/support/Texte_profil_qt.h"
#include "profile/Ecriture_atomique.h"
#include "dialogs/Commandes_proposition.h"
#include "tests/support/Hote_essai.h"
#include "tests/support/Fichier_qt.h"
#include "dialogs/Proposition_dialogue.h"
#include "dialogs/Propositions_tous.h"

namespace {

using essai::lire;

QString forage(int trou, const char* distance, const char* angle, const char* profondeur) {
    return essai::forage({.trou = trou, .distance = distance, .angle = angle, .diametre = "102.0",
                          .profondeur = profondeur, .banquette_mesuree = "3.00"});
}

// Profile 1: a vertical face 10 m high, its hole 2.0 m behind the crest at 5 degrees: every burden
// too small (2 cos 5 - d sin 5: 1.99, 1.56, 1.12 for [2.7, 3.3]). Proposed, as worked by hand in the
// geometry tests: 3.0 degrees, 3.3 m, depth 11.0. Profile 2 has no drilling values. Profile 3: a
// face leaning back 0.2 m per metre drilled vertically: proposed 8.5 degrees, 2.8 m, depth 10.6.
QByteArray contenu() {
    return ("NB_PROFIL=3\r\n" + essai::bloc(1, "10.0 5.0;5.0 5.0;0.0 5.0", forage(1, "2.0", "5.0", "11.0")) +
            essai::bloc(2, "9.0 4.0;0.0 6.0") +
            essai::bloc(3, "10.0 5.0;5.0 4.0;0.0 3.0", forage(2, "3.0", "0.0", "10.5")))
        .toLatin1();
}

// The fake host, counting the change notifications that refresh every window following the profile.
struct Hote_changements : essai::Hote_essai {
    using essai::Hote_essai::Hote_essai;
    int changements = 0;
    void document_change(unsigned quoi) override {
        essai::Hote_essai::document_change(quoi);
        ++changements;
    }
};

class Proposition : public ::testing::Test {
protected:
    QTemporaryDir dossier;
    QString chemin;
    std::unique_ptr<Etat_application> etat = std::make_unique<Etat_application>();
    std::unique_ptr<Hote_changements> hote;
    std::unique_ptr<Commandes_proposition> commandes;

    void SetUp() override {
        chemin = dossier.filePath("p.log");
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenu());
        f.close();
        etat->fichier.config = orvaline::Config(dossier.filePath("Config.cfg").toStdString());
        hote = std::make_unique<Hote_changements>(*etat);
        essai::creer_ressources(*etat);
        ASSERT_TRUE(essai::ouvrir(*etat, *hote, chemin));
        hote->OnTimer(3);
        commandes = std::make_unique<Commandes_proposition>(*etat, *hote);
    }
    const orvaline::Valeurs_forage& forage_courant() const { return etat->fichier.collection.profil.forage; }
    // Pixels of the proposed hole's green on the canvas.
    int pixels_verts() const {
        int n = 0;
        for (int y = 0; y < hote->image.height(); ++y)
            for (int x = 0; x < hote->image.width(); ++x) n += hote->image.pixel(x, y) == qRgb(0, 150, 60);
        return n;
    }
};

TEST_F(Proposition, DialogShowsBothHolesAndTheViewDrawsTheProposalWhileOpen) {
    int verts_ouvert = 0;
    bool trou_propose = false;
    QStringList actuel, propose;
    QString conclusion;
    commandes->proposer_forage([&](Proposition_dialogue& d) {
        for (int i = 0; i < Proposition_dialogue::nb_lignes; ++i) {
            actuel << d.texte(i, 0);
            propose << d.texte(i, 1);
        }
        conclusion = d.conclusion();
        trou_propose = etat->trou_propose.has_value();
        verts_ouvert = pixels_verts();
        return int(QDialog::Rejected);
    });
    EXPECT_EQ(actuel, QStringList({"2.00 m", "5.0°", "11.00 m", "1.12 m", "1.99 m", "3 (3 trop faibles, 0 trop fortes)"}));
    // At 3 degrees and 3.3 m: 3.3 cos 3 = 3.2955 at the crest, minus 10 sin 3 = 0.5234 at the toe.
    EXPECT_EQ(propose, QStringList({"3.30 m", "3.0°", "11.00 m", "2.77 m", "3.30 m", "0 (0 trop faibles, 0 trop fortes)"}));
    EXPECT_EQ(conclusion, "Le trou proposé garde toutes les banquettes dans la tolérance.");
    EXPECT_TRUE(trou_propose);
    EXPECT_GT(verts_ouvert, 100);
    // Closed: the view is drawn again without it.
    EXPECT_FALSE(etat->trou_propose.has_value());
    EXPECT_EQ(pixels_verts(), 0);
}

TEST_F(Proposition, AppliquerStoresAsTheDrillingValuesOkAndAnnulerNothing) {
    const orvaline::Etat_collection avant = etat->fichier.collection;
    const int changements = hote->changements;
    commandes->proposer_forage([](Proposition_dialogue& d) {
        QTest::mouseClick(d.bouton_annuler(), Qt::LeftButton);
        return d.result();
    });
    EXPECT_EQ(hote->changements, changements);
    const orvaline::Etat_collection& c = etat->fichier.collection;
    EXPECT_EQ(forage_courant().distance, avant.profil.forage.distance);
    EXPECT_EQ(forage_courant().angle, avant.profil.forage.angle);
    EXPECT_EQ(forage_courant().profondeur, avant.profil.forage.profondeur);
    EXPECT_EQ(c.valeurs_trou(1).distance, avant.valeurs_trou(1).distance);
    EXPECT_FALSE(c.profil_modifie);

    commandes->proposer_forage([](Proposition_dialogue& d) {
        QTest::mouseClick(d.bouton_appliquer(), Qt::LeftButton);
        return d.result();
    });
    EXPECT_EQ(forage_courant().distance, 3.3f);
    EXPECT_EQ(forage_courant().angle, 3.0f);
    EXPECT_EQ(forage_courant().profondeur, 11.0f);
    EXPECT_EQ(c.valeurs_trou(1).distance, 3.3f);
    EXPECT_EQ(c.valeurs_trou(1).angle, 3.0f);
    EXPECT_EQ(c.valeurs_trou(1).profondeur, 11.0f);
    EXPECT_TRUE(c.profil_modifie);
    EXPECT_GT(hote->changements, changements);  // the bench table and the other windows follow
    EXPECT_EQ(lire(chemin), contenu());  // written when the operator saves, as a typed hole is
    EXPECT_EQ(hote->ticks.back(), 3);
    // The view's figures follow at once: the toe's 3.2955 - 0.5234.
    EXPECT_NEAR(etat->fichier.mesures.banquette_min, 2.7721, 1e-4);

    // Proposed again, the stored hole is kept: nothing to apply.
    bool applicable = true;
    commandes->proposer_forage([&](Proposition_dialogue& d) {
        applicable = d.bouton_appliquer()->isEnabled();
        return int(QDialog::Rejected);
    });
    EXPECT_FALSE(applicable);
}

TEST_F(Proposition, ProfileWithoutDrillingValuesSaysWhy) {
    etat->fichier.collection.profil_courant = 2;
    ASSERT_TRUE(lire_profil_courant(*etat, *hote));
    bool ouvert = false;
    commandes->proposer_forage([&](Proposition_dialogue&) {
        ouvert = true;
        return int(QDialog::Rejected);
    });
    EXPECT_FALSE(ouvert);
    ASSERT_EQ(hote->dialogues_essai.avertissements.size(), 1);
    EXPECT_TRUE(hote->dialogues_essai.avertissements[0].contains("pas de valeurs de forage"));
}

TEST_F(Proposition, TableAppliesTheTickedRowsInOneRewrite) {
    int ecritures = 0;
    etat->fichier.fichier.definir_ecrivain([&](const std::filesystem::path& p, const std::string& s) {
        ++ecritures;
        return orvaline::ecrire_atomique(p, s, "texte.tmp");
    });
    commandes->proposer_tous([](Propositions_tous& d) {
        QTableWidget* t = d.table();
        EXPECT_EQ(t->rowCount(), 3);
        EXPECT_EQ(t->item(0, Propositions_tous::distance_proposee)->text(), "3.30");
        EXPECT_EQ(t->item(0, Propositions_tous::hors_avant)->text(), "3 (3/0)");
        EXPECT_EQ(t->item(0, Propositions_tous::hors_apres)->text(), "0 (0/0)");
        EXPECT_EQ(t->item(1, Propositions_tous::distance)->text(), "sans valeurs de forage");
        EXPECT_FALSE(t->item(1, Propositions_tous::profil)->flags() & Qt::ItemIsUserCheckable);
        EXPECT_EQ(t->item(2, Propositions_tous::angle_propose)->text(), "8.5");
        EXPECT_EQ(d.profils_coches(), (std::vector<int>{1, 3}));
        return int(QDialog::Accepted);
    });
    EXPECT_EQ(ecritures, 1);
    const QByteArray apres = lire(chemin);
    const QByteArray attendu = ("NB_PROFIL=3\r\n" + essai::bloc(1, "10.0 5.0;5.0 5.0;0.0 5.0", forage(1, "3.3", "3.0", "11.0")) +
                                essai::bloc(2, "9.0 4.0;0.0 6.0") +
                                essai::bloc(3, "10.0 5.0;5.0 4.0;0.0 3.0", forage(2, "2.8", "8.5", "10.6")))
                                   .toLatin1();
    EXPECT_EQ(apres, attendu);
    // The profile shown is read again with its new hole.
    EXPECT_EQ(etat->fichier.collection.profil_courant, 1);
    EXPECT_EQ(forage_courant().distance, 3.3f);
    EXPECT_FALSE(etat->fichier.collection.profil_modifie);
}

TEST_F(Proposition, TableUntickedRowAndFailedWriteChangeNothing) {
    commandes->proposer_tous([](Propositions_tous& d) {
        d.table()->item(2, Propositions_tous::profil)->setCheckState(Qt::Unchecked);
        return int(QDialog::Accepted);
    });
    QByteArray apres = lire(chemin);
    EXPECT_TRUE(apres.contains("DISTANCE=3.3"));
    EXPECT_TRUE(apres.contains("DISTANCE=3.0\r\nANGLE=0.0\r\nDIAMETRE=102.0\r\nPROFONDEUR=10.5"));
    EXPECT_EQ(hote->dialogues_essai.avertissements,
              QStringList{"Proposer pour tous les profils | Nombre de profils modifiés : 1."});
    hote->dialogues_essai.avertissements.clear();

    const QByteArray avant = lire(chemin);
    etat->fichier.fichier.definir_ecrivain([](const std::filesystem::path&, const std::string&) {
        return orvaline::echec_ecriture("f.log", ENOSPC);
    });
    commandes->proposer_tous([](Propositions_tous&) { return int(QDialog::Accepted); });
    EXPECT_EQ(lire(chemin), avant);
    ASSERT_EQ(hote->dialogues_essai.avertissements.size(), 1);
    EXPECT_TRUE(hote->dialogues_essai.avertissements[0].contains("disque plein"));
    // Annuler writes nothing either.
    etat->fichier.fichier.definir_ecrivain({});
    commandes->proposer_tous([](Propositions_tous&) { return int(QDialog::Rejected); });
    EXPECT_EQ(lire(chemin), avant);
}

// Profile 2: a vertical hole 3.0 m behind the crest of a face whose point (5.0, 7.0) stands 2 m
// out of it, beside (5.0, 5.0) and (5.0, 5.2): burdens 3.0, 3.0, 1.0 and 2.8 within [2.7, 3.3] but
// one, too small: 1 out of tolerance. Every hole that leaves that point within tolerance leaves the
// three others too large, at any angle: at one height the gaps stay 2.0 and 1.8 m, to the crest
// 2 m plus 5 m times the tangent, and the band is at most 0.6 / cos 50° = 0.93 m wide. The rule
// prefers no burden too small: 0 too small and 3 too large, 3 in all.
TEST_F(Proposition, TableTicksOnlyTheProposalsThatLeaveNoMorePointsOutOfTolerance) {
    const QByteArray fichier =
        ("NB_PROFIL=2\r\n" + essai::bloc(1, "10.0 5.0;5.0 5.0;0.0 5.0", forage(1, "2.0", "5.0", "11.0")) +
         essai::bloc(2, "10.0 5.0;5.0 5.0;5.0 7.0;5.0 5.2",
                     essai::forage({.trou = 2, .distance = "3.0", .angle = "0.0", .profondeur = "11.0",
                                    .banquette = "3.0", .pourcentage = "10"})))
            .toLatin1();
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(fichier);
    f.close();
    ASSERT_TRUE(essai::ouvrir(*etat, *hote, chemin));
    hote->dialogues_essai.avertissements.clear();
    commandes->proposer_tous([](Propositions_tous& d) {
        QTableWidget* t = d.table();
        EXPECT_EQ(t->item(1, Propositions_tous::hors_avant)->text(), "1 (1/0)");
        EXPECT_EQ(t->item(1, Propositions_tous::hors_apres)->text(), "3 (0/3)");
        // Offered, not ticked: the operator may still tick it.
        EXPECT_TRUE(t->item(1, Propositions_tous::profil)->flags() & Qt::ItemIsUserCheckable);
        EXPECT_EQ(d.profils_coches(), std::vector<int>{1});
        return int(QDialog::Accepted);
    });
    const QByteArray apres = lire(chemin);
    EXPECT_TRUE(apres.contains("DISTANCE=3.3\r\nANGLE=3.0"));
    EXPECT_TRUE(apres.endsWith(fichier.mid(fichier.indexOf("NUM_PROFIL=2"))));
    EXPECT_EQ(hote->dialogues_essai.avertissements,
              QStringList{"Proposer pour tous les profils | Nombre de profils modifiés : 1."});
}

// An edit the file refuses to take (another program changed it) stops the proposals for all
// profiles, which read the file: the edit stays in memory, nothing is proposed or written.
TEST_F(Proposition, ProposalsForAllNeverDropAnEditTheFileRefused) {
    etat->fichier.modifier_forage([](orvaline::Etat_collection& c, orvaline::Mesures_profil&) {
        c.profil.forage.angle = 7.0f;
    });
    ASSERT_TRUE(etat->fichier.collection.profil_modifie);
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write("\r\n");
    f.close();
    const QByteArray autre = lire(chemin);

    hote->dialogues_essai.reponses = {true, false};  // save the edit; then do not read the file again
    int montre = 0;
    commandes->proposer_tous([&montre](Propositions_tous&) {
        ++montre;
        return int(QDialog::Accepted);
    });
    EXPECT_EQ(hote->dialogues_essai.questions.size(), 2);
    EXPECT_EQ(montre, 0);
    EXPECT_TRUE(etat->fichier.collection.profil_modifie);
    EXPECT_EQ(forage_courant().angle, 7.0f);
    EXPECT_EQ(lire(chemin), autre);
}

}  // namespace

// Beside a window 440 pixels wide whose face runs down the screen, the dialog stands clear of the
// top band and of the face: narrowed, its texts smaller where its width asks for it.
TEST_F(Proposition, OnASmallScreenTheDialogLeavesTheBandAndTheFaceInSight) {
    const QRect ecran = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_LT(ecran.width() - 440, 452);  // too narrow beside the window for the dialog's own width
    etat->cadre.a_garder = {QRect(0, 0, 440, 55), QRect(160, 60, 280, ecran.height() - 60)};
    QRect place;
    commandes->proposer_forage([&](Proposition_dialogue& d) {
        place = d.frameGeometry();
        return int(QDialog::Rejected);
    });
    ASSERT_TRUE(place.isValid());
    for (const QRect& g : etat->cadre.a_garder) EXPECT_FALSE(place.intersects(g)) << place.x() << " " << place.width();
    EXPECT_TRUE(ecran.contains(place)) << place.x() << "," << place.y() << " " << place.width() << "x" << place.height();
}
