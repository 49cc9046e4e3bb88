// SPDX-License-Identifier: GPL-3.0-or-later
// The start screen, the way back to it when there is no profile to show, and the placing of the
// screens' titles, through the fake host and on images.
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "etat/Commandes.h"
#include "views/Ecran_depart.h"
#include "tests/support/Hote_essai.h"
#include "views/Sans_profil.h"
#include "tests/support/Texte_profil_qt.h"
#include "views/Titres_ecrans.h"

namespace {

const QRgb blanc = qRgb(255, 255, 255), noir = qRgb(0, 0, 0), rouge = qRgb(255, 0, 0);

// The smallest rectangle holding every pixel of colour c inside zone (empty when none).
QRect encre(const QImage& image, QRect zone, QRgb c) {
    QRect r;
    for (int y = zone.top(); y <= zone.bottom(); ++y)
        for (int x = zone.left(); x <= zone.right(); ++x)
            if (image.pixel(x, y) == c) r |= QRect(x, y, 1, 1);
    return r;
}

bool tout_blanc(const QImage& image, QRect zone) {
    for (int y = zone.top(); y <= zone.bottom(); ++y)
        for (int x = zone.left(); x <= zone.right(); ++x)
            if (image.pixel(x, y) != blanc) return false;
    return true;
}

class Ecran_depart_essai : public ::testing::Test {
protected:
    QTemporaryDir dossier;
    std::unique_ptr<Etat_application> etat = std::make_unique<Etat_application>();
    std::unique_ptr<essai::Hote_essai> hote;

    void SetUp() override {
        etat->fichier.config = orvaline::Config(dossier.filePath("Config.cfg").toStdString());
        hote = std::make_unique<essai::Hote_essai>(*etat, QSize(800, 600));
        essai::creer_ressources(*etat);
    }
    QString ecrire(const QString& nom, const QByteArray& contenu) {
        const QString chemin = dossier.filePath(nom);
        QFile f(chemin);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenu);
        return chemin;
    }
    // The start screen as entering it leaves it: current, drawn once, then every 400 ms alone.
    void attendre_ecran_depart() {
        EXPECT_EQ(etat->drapeaux.ecran_courant, ecran::depart);
        EXPECT_EQ(hote->minuteries, (std::map<int, int>{{ecran::depart, 400}}));
        ASSERT_FALSE(hote->ticks.empty());
        EXPECT_EQ(hote->ticks.back(), ecran::depart);
    }
};

TEST_F(Ecran_depart_essai, EnteringDrawsTheStepLabelsOnAWhiteArea) {
    hote->image.fill(Qt::gray);
    hote->SetTimer(ecran::vue_profil, 50);
    Ecran_depart::entrer(*etat, *hote);
    attendre_ecran_depart();
    EXPECT_EQ(hote->ticks, (std::vector<int>{ecran::depart}));
    EXPECT_TRUE(etat->drapeaux.barre_commandes);  // the top-band taps go to the command bar
    const QImage& image = hote->image;
    // "Hauteur de référence" in red from (310, 60) and "Pied de front" in black from (540, 60),
    // each cell placed by its top-left corner: the ink starts right of x and below y. The first
    // lines, at y = 35, end on their baseline 35 + ascent.
    const int sous_ligne1 = 35 + QFontMetrics(etat->ressources.police_boutons).ascent() + 1;
    ASSERT_LE(sous_ligne1, 60);
    const QRect hauteur = encre(image, QRect(300, sous_ligne1, 230, 40), rouge);
    ASSERT_FALSE(hauteur.isEmpty());
    EXPECT_GE(hauteur.left(), 310);
    EXPECT_LE(hauteur.left(), 313);
    EXPECT_GT(hauteur.top(), 60);
    const QRect pied = encre(image, QRect(530, sous_ligne1, 250, 40), noir);
    ASSERT_FALSE(pied.isEmpty());
    EXPECT_GE(pied.left(), 540);
    EXPECT_LE(pied.left(), 543);
    // The command bar is copied over the top (its dark ground at the right end), and below it the
    // whole client is erased white: nothing of the grey is left.
    EXPECT_NE(image.pixel(797, 120), blanc);
    EXPECT_NE(image.pixel(797, 120), QColor(Qt::gray).rgb());
    EXPECT_TRUE(tout_blanc(image, QRect(0, 130, 800, 470)));
    if (qEnvironmentVariableIsSet("ORVALINE_IMAGES")) image.save(qEnvironmentVariable("ORVALINE_IMAGES") + "/ecran_depart.png");
}

TEST_F(Ecran_depart_essai, NoFileOpenSaysSoAndShowsTheStartScreen) {
    EXPECT_FALSE(profils_disponibles(*etat));
    hote->SetTimer(ecran::vue_profil, 50);
    EXPECT_FALSE(exiger_profils(*etat, *hote));
    EXPECT_EQ(hote->dialogues_essai.avertissements,
              QStringList{QString::fromUtf8("Aucun profil | Aucun fichier de profils n'est ouvert.")});
    attendre_ecran_depart();
}

TEST_F(Ecran_depart_essai, AFileOfNoProfilesIsNamedInTheMessage) {
    ASSERT_TRUE(ouvrir_dans_etat(etat->fichier, ecrire("vide.log", "NB_PROFIL=0\r\n")).ok());
    EXPECT_FALSE(profils_disponibles(*etat));
    EXPECT_FALSE(exiger_profils(*etat, *hote));
    EXPECT_EQ(hote->dialogues_essai.avertissements,
              QStringList{QString::fromUtf8("Aucun profil | Le fichier « vide.log » ne contient aucun profil.")});
    attendre_ecran_depart();
}

TEST_F(Ecran_depart_essai, ForgettingTheFileClosesItsWindowsAndLeavesNothingToEdit) {
    const QString chemin = ecrire("deux.log", essai::fichier({essai::bloc(1, "10.0 22.0;0.0 20.0", essai::forage({})),
                                                             essai::bloc(2, "9.0 4.0;0.0 6.0")}));
    ASSERT_TRUE(essai::ouvrir(*etat, *hote, chemin));
    ASSERT_TRUE(profils_disponibles(*etat));
    ASSERT_TRUE(exiger_profils(*etat, *hote));
    etat->drapeaux.fenetre_info_affichee = true;
    etat->drapeaux.tableau_banquettes_affiche = true;
    etat->drapeaux.mode_edition_points = 1;
    hote->SetTimer(ecran::vue_profil, 100);

    oublier_fichier(*etat, *hote);
    EXPECT_FALSE(profils_disponibles(*etat));
    EXPECT_EQ(hote->titre, "Profil Laser SOLKA");
    // The windows that follow the profile are closed through their own commands.
    EXPECT_EQ(hote->commandes, (std::vector<int>{commande::informations_profil, commande::tableau_banquettes}));
    const orvaline::Etat_collection& c = etat->fichier.collection;
    EXPECT_EQ(c.nb_profil, 0);
    EXPECT_EQ(c.profil_courant, 1);
    EXPECT_EQ(c.profil.raie1().nb_points, 0);
    EXPECT_FALSE(c.profil.avec_forage);
    EXPECT_EQ(etat->drapeaux.mode_edition_points, 0);
    attendre_ecran_depart();
}

TEST(Titres_ecrans, CentredInTheirThirdAtElevenPixelsACharacter) {
    using orvaline::Tiers;
    struct Cas {
        int largeur, nb;
        Tiers tiers;
        int x;
    };
    // x = (W/3 - 11 n) / 2 + offset, truncated: 800 / 3 = 266, 1184 / 3 = 394, 2 * 1184 / 3 = 789.
    const Cas cas[] = {
        {800, 10, Tiers::gauche, 88},    // (266 - 110) / 2 + 10
        {800, 10, Tiers::milieu, 344},   // 78 + 266
        {800, 10, Tiers::droite, 601},   // 78 + 533 - 10
        {800, 5, Tiers::gauche, 115},    // 105.5 + 10 = 115.5
        {800, 30, Tiers::gauche, -22},   // (266 - 330) / 2 + 10: a long title leaves its third
        {1184, 10, Tiers::droite, 921},  // (394 - 110) / 2 + 789 - 10
    };
    for (const Cas& c : cas)
        EXPECT_EQ(orvaline::x_titre(c.largeur, c.nb, c.tiers), c.x) << c.largeur << " " << c.nb;
}

TEST(Titres_ecrans, OneLineAtFiftyTwoLinesAtThirtyFiveAndSixty) {
    Ressources_dessin r;
    r.creer_polices();
    QImage image(800, 120, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        p.setFont(r.police_boutons);
        p.setPen(QColor(0, 0, 0));
        // Left third: one line of 4 characters at x = (266 - 44) / 2 + 10 = 121.
        orvaline::dessiner_titre(p, 800, orvaline::Tiers::gauche, "HHHH");
        // Right third: "HH" at x = (266 - 22) / 2 + 523 = 645 and y = 35; "HHHH" at 634 and y = 60.
        orvaline::dessiner_titre(p, 800, orvaline::Tiers::droite, "HH", "HHHH");
    }
    const int ascent = QFontMetrics(r.police_boutons).ascent();
    const QRect seule = encre(image, QRect(0, 0, 266, 120), noir);
    ASSERT_FALSE(seule.isEmpty());
    EXPECT_GE(seule.left(), 121);
    EXPECT_LE(seule.left(), 124);
    // A capital H stands on the baseline y + ascent and rises above the top of its cell's line.
    EXPECT_GT(seule.top(), 50);
    EXPECT_LE(seule.bottom(), 50 + ascent);
    EXPECT_GE(seule.bottom(), 50 + ascent - 2);
    const QRect ligne1 = encre(image, QRect(533, 0, 267, 35 + ascent + 1), noir);
    const QRect ligne2 = encre(image, QRect(533, 35 + ascent + 1, 267, 120 - 36 - ascent), noir);
    ASSERT_FALSE(ligne1.isEmpty());
    ASSERT_FALSE(ligne2.isEmpty());
    EXPECT_GE(ligne1.left(), 645);
    EXPECT_LE(ligne1.left(), 648);
    EXPECT_GE(ligne1.bottom(), 35 + ascent - 2);
    EXPECT_GE(ligne2.left(), 634);
    EXPECT_LE(ligne2.left(), 637);
    EXPECT_GT(ligne2.top(), 60);
    EXPECT_LE(ligne2.bottom(), 60 + ascent);
}

}  // namespace
