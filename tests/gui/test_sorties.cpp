// SPDX-License-Identifier: GPL-3.0-or-later
// Printing and captures driven through the fake host: the page geometry, the pages of each print,
// the bench page's rows, the BMP files byte for byte, capture names and failures, the Save dialog,
// and the PDF command line.
#include <QBuffer>
#include <QComboBox>
#include <QPainter>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMainWindow>
#include <QPdfWriter>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <array>
#include <sstream>

#include "tests/support/Texte_profil_qt.h"
#include "tests/support/Dossier_partage.h"
#include "output/Bloc_chargement.h"
#include "output/Capture.h"
#include "output/Clavier_ecran.h"
#include "output/Dialogue_save.h"
#include "output/Fichier_bmp.h"
#include "output/Geometrie_page.h"
#include "tests/support/Hote_essai.h"
#include "tests/support/Fichier_qt.h"
#include "output/Impression.h"
#include "output/Impression_pdf.h"
#include "report/Arguments.h"
#include "output/Nom_capture.h"
#include "output/Page_banquettes.h"

namespace {

using essai::lire;
using essai::ecrire;

const QString forage = essai::forage({});

// Pages of a PDF: its page objects.
int pages_pdf(const QByteArray& pdf) {
    return static_cast<int>(QString::fromLatin1(pdf).count(QRegularExpression("/Type\\s*/Page(?!s)")));
}
std::uint32_t u32(const QByteArray& b, int pos) {
    return static_cast<unsigned char>(b[pos]) | static_cast<unsigned char>(b[pos + 1]) << 8 |
           static_cast<unsigned char>(b[pos + 2]) << 16 | static_cast<std::uint32_t>(static_cast<unsigned char>(b[pos + 3])) << 24;
}
std::uint16_t u16(const QByteArray& b, int pos) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(b[pos]) | static_cast<unsigned char>(b[pos + 1]) << 8);
}

// A file of n profiles; profile k's crest at HD = 5 + k so that every profile draws differently.
QByteArray fichier_profils(int n, const QString& forage_profil = forage) {
    QString s = QString("NB_PROFIL=%1\r\n").arg(n);
    for (int k = 1; k <= n; ++k)
        s += essai::bloc(k, QString("10.0 %1;6.0 %2;2.0 %3").arg(5 + k).arg(5.5 + k).arg(6 + k), forage_profil);
    return s.toLatin1();
}

// The fake host, with the information window and the bench table opened and closed by their
// commands as the window does.
class Hote_fenetres : public essai::Hote_essai {
    Etat_application& etat_;

public:
    explicit Hote_fenetres(Etat_application& etat) : Hote_essai(etat), etat_(etat) {}
    void executer_commande(int id) override {
        Hote_essai::executer_commande(id);
        Drapeaux_ecran& e = etat_.drapeaux;
        if (id == 32797) e.fenetre_info_affichee = !e.fenetre_info_affichee;
        if (id == 32800) e.tableau_banquettes_affiche = !e.tableau_banquettes_affiche;
    }
};

class Sorties : public ::testing::Test {
protected:
    QTemporaryDir dossier;
    std::unique_ptr<Etat_application> etat = std::make_unique<Etat_application>();
    std::unique_ptr<Hote_fenetres> hote;

    void ouvrir(const QString& nom, const QByteArray& contenu) {
        const QString chemin = dossier.filePath(nom);
        ecrire(chemin, contenu);
        etat->fichier.config = orvaline::Config(dossier.filePath("Config.cfg").toStdString());
        hote = std::make_unique<Hote_fenetres>(*etat);
        essai::creer_ressources(*etat);
        ASSERT_TRUE(essai::ouvrir(*etat, *hote, chemin));
        hote->OnTimer(3);
    }
    // A print dialog that sends the pages to a PDF file.
    std::function<bool(QPrinter&, QWidget*)> vers_pdf(const QString& pdf) {
        return [pdf](QPrinter& p, QWidget*) {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(pdf);
            return true;
        };
    }
};

TEST(Geometrie_page, HalfPageHeightLimitsTheScaleOfPrintProfilesOnly) {
    // HR/W = 4800/800 = 6 and (VR/2)/H = 3000/700 = 4: the half page height decides, so that
    // two pictures fit; the print key scales by the width.
    const Capacites_page c{4800, 6000, 5100, 6600};
    const Geometrie_page g = geometrie_page(c, QSize(800, 700), true);
    // mx = (392 - 369)/2 + 5 = 16, my = (507 - 461)/2 + 5 = 28.
    EXPECT_EQ(g.mx, 16);
    EXPECT_EQ(g.my, 28);
    EXPECT_EQ(g.s, 4);
    EXPECT_EQ(g.x, 64);
    EXPECT_EQ(g.y, 112);
    EXPECT_EQ(g.w, 3180);
    EXPECT_EQ(g.h, 2800);
    EXPECT_LE(2 * g.h, c.VR);

    const Geometrie_page b = geometrie_page(c, QSize(800, 700), false);
    EXPECT_EQ(b.s, 6);
    EXPECT_EQ(b.x, 96);
    EXPECT_EQ(b.w, 4770);
    EXPECT_EQ(b.h, 4200);
}

TEST_F(Sorties, AllProfilesGiveOnePagePerProfileInOrderAndLeaveTheDisplayedOne) {
    ouvrir("front.log", fichier_profils(4));
    etat->fichier.collection.profil_courant = 3;
    ASSERT_TRUE(lire_profil_courant(*etat, *hote));
    etat->drapeaux.tableau_banquettes_affiche = true;
    Impression impression(*etat, *hote);
    const QString pdf = dossier.filePath("tous.pdf");
    impression.dialogue_impression = vers_pdf(pdf);

    hote->notifications.clear();
    const auto bilan = impression.PrintProfiles(true);
    ASSERT_TRUE(bilan);
    // The summary first, then each profile's page.
    EXPECT_EQ(bilan->profils_des_pages, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(pages_pdf(lire(pdf)), 5);
    EXPECT_EQ(bilan->resume.lignes.size(), 4u);
    EXPECT_EQ(etat->fichier.collection.profil_courant, 3);
    EXPECT_EQ(etat->fichier.collection.profil.num_profil, 3);
    // The pages are read from copies: the bench table stays open, the survey tells no change; the
    // view timer runs at 400 ms.
    EXPECT_TRUE(hote->commandes.empty());
    EXPECT_TRUE(hote->notifications.empty());
    EXPECT_TRUE(etat->drapeaux.tableau_banquettes_affiche);
    EXPECT_EQ(hote->minuteries[3], 400);
    EXPECT_EQ(impression.nom_travail(true), "front.log_4 Profil");
}

TEST_F(Sorties, JobNamesAndTheCurrentProfileAlone) {
    ouvrir("front.log", fichier_profils(12));
    Impression impression(*etat, *hote);
    EXPECT_EQ(impression.nom_travail(true), "front.log_12 Profil");
    EXPECT_EQ(impression.nom_travail(false), "front.log");

    etat->fichier.collection.profil_courant = 5;
    ASSERT_TRUE(lire_profil_courant(*etat, *hote));
    const QString pdf = dossier.filePath("courant.pdf");
    impression.dialogue_impression = vers_pdf(pdf);
    const auto bilan = impression.PrintProfiles(false);
    ASSERT_TRUE(bilan);
    EXPECT_EQ(bilan->profils_des_pages, std::vector<int>{5});
    EXPECT_EQ(pages_pdf(lire(pdf)), 1);
}

TEST_F(Sorties, TableOfValuesOpenPrintsTheDisplayedProfilesRecordFromEitherPrint) {
    ouvrir("front.log", fichier_profils(3));
    etat->fichier.collection.profil_courant = 2;
    ASSERT_TRUE(lire_profil_courant(*etat, *hote));
    etat->drapeaux.table_valeurs_affichee = true;
    Impression impression(*etat, *hote);
    const QString pdf = dossier.filePath("table.pdf");
    impression.dialogue_impression = vers_pdf(pdf);
    for (bool tous : {true, false}) {
        const auto bilan = impression.PrintProfiles(tous);
        ASSERT_TRUE(bilan);
        EXPECT_EQ(bilan->profils_des_pages, std::vector<int>{2});
        EXPECT_EQ(pages_pdf(lire(pdf)), 1);
        // The table of values stays shown.
        EXPECT_TRUE(etat->drapeaux.table_valeurs_affichee);
    }
    const auto bouton = impression.PrintFromButton();
    ASSERT_TRUE(bouton);
    EXPECT_EQ(bouton->profils_des_pages, std::vector<int>{2});
}

TEST_F(Sorties, PrintKeyPrintsEveryProfileAtTheWidthsScale) {
    ouvrir("front.log", fichier_profils(3));
    etat->fichier.collection.profil_courant = 2;
    ASSERT_TRUE(lire_profil_courant(*etat, *hote));
    Impression impression(*etat, *hote);
    impression.dialogue_impression = vers_pdf(dossier.filePath("bouton.pdf"));
    const auto bilan = impression.PrintFromButton();
    ASSERT_TRUE(bilan);
    EXPECT_EQ(bilan->profils_des_pages, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(bilan->geometrie.s, bilan->geometrie.c.HR / 800);
    EXPECT_EQ(etat->fichier.collection.profil_courant, 2);
    EXPECT_EQ(hote->minuteries[3], 1000);
}

// Printing writes a changed profile first and reads the pages from the file: where the file could
// not take the change (another program changed it, or it is protected), nothing is printed, the
// operator is told why, and the change stays on screen instead of being printed as the file holds
// it and then lost.
TEST_F(Sorties, PrintAfterAWriteTheFileRefusedStopsAndKeepsTheChange) {
    enum class Refus { autre_programme, protege };
    for (const Refus refus : {Refus::autre_programme, Refus::protege}) {
        for (const bool tous : {false, true}) {
            SCOPED_TRACE(static_cast<int>(refus) * 2 + tous);
            hote.reset();  // it listens to the survey it is given: it goes first
            etat = std::make_unique<Etat_application>();
            ouvrir("front.log", fichier_profils(3));
            const QString chemin = dossier.filePath("front.log");
            etat->drapeaux.tableau_banquettes_affiche = true;
            etat->fichier.collection.profil_courant = 2;
            ASSERT_TRUE(lire_profil_courant(*etat, *hote));
            etat->fichier.collection.profil.raie1().points[0].hd = 9.25f;
            etat->fichier.collection.profil_modifie = true;
            QByteArray sur_disque = fichier_profils(3);
            if (refus == Refus::autre_programme) {
                sur_disque = fichier_profils(1);
                ecrire(chemin, sur_disque);
            } else {
                ASSERT_EQ(::chmod(chemin.toLocal8Bit().constData(), 0444), 0);
            }
            hote->commandes.clear();
            hote->dialogues_essai.reponses = {false};  // not read again
            int dialogues_impression = 0;
            Impression impression(*etat, *hote);
            impression.dialogue_impression = [&](QPrinter&, QWidget*) { return ++dialogues_impression, true; };

            EXPECT_FALSE(impression.PrintProfiles(tous));
            EXPECT_EQ(dialogues_impression, 0);
            const QStringList dits = hote->dialogues_essai.questions + hote->dialogues_essai.avertissements;
            ASSERT_EQ(dits.size(), 1);
            EXPECT_TRUE(dits[0].startsWith(refus == Refus::autre_programme ? "Fichier modifié par un autre programme | "
                                                                           : "Enregistrement impossible | "))
                << dits[0].toStdString();
            EXPECT_TRUE(dits[0].contains("Rien n'a été imprimé : le profil modifié n'est pas enregistré."))
                << dits[0].toStdString();
            EXPECT_EQ(lire(chemin), sur_disque);
            EXPECT_TRUE(etat->fichier.collection.profil_modifie);
            EXPECT_EQ(etat->fichier.collection.profil_courant, 2);
            EXPECT_FLOAT_EQ(etat->fichier.collection.profil.raie1().points[0].hd, 9.25f);
            // The bench table stays open.
            EXPECT_TRUE(hote->commandes.empty());
            ::chmod(chemin.toLocal8Bit().constData(), 0644);
        }
    }
}

TEST_F(Sorties, CancelledPrintDialogPrintsNothingAndLeavesTheWindowsOpen) {
    ouvrir("front.log", fichier_profils(2));
    etat->drapeaux.fenetre_info_affichee = true;
    Impression impression(*etat, *hote);
    impression.dialogue_impression = [](QPrinter&, QWidget*) { return false; };
    EXPECT_FALSE(impression.PrintProfiles(true));
    EXPECT_TRUE(hote->commandes.empty());
    EXPECT_TRUE(etat->drapeaux.fenetre_info_affichee);
    EXPECT_EQ(etat->fichier.collection.profil_courant, 1);
}

TEST_F(Sorties, BenchPageRowsAsTheBenchTableWritesThem) {
    // Angle 0, distance 3: burden = 3 + (HD_0 - HD_i), depth = HT_0 - HT_i; tolerance 2.7..3.3.
    QString f = "NB_PROFIL=1\r\n" + essai::bloc(1, "10.0 5.0;6.0 5.5;2.0 6.0", forage);
    f.replace("HT=2.0\tHD=6.0\t", "HT=2.0\tHD=6.0\tfissure");
    ouvrir("banc.log", f.toLatin1());
    etat->drapeaux.table_valeurs_affichee = true;
    const Page_banquettes page = preparer_page_banquettes(*etat, charger_logo());
    ASSERT_EQ(page.lignes.size(), 3u);
    const std::vector<std::array<QString, 4>> attendu = {
        {"0.00m", "0.00m", "3.00m MAX", ""},
        {"4.00m", "4.00m", "2.50m", "Hors Tolerance"},
        {"8.00m", "8.00m", "2.00m MIN", "fissure"},
    };
    for (std::size_t i = 0; i < attendu.size(); ++i) {
        const Ligne_page_banquettes& l = page.lignes[i];
        EXPECT_EQ((std::array<QString, 4>{l.profondeur, l.profondeur_verticale, l.banquette, l.remarque}), attendu[i])
            << "row " << i;
    }
    // The page's rows are read from the profile: the table of values stays shown.
    EXPECT_TRUE(etat->drapeaux.table_valeurs_affichee);
    EXPECT_EQ(page.logo.largeur, 150);

    // Drawn: the grey shadow right of the frame, the frame's black, white elsewhere.
    QImage image(800, 700, QImage::Format_RGB32);
    QPainter p(&image);
    dessiner_page_banquettes(p, page, image.size());
    p.end();
    const int q = 800 / 6, bas = 20 * 3 + 40;
    EXPECT_EQ(image.pixel(4 * q + 5, bas - 5), qRgb(171, 171, 171));
    EXPECT_EQ(image.pixel(10, 50), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(4 * q + 40, 50), qRgb(255, 255, 255));
}

TEST(Fichier_bmp, HeaderFieldsOfA32BitPicture) {
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setPixel(0, 1, qRgb(10, 20, 30));  // bottom row, first pixel: first in the file
    const auto bloc = bmp::BitmapToDib(image);
    ASSERT_TRUE(bloc);
    const QByteArray b = QByteArray::fromStdString(bmp::entete_fichier(*bloc) + *bloc);
    // Rows of 3 x 4 = 12 bytes (a multiple of 4), 2 rows: 24 bytes of pixels after 54.
    ASSERT_EQ(b.size(), 78);
    EXPECT_EQ(b.left(2), "BM");
    EXPECT_EQ(u32(b, 2), 78u);
    EXPECT_EQ(u16(b, 6), 0);
    EXPECT_EQ(u16(b, 8), 0);
    EXPECT_EQ(u32(b, 10), 54u);
    EXPECT_EQ(u32(b, 14), 40u);
    EXPECT_EQ(u32(b, 18), 3u);
    EXPECT_EQ(u32(b, 22), 2u);
    EXPECT_EQ(u16(b, 26), 1);
    EXPECT_EQ(u16(b, 28), 32);
    EXPECT_EQ(u32(b, 30), 0u);
    EXPECT_EQ(u32(b, 34), 24u);
    for (int pos : {38, 42, 46, 50}) EXPECT_EQ(u32(b, pos), 0u);
    EXPECT_EQ(b.mid(54, 4), QByteArray("\x1e\x14\x0a\x00", 4));  // blue, green, red, 0
    EXPECT_EQ(b.mid(66, 4), QByteArray("\xff\xff\xff\x00", 4));  // top row after the bottom one

    EXPECT_FALSE(bmp::BitmapToDib(image, bmp::COMPRESSION_CHAMPS_BITS));
}

TEST(Fichier_bmp, PaletteFormHas256EntriesAndDataAt1078) {
    QImage image(5, 3, QImage::Format_Indexed8);
    image.setColorTable({qRgb(255, 255, 255), qRgb(200, 100, 50)});
    image.fill(0);
    image.setPixel(4, 2, 1);
    const auto bloc = bmp::BitmapToDib(image);
    ASSERT_TRUE(bloc);
    const QByteArray b = QByteArray::fromStdString(bmp::entete_fichier(*bloc) + *bloc);
    // Rows of 5 bytes padded to 8, 3 rows: 24 bytes after 14 + 40 + 256 x 4 = 1078.
    EXPECT_EQ(u32(b, 10), 1078u);
    EXPECT_EQ(u16(b, 28), 8);
    EXPECT_EQ(u32(b, 34), 24u);
    EXPECT_EQ(u32(b, 2), 1102u);
    ASSERT_EQ(b.size(), 1102);
    EXPECT_EQ(b.mid(54 + 4, 4), QByteArray("\x32\x64\xc8\x00", 4));  // entry 1: blue, green, red, 0
    EXPECT_EQ(b.mid(58 + 4 * 2, 4), QByteArray(4, '\0'));             // unused entries are 0
    EXPECT_EQ(static_cast<int>(b[1078 + 4]), 1);                       // bottom row, x = 4
}

TEST(Nom_capture, DateTimeAndProfileWithoutLeadingZeros) {
    const QDateTime moment(QDate(2013, 3, 5), QTime(14, 7));
    EXPECT_EQ(nom_capture("/PROFILS/front", moment, 3), "/PROFILS/front_5_3_2013_14h7_3.bmp");
    EXPECT_EQ(nom_capture("/PROFILS/name.bmp", moment, 3), "/PROFILS/name.bmp_5_3_2013_14h7_3.bmp");
}

TEST_F(Sorties, CaptureWritesTheViewAsABmpAndTellsAFileItCannotWrite) {
    ouvrir("front.log", fichier_profils(3));
    Capture capture(*etat, *hote);
    capture.maintenant = [] { return QDateTime(QDate(2013, 3, 5), QTime(14, 7)); };
    capture.choisir_fichier = [&](QWidget*) { return std::optional<QString>(dossier.filePath("vue.bmp")); };
    capture.CaptureToBmp();
    // The name chosen in the dialog is the file.
    const QString fichier = dossier.filePath("vue.bmp");
    EXPECT_EQ(QDir(dossier.path()).entryList({"*.bmp"}, QDir::Files), QStringList{"vue.bmp"});
    const QImage lue(fichier);
    ASSERT_FALSE(lue.isNull());
    EXPECT_EQ(lue.size(), QSize(800, 700));
    EXPECT_EQ(u32(lire(fichier), 10), 54u);
    // The view in print layout: the rock is drawn and the figures panel replaces the buttons.
    bool roche = false;
    for (int y = 127; y < 700 && !roche; y += 3)
        for (int x = 0; x < 800 && !roche; x += 3) roche = lue.pixel(x, y) == qRgb(231, 196, 129);
    EXPECT_TRUE(roche);
    EXPECT_TRUE(hote->dialogues_essai.avertissements.isEmpty());

    // A picture the dialog's question let go is replaced; a file of another kind under the name
    // (here the survey itself) is kept, and the operator told.
    capture.CaptureToBmp();
    EXPECT_FALSE(QImage(fichier).isNull());
    const QString releve = etat->fichier.chemin_fichier();
    const QByteArray texte = lire(releve);
    capture.choisir_fichier = [&](QWidget*) { return std::optional<QString>(releve); };
    capture.CaptureToBmp();
    EXPECT_EQ(lire(releve), texte);
    ASSERT_EQ(hote->dialogues_essai.avertissements.size(), 1);
    EXPECT_TRUE(hote->dialogues_essai.avertissements[0].startsWith("Capture impossible | "));
    EXPECT_TRUE(hote->dialogues_essai.avertissements[0].contains("n'est pas une image BMP"));
    hote->dialogues_essai.avertissements.clear();

    // No "PROFILS" folder: nothing written, and the operator is told why.
    capture.choisir_fichier = [&](QWidget*) { return std::optional<QString>(dossier.filePath("PROFILS/vue.bmp")); };
    capture.CaptureToBmp();
    EXPECT_FALSE(QFileInfo::exists(dossier.filePath("PROFILS")));
    ASSERT_EQ(hote->dialogues_essai.avertissements.size(), 1);
    EXPECT_TRUE(hote->dialogues_essai.avertissements[0].startsWith("Capture impossible | La capture n'a pas pu"));

    // Cancelled: nothing written, the flags as they were.
    capture.choisir_fichier = [](QWidget*) { return std::nullopt; };
    const int avant = static_cast<int>(QDir(dossier.path()).entryList(QDir::Files).size());
    capture.CaptureToBmp();
    EXPECT_EQ(QDir(dossier.path()).entryList(QDir::Files).size(), avant);
    EXPECT_FALSE(etat->drapeaux.table_valeurs_affichee);
}

// Printing and capture lay out the view for paper through its layout value: the screen's flags
// (panel, table of values, full repaint) are as they were before, whatever they were.
TEST_F(Sorties, PrintingAndCaptureLeaveTheScreenFlagsAsTheyWere) {
    ouvrir("front.log", fichier_profils(3));
    // The window's repaint after a print is a tick, whose erase alternates: that count is the
    // tick's, not a flag of the layout.
    const auto drapeaux = [&] {
        Drapeaux_ecran d = etat->drapeaux;
        d.compte_clignotement = 0;
        return d;
    };
    for (const bool table : {false, true}) {
        SCOPED_TRACE(table ? "table of values shown" : "profile view");
        Drapeaux_ecran& e = etat->drapeaux;
        e.table_valeurs_affichee = table;
        e.dessin_complet = false;
        e.ecran_courant = ecran::vue_profil;
        const Drapeaux_ecran avant = drapeaux();
        Impression impression(*etat, *hote);
        impression.dialogue_impression = vers_pdf(dossier.filePath("p.pdf"));
        ASSERT_TRUE(impression.PrintProfiles(true));
        EXPECT_EQ(drapeaux(), avant);
        ASSERT_TRUE(impression.PrintFromButton());
        EXPECT_EQ(drapeaux(), avant);
        ASSERT_TRUE(impression.PrintProfiles(false));
        EXPECT_EQ(drapeaux(), avant);
        Capture capture(*etat, *hote);
        capture.choisir_fichier = [&](QWidget*) { return std::optional<QString>(dossier.filePath("vue")); };
        capture.CaptureToBmp();
        EXPECT_EQ(drapeaux(), avant);
    }
}

// A host whose window shows child widgets over the client area, as the table of values does.
class Hote_avec_fenetre : public essai::Hote_essai {
public:
    using Hote_essai::Hote_essai;
    QMainWindow fenetre;
    QWidget* parent_dialogues() override { return &fenetre; }
};

TEST(Sorties_enfants, CaptureDrawsTheWidgetsOverTheClientAreaWithoutTheirBackground) {
    QTemporaryDir dossier;
    auto etat = std::make_unique<Etat_application>();
    const QString chemin = dossier.filePath("f.log");
    ecrire(chemin, fichier_profils(1));
    etat->fichier.config = orvaline::Config(dossier.filePath("Config.cfg").toStdString());
    Hote_avec_fenetre hote(*etat);
    essai::creer_ressources(*etat);
    ASSERT_TRUE(essai::ouvrir(*etat, hote, chemin));
    hote.OnTimer(3);

    auto* client = new QWidget;
    hote.fenetre.setCentralWidget(client);
    hote.fenetre.resize(800, 760);
    auto* table = new QWidget(client);  // stands for the table of values
    table->setGeometry(100, 300, 50, 50);
    table->setAutoFillBackground(true);
    QPalette rouge = table->palette();
    rouge.setColor(QPalette::Window, QColor(255, 0, 0));
    table->setPalette(rouge);
    auto* cible_tap = new QWidget(client);  // a transparent tap target over the panel
    cible_tap->setGeometry(0, 0, 266, 100);
    hote.fenetre.show();
    etat->drapeaux.table_valeurs_affichee = true;

    Capture capture(*etat, hote);
    capture.maintenant = [] { return QDateTime(QDate(2013, 3, 5), QTime(14, 7)); };
    capture.choisir_fichier = [&](QWidget*) { return std::optional<QString>(dossier.filePath("t.bmp")); };
    capture.CaptureToBmp();
    const QImage lue(dossier.filePath("t.bmp"));
    ASSERT_FALSE(lue.isNull());
    EXPECT_EQ(lue.pixel(120, 320), qRgb(255, 0, 0));
    // Under the tap target the top band shows through as the last pass drew it on the canvas.
    for (QPoint p : {QPoint(10, 10), QPoint(130, 50), QPoint(260, 95)})
        EXPECT_EQ(lue.pixel(p), hote.image.pixel(p)) << p.x() << "," << p.y();
}

TEST_F(Sorties, TopViewCaptureGoesToTheStemOfTheSaveDialog) {
    ouvrir("front.log", fichier_profils(3));
    hote->ecrans.entrer_vue_dessus();
    hote->OnTimer(10);
    Capture capture(*etat, *hote);
    capture.maintenant = [] { return QDateTime(QDate(2013, 3, 5), QTime(14, 7)); };
    QString vu;
    capture.dialogue_save = [&](QWidget*, const QString& chemin) {
        vu = chemin;
        return std::optional<QString>(dossier.filePath("dessus"));
    };
    capture.CapturePath = "avant";
    capture.CaptureTopViewToBmp();
    EXPECT_EQ(vu, "avant");
    EXPECT_EQ(capture.CapturePath, dossier.filePath("dessus"));
    // Named with the number profil_courant holds once the top view is drawn.
    const QString nom = QString("dessus_5_3_2013_14h7_%1.bmp").arg(etat->fichier.collection.profil_courant);
    EXPECT_FALSE(QImage(dossier.filePath(nom)).isNull());
}

TEST(Dialogue_save, TypedNameGoesToTheVolumesProfilsFolder) {
    Dialogue_save d("ancien", {{"/media/E", "CLE"}, {"/", "SYSTEME"}});
    EXPECT_EQ(d.volumes()->itemText(0), "/media/E-CLE");
    d.saisie()->setText("n");
    EXPECT_EQ(d.chemin(), "/media/E/PROFILS/n");
    d.volumes()->setCurrentIndex(1);
    EXPECT_EQ(d.chemin(), "/media/E/PROFILS/n");  // the volume counts from the next change of the name
    d.saisie()->setText("m");
    EXPECT_EQ(d.chemin(), "/PROFILS/m");

    Dialogue_save sans_volume("ancien", {});
    sans_volume.saisie()->setText("n");
    EXPECT_EQ(sans_volume.chemin(), "n");
}

TEST(Clavier_ecran, StartedWithoutAShellOnlyWhenInstalledAndClosedIfOurs) {
    Clavier_ecran absent("orvaline-clavier-absent");
    absent.demarrer();
    EXPECT_FALSE(absent.actif());
    absent.fermer();

    // "cat" stands for the keyboard: it runs until it is told to end.
    Clavier_ecran clavier("cat");
    clavier.demarrer();
    EXPECT_TRUE(clavier.actif());
    clavier.fermer();
    EXPECT_FALSE(clavier.actif());
}

class Ligne_pdf : public ::testing::Test {
protected:
    QTemporaryDir dossier;
    int executer(const QString& sortie, const QString& entree, std::string& erreurs) {
        return executer({sortie.toStdString(), entree.toStdString()}, erreurs);
    }
    // "orvaline --print-pdf" followed by args.
    int executer(std::vector<std::string> args, std::string& erreurs) {
        args.insert(args.begin(), {"orvaline", "--print-pdf"});
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        std::ostringstream err;
        const orvaline::Commande commande = orvaline::analyser_arguments(static_cast<int>(argv.size()), argv.data());
        const int code = orvaline::executer_pdf(commande, err, dossier.filePath("absent.cfg").toStdString());
        erreurs = err.str();
        return code;
    }
};

TEST_F(Ligne_pdf, EveryProfileOnItsPageAndTheInputUntouched) {
    // Without BOURRAGE lines the window would complete the file; the command leaves it as it is.
    QByteArray contenu = fichier_profils(3);
    contenu.replace("BOURRAGE=2.50\r\n", "");
    const QString entree = dossier.filePath("front.log");
    ecrire(entree, contenu);
    ::chmod(entree.toLocal8Bit().constData(), 0444);
    std::string erreurs;
    ASSERT_EQ(executer(dossier.filePath("front.pdf"), entree, erreurs), 0) << erreurs;
    EXPECT_EQ(lire(entree), contenu);
    const QByteArray pdf = lire(dossier.filePath("front.pdf"));
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_EQ(pages_pdf(pdf), 1 + 3);  // the summary and the three profiles
}

TEST_F(Ligne_pdf, OutputThatCannotBeReplacedIsRefused) {
    const QString entree = dossier.filePath("front.log");
    ecrire(entree, fichier_profils(1));
    std::string erreurs;
    EXPECT_EQ(executer(entree, entree, erreurs), 2);
    EXPECT_NE(erreurs.find("le fichier de profils lu"), std::string::npos);
    EXPECT_EQ(lire(entree), fichier_profils(1));
    EXPECT_EQ(executer(dossier.path(), entree, erreurs), 2);
    EXPECT_EQ(executer("/dev/null", entree, erreurs), 2);
    EXPECT_EQ(executer(dossier.filePath("x.pdf"), dossier.filePath("absent.log"), erreurs), 2);
    EXPECT_FALSE(QFileInfo::exists(dossier.filePath("x.pdf")));
}

// The PDF replaces only a PDF, or an empty file: a survey given where the PDF's name was forgotten
// ("--print-pdf a.log b.log"), or any other document, is refused by name and nothing is written.
TEST_F(Ligne_pdf, OutputReplacesOnlyAPdf) {
    const QString a = dossier.filePath("a.log"), b = dossier.filePath("b.log");
    ecrire(a, fichier_profils(1));
    ecrire(b, fichier_profils(2));
    std::string erreurs;
    EXPECT_EQ(executer({a.toStdString(), b.toStdString()}, erreurs), 2);
    EXPECT_EQ(erreurs, "orvaline : la sortie SORTIE.pdf manque : « " + a.toStdString() +
                           " » est un fichier de profils, pas le PDF à écrire (usage : orvaline --print-pdf "
                           "SORTIE.pdf FICHIER.log...)\n");
    EXPECT_EQ(executer({dossier.filePath("C.LOG").toStdString(), b.toStdString()}, erreurs), 2);
    EXPECT_FALSE(QFileInfo::exists(dossier.filePath("C.LOG")));

    const struct {
        const char* nom;
        QByteArray avant;
        bool remplace;
    } cas[] = {
        {"releve.pdf", fichier_profils(1), false},
        {"notes.txt", "quelques notes", false},
        {"ancien.pdf", "%PDF-1.4\n%ancien", true},
        {"vide.pdf", "", true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        const QString sortie = dossier.filePath(c.nom);
        ecrire(sortie, c.avant);
        const int code = executer(sortie, b, erreurs);
        if (c.remplace) {
            EXPECT_EQ(code, 0) << erreurs;
            EXPECT_EQ(pages_pdf(lire(sortie)), 1 + 2);
        } else {
            EXPECT_EQ(code, 2);
            EXPECT_EQ(erreurs, "orvaline : " + sortie.toStdString() +
                                   " : le fichier existant n'est pas un PDF (il ne commence pas par « %PDF- ») ; il "
                                   "n'est pas remplacé\n");
            EXPECT_EQ(lire(sortie), c.avant);
        }
    }
    EXPECT_EQ(lire(a), fichier_profils(1));
    EXPECT_EQ(lire(b), fichier_profils(2));
}

// Another user's link in a shared folder (sticky, writable by all) is not followed by the PDF either.
TEST_F(Ligne_pdf, AnotherUsersLinkInASharedFolderIsNotFollowed) {
    if (::geteuid() != 0) GTEST_SKIP() << "planting another user's link takes root (setuid in a child)";
    const QString entree = dossier.filePath("front.log");
    ecrire(entree, fichier_profils(1));
    const std::filesystem::path partage = dossier.filePath("partage").toStdString();
    ASSERT_TRUE(orvaline::essai::creer_dossier_partage(partage));
    const QString secret = dossier.filePath("secret.pdf");
    ecrire(secret, "%PDF-1.4\n%le PDF de root");
    if (!orvaline::essai::planter_lien(partage, "out.pdf", secret.toStdString()))
        GTEST_SKIP() << "this process cannot take the user nobody";
    std::string erreurs;
    EXPECT_EQ(executer(QString::fromStdString((partage / "out.pdf").string()), entree, erreurs), 2);
    EXPECT_NE(erreurs.find("lien symbolique d'un autre utilisateur dans un dossier partagé"), std::string::npos)
        << erreurs;
    EXPECT_EQ(lire(secret), "%PDF-1.4\n%le PDF de root");
}

// The input is read through one descriptor that never blocks: a FIFO, a folder, a device, a
// missing file are refused at once with their cause named (the command used to name none, and a
// FIFO hung its private copy).
TEST_F(Ligne_pdf, InputRefusalNamesItsCause) {
    const QString tube = dossier.filePath("tube.log");
    ASSERT_EQ(::mkfifo(tube.toLocal8Bit().constData(), 0600), 0);
    const struct {
        QString entree;
        const char* cause;
    } cas[] = {{tube, "c'est un tube (FIFO)"},
               {dossier.path(), "c'est un dossier"},
               {"/dev/zero", "c'est un périphérique"},
               {dossier.filePath("absent.log"), "fichier introuvable"}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.entree.toStdString());
        std::string erreurs;
        EXPECT_EQ(executer(dossier.filePath("x.pdf"), c.entree, erreurs), 2);
        EXPECT_EQ(erreurs.rfind("orvaline : " + c.entree.toStdString() + " : Impossible d'ouvrir ce fichier : " + c.cause, 0), 0u)
            << erreurs;
    }
    EXPECT_FALSE(QFileInfo::exists(dossier.filePath("x.pdf")));
}

// The loading block's lines where the page could mislead: an unbounded clearance is never a
// number, a hole left without charge throws nothing, a long list of decks stops before the logo,
// and a hole whose settings were refused says so instead of printing figures.
TEST(Bloc_chargement, UnboundedNoChargeManyDecksAndRefusedSettings) {
    orvaline::Profil profil;
    profil.avec_forage = true;
    profil.forage.distance = 3.0f;
    profil.forage.bourrage = 2.0f;

    orvaline::Chargement_trou c;
    c.avec_forage = true;
    c.charge_lineaire = 7.4654;
    c.longueur_colonne = 9.0;
    c.masse = 67.2;
    c.masse_bouchons = 52.3;
    c.banquette_limite = 1.6556;
    c.limite = 300.0;
    c.portee_bouchons = {orvaline::PORTEE_ILLIMITEE, orvaline::Cause_portee::eclatement_front, 6.5, 3};
    for (int i = 0; i < 8; ++i) c.bouchons.push_back({2.5 + i, 3.0 + i});
    QStringList l = textes_chargement(profil, c);
    EXPECT_TRUE(l.contains("Colonne : 2.00 à 11.00 m"));
    EXPECT_TRUE(l.contains("Bouchons : 8"));
    EXPECT_TRUE(l.contains("   6.50 à 7.00 m"));  // the fifth
    EXPECT_FALSE(l.contains("   7.50 à 8.00 m"));
    EXPECT_TRUE(l.contains("   et 3 autres"));
    EXPECT_TRUE(l.contains("Portée : illimitée"));
    EXPECT_TRUE(l.contains("   (éclatement du front à 6.50 m)"));
    EXPECT_EQ(l.last(), "au-delà de la limite de 300 m");
    EXPECT_LE(l.size(), 19);  // the lines above the logo, 20 pixels apart

    // Decks over the whole column: no charge, nothing thrown, within the limit.
    c.masse_bouchons = 0.0;
    c.portee_bouchons = {};
    l = textes_chargement(profil, c);
    EXPECT_TRUE(l.contains("Masse avec bouchons : 0.0 kg"));
    EXPECT_TRUE(l.contains("Portée : aucune (aucune charge)"));
    EXPECT_EQ(l.last(), "dans la limite de 300 m");

    EXPECT_EQ(textes_chargement(profil, orvaline::Chargement_trou{}),
              QStringList({"Chargement du trou", "non calculé : réglages du tir refusés"}));
    profil.avec_forage = false;
    EXPECT_TRUE(textes_chargement(profil, c).isEmpty());
}

}  // namespace
