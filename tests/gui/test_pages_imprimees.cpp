// SPDX-License-Identifier: GPL-3.0-or-later
// The printed record read back from the PDF's text (pdftotext): every row of a long profile, the
// header of every further page, the foot line of each page, the summary against the report, and
// a profile without drilling values.
#include <QDir>
#include <QPageSize>
#include <QPdfWriter>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <sstream>

#include "tests/support/Texte_profil_qt.h"
#include "etat/Etat_application.h"
#include "output/Hote_sans_fenetre.h"
#include "output/Impression.h"
#include "etat/Lecture_profil.h"
#include "output/Impression_pdf.h"
#include "report/Arguments.h"
#include "output/Page_resume.h"
#include "report/Rapport.h"
#include "report/Resume_rapport.h"

namespace {

const QString ECHANTILLONS = QStringLiteral(TEST_DATA_DIR "/../../samples");

// The text of the PDF's pages, one string per page, laid out as printed; empty without pdftotext.
QStringList pages_texte(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return {};
    QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
    return pages;
}

class Pages_imprimees : public ::testing::Test {
protected:
    QTemporaryDir dossier;
    void SetUp() override {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) GTEST_SKIP() << "pdftotext missing";
    }
    // orvaline --print-pdf SORTIE.pdf FICHIERS...; the exit status, the errors in erreurs.
    // options: the blast's settings given on the command line; "Reglages_tir.cfg" is looked for in
    // the temporary folder.
    int imprimer(const QString& sortie, const QStringList& entrees, std::string& erreurs,
                 const std::vector<std::string>& options = {}) {
        std::vector<std::string> args = {"orvaline", "--print-pdf", sortie.toStdString()};
        for (const QString& e : entrees) args.push_back(e.toStdString());
        args.insert(args.end(), options.begin(), options.end());
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        std::ostringstream err;
        const orvaline::Commande commande = orvaline::analyser_arguments(static_cast<int>(argv.size()), argv.data());
        const int code = orvaline::executer_pdf(commande, err, dossier.filePath("absent.cfg").toStdString());
        erreurs = err.str();
        return code;
    }
    QString ecrire(const QString& nom, const QByteArray& contenu) {
        QFile f(dossier.filePath(nom));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenu);
        return f.fileName();
    }
};

// A vertical hole 3 m behind a face of 150 points 0.1 m apart: HT = 20.0 - 0.1 i, the vertical
// depth 0.1 i, the burden 3 + 5 - HD. Every point is above the bottom 20 - 16 = 4. Point 40 stands
// out (HD 4.0: burden 4.00, the largest), point 120 is hollow (HD 6.5: 1.50, the smallest); both
// lie outside 3 +- 10 % and have no remark; point 7 has one.
QByteArray profil_150_points() {
    QStringList points;
    for (int i = 0; i < 150; ++i) {
        const QString hd = i == 40 ? "4.0" : i == 120 ? "6.5" : "5.0";
        points << QString("%1.%2 %3").arg((200 - i) / 10).arg((200 - i) % 10).arg(hd);
    }
    QString bloc = essai::bloc(1, points.join(';'),
                               essai::forage({.trou = 7, .profondeur = "16.0", .banquette_mesuree = "3.0"}));
    bloc.replace("HT=19.3\tHD=5.0\t", "HT=19.3\tHD=5.0\tfissure");
    return ("NB_PROFIL=1\r\n" + bloc).toLatin1();
}

// The rows of the bench tables of these pages: vertical depth -> how many times printed; the
// MIN and MAX rows ("vertical depth burden") and the remarks by vertical depth.
struct Lignes_lues {
    std::map<QString, int> vues;
    std::map<QString, QString> marques, remarques;
};
Lignes_lues lignes_lues(const QStringList& pages) {
    const QRegularExpression ligne(R"(^[ \t]*(\d+\.\d\d)m[ \t]+(\d+\.\d\d)m[ \t]+(\d+\.\d\d)m( MIN| MAX)?[ \t]*(.*)$)",
                                   QRegularExpression::MultilineOption);
    Lignes_lues l;
    for (const QString& page : pages) {
        for (auto it = ligne.globalMatch(page); it.hasNext();) {
            const auto m = it.next();
            ++l.vues[m.captured(2)];
            if (!m.captured(4).isEmpty()) l.marques[m.captured(4).trimmed()] = m.captured(2) + " " + m.captured(3);
            if (!m.captured(5).trimmed().isEmpty()) l.remarques[m.captured(2)] = m.captured(5).trimmed();
        }
    }
    return l;
}

void attendre_150_lignes(const Lignes_lues& l) {
    ASSERT_EQ(l.vues.size(), 150u);
    for (int i = 0; i < 150; ++i) {
        const QString v = QString::number(i / 10.0, 'f', 2);
        EXPECT_EQ(l.vues.at(v), 1) << "vertical depth " << v.toStdString();
    }
    EXPECT_EQ(l.marques.at("MAX"), "4.00 4.00");
    EXPECT_EQ(l.marques.at("MIN"), "12.00 1.50");
    EXPECT_EQ(l.remarques, (std::map<QString, QString>{{"0.70", "fissure"}, {"4.00", "Hors Tolerance"}, {"12.00", "Hors Tolerance"}}));
}

TEST_F(Pages_imprimees, EveryRowOfA150PointProfileIsOnPaperWithItsMarksAndHeaders) {
    const QString entree = ecrire("long.log", profil_150_points());
    std::string erreurs;
    ASSERT_EQ(imprimer(dossier.filePath("long.pdf"), {entree}, erreurs), 0) << erreurs;
    const QStringList pages = pages_texte(dossier.filePath("long.pdf"));
    ASSERT_GE(pages.size(), 3);  // the summary, the first page, at least one further page

    // Rows: depth along the hole, vertical depth, burden with its mark, remark; the header on
    // every page after the summary.
    for (int k = 1; k < pages.size(); ++k)
        EXPECT_TRUE(pages[k].contains("Profondeur Verticale") && pages[k].contains("Remarques")) << "page " << k + 1;
    attendre_150_lignes(lignes_lues(pages.mid(1)));

    // Every page's foot line: the file, the profile and its hole, the time of printing, page k / n.
    const QRegularExpression date(R"(imprimé le \d\d/\d\d/\d{4} à \d\d:\d\d)");
    for (int k = 0; k < pages.size(); ++k) {
        const QString attendu = k == 0 ? "long.log - Résumé - " : "long.log - Profil 1 / 1 - Trou n° 7 - ";
        EXPECT_TRUE(pages[k].contains(attendu)) << pages[k].toStdString();
        EXPECT_TRUE(pages[k].contains(date));
        EXPECT_TRUE(pages[k].contains(QString("page %1 / %2").arg(k + 1).arg(pages.size())));
    }
}

TEST_F(Pages_imprimees, TheDisplayedProfileAndThePrintKeyPrintEveryRowToo) {
    const QString entree = ecrire("long.log", profil_150_points());
    for (const Pages pages : {Pages::courant, Pages::bouton, Pages::table_valeurs}) {
        auto etat = std::make_unique<Etat_application>();
        orvaline::preparer_sans_fenetre(*etat, orvaline::CLIENT_PDF);
        Etat_fichier& f = etat->fichier;
        f.config = orvaline::Config(dossier.filePath("absent.cfg").toStdString());
        ASSERT_TRUE(ouvrir_dans_etat(f, entree));
        etat->drapeaux.table_valeurs_affichee = pages == Pages::table_valeurs;
        Hote_sans_fenetre hote(orvaline::CLIENT_PDF);
        Impression impression(*etat, hote);
        QPdfWriter pdf(dossier.filePath("page.pdf"));
        pdf.setResolution(600);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        const Bilan_impression bilan = impression.imprimer_pages(pdf, pages);
        const QStringList lues = pages_texte(dossier.filePath("page.pdf"));
        SCOPED_TRACE(static_cast<int>(pages));
        ASSERT_EQ(lues.size(), static_cast<int>(bilan.profils_des_pages.size()));
        EXPECT_GE(lues.size(), 2);
        for (const QString& page : lues) {
            EXPECT_TRUE(page.contains("Profondeur Verticale"));
            EXPECT_TRUE(page.contains(QString("long.log - Profil 1 / 1 - Trou n° 7 - ")));
        }
        attendre_150_lignes(lignes_lues(lues));
        EXPECT_EQ(etat->drapeaux.table_valeurs_affichee, pages == Pages::table_valeurs);
    }
}

TEST_F(Pages_imprimees, SummaryFiguresAreTheReportsForEveryProfileOfTheSamples) {
    for (const QString nom : {"front.log", "trois_raies.log", "ancien_forage.log"}) {
        SCOPED_TRACE(nom.toStdString());
        const QString echantillon = QDir(ECHANTILLONS).filePath(nom);
        ASSERT_TRUE(QFile::exists(echantillon));
        orvaline::Rapport rapport;
        ASSERT_TRUE(orvaline::construire_rapport(echantillon.toStdString(), {}, rapport));
        const orvaline::Resume resume = orvaline::resume_rapport(rapport);

        // The summary's figures are the report's own (floats there, to their last decimal).
        for (std::size_t i = 0; i < rapport.profils.size(); ++i) {
            const orvaline::Profil_rapport& p = rapport.profils[i];
            const orvaline::Ligne_resume& l = resume.lignes[i];
            EXPECT_EQ(l.num_profil, p.num_profil);
            if (!l.avec_banquettes) continue;
            EXPECT_NEAR(l.banquette_min, p.mesures.banquette_min, 1e-4);
            EXPECT_NEAR(l.position_min, p.mesures.position_min, 1e-4);
            EXPECT_NEAR(l.banquette_max, p.mesures.banquette_max, 1e-4);
            EXPECT_NEAR(l.position_max, p.mesures.position_max, 1e-4);
            EXPECT_NEAR(l.banquette_moyenne, p.mesures.banquette_moyenne, 1e-4);
            EXPECT_NEAR(l.banquette_pied, p.mesures.banquette_pied, 1e-4);
            EXPECT_NEAR(l.surprofondeur, p.mesures.surprofondeur, 1e-4);
            EXPECT_NEAR(l.surface, p.mesures.surface_profil, 1e-3);
            EXPECT_NEAR(l.banquette_sommet, p.forage.distance, 1e-6);
        }
        for (std::size_t i = 0; i < rapport.profils.size(); ++i) {
            const orvaline::Proposition_forage& pr = rapport.profils[i].proposition;
            const orvaline::Ligne_resume& l = resume.lignes[i];
            ASSERT_EQ(l.sans_proposition, pr.raison);
            if (!pr.existe()) continue;
            EXPECT_NEAR(l.proposition_distance, pr.propose.distance, 1e-6);
            EXPECT_NEAR(l.proposition_angle, pr.propose.angle, 1e-6);
            EXPECT_NEAR(l.proposition_profondeur, pr.propose.profondeur, 1e-6);
            EXPECT_DOUBLE_EQ(l.proposition_min, pr.propose.banquette_min);
            EXPECT_DOUBLE_EQ(l.proposition_max, pr.propose.banquette_max);
            EXPECT_EQ(l.proposition_hors_tolerance, pr.propose.hors_tolerance());
        }

        // And the printed summary shows them: its rows read back from the PDF of the same file.
        std::string erreurs;
        const QString pdf = dossier.filePath(nom + ".pdf");
        ASSERT_EQ(imprimer(pdf, {echantillon}, erreurs), 0) << erreurs;
        const QStringList pages = pages_texte(pdf);
        ASSERT_FALSE(pages.isEmpty());
        std::vector<QStringList> lus;
        for (const QString& l : pages[0].split('\n')) {
            const QStringList mots = l.simplified().split(' ');
            bool entier = false;
            mots[0].toInt(&entier);
            if (entier && mots.size() >= 13) lus.push_back(mots);
        }
        ASSERT_EQ(lus.size(), resume.lignes.size());
        for (std::size_t i = 0; i < lus.size(); ++i) {
            QStringList attendu = cellules_resume(resume.lignes[i]);
            attendu.removeAll(QString());  // the drilling mark's empty cell reads as nothing
            EXPECT_EQ(lus[i], attendu) << "profile " << i + 1;
        }
        EXPECT_TRUE(pages[0].contains(QStringLiteral("Forage proposé")));
    }
}

TEST_F(Pages_imprimees, SummaryRowsOfTwoProfilesCarryTheProposedHole) {
    // Profile 1 (the report's tests work it by hand): current hole 3 m behind the crest, burdens 3,
    // 2, 0.5 at depths 0, 4, 9 (mean 1.83, surface 16.25), one out of 2.5 +- 20 %; proposed: angle 0,
    // D = 5.5, depth 11, burdens 5.5, 4.5, 3 with two too large. Profile 2 has no drilling values:
    // "-" everywhere but its face height, "sans", and no proposal.
    std::string erreurs;
    const QString pdf = dossier.filePath("deux.pdf");
    ASSERT_EQ(imprimer(pdf, {QStringLiteral(TEST_DATA_DIR "/rapport_deux_profils.log")}, erreurs), 0) << erreurs;
    const QStringList pages = pages_texte(pdf);
    ASSERT_FALSE(pages.isEmpty());
    QStringList lignes;
    for (const QString& l : pages[0].split('\n'))
        if (QRegularExpression(QStringLiteral("^\\s*[12]\\s+[-0-9]")).match(l).hasMatch()) lignes << l.simplified();
    // Then its loading with the default settings (worked by hand in the report's tests): 73.5 kg
    // with one deck over the thin toe, the hole throwing 261.6 m.
    EXPECT_EQ(lignes, QStringList({"1 1 3.00 0.50 9.00 3.00 0.00 1.83 0.50 1.00 10.00 16.25 1 5.50 0.0 11.00 3.00 5.50 2 "
                                   "73.5 1 261.6",
                                   "2 - - - - - - - - - 8.00 - - sans - - - - - - - - -"}));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Chargement")));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Explosif : 73.5 kg au total (avec bouchons) ; plus grande portée : "
                                                 "profil n° 1 (trou n° 1), 261.6 m (éclatement du front), dans la limite")))
        << pages[0].toStdString();
}

// The lines of a page's loading block as pdftotext lays them out beside the bench table.
bool bloc_contient(const QString& page, const QStringList& lignes) {
    const QString simple = page.simplified();
    for (const QString& l : lignes)
        if (!simple.contains(l)) return false;
    return true;
}

TEST_F(Pages_imprimees, EachHolesPageCarriesItsLoadingWithTheSettingsGiven) {
    // Profile 1: m = 1200 pi 0.102^2 / 4 = 9.81 kg/m over 2.5..11 m (83.3 kg). Default settings:
    // B_lim = sqrt(m) (800 / (9.81 * 300))^(1/2.6) = 1.90, the toe (b 0.5 at 9 m) alone is thin,
    // deck 8.5..9.5 (73.5 kg), the clearance 81.55 (sqrt(m) / 2)^2.6 = 261.6 m from b 2 at 4 m.
    const QString entree = QStringLiteral(TEST_DATA_DIR "/rapport_deux_profils.log");
    std::string erreurs;
    ASSERT_EQ(imprimer(dossier.filePath("defaut.pdf"), {entree}, erreurs), 0) << erreurs;
    QStringList pages = pages_texte(dossier.filePath("defaut.pdf"));
    ASSERT_GE(pages.size(), 3);
    EXPECT_TRUE(bloc_contient(pages[1], {"Chargement du trou", "Colonne : 2.50 à 11.00 m", "Charge linéaire : 9.81 kg/m",
                                         "Bouchons : 1", "8.50 à 9.50 m", "Masse avec bouchons : 73.5 kg",
                                         "Masse sans bouchons : 83.3 kg", "B lim : 1.90 m", "Portée : 261.6 m",
                                         "(éclatement du front à 4.00 m)", "dans la limite de 300 m"}))
        << pages[1].toStdString();
    // Profile 2 has no drilling values: no loading.
    EXPECT_FALSE(pages[2].contains("Chargement du trou")) << pages[2].toStdString();

    // --limite 100: B_lim = 3.1314 (800 / 981)^(1/2.6) = 2.90, so both points below the stemming
    // are thin and one deck covers 3.5..9.5; 2.5 m of charge (24.5 kg) and the cratering over
    // S = 2.5 throws 81.55 (3.1314 / 2.5)^2.6 = 146.5 m, beyond 100.
    ASSERT_EQ(imprimer(dossier.filePath("limite.pdf"), {entree}, erreurs, {"--limite", "100"}), 0) << erreurs;
    pages = pages_texte(dossier.filePath("limite.pdf"));
    ASSERT_GE(pages.size(), 2);
    EXPECT_TRUE(bloc_contient(pages[1], {"3.50 à 9.50 m", "Masse avec bouchons : 24.5 kg", "B lim : 2.90 m",
                                         "Portée : 146.5 m", "(cratère)", "au-delà de la limite de 100 m"}))
        << pages[1].toStdString();
    EXPECT_TRUE(pages[0].contains(QStringLiteral("profil n° 1 (trou n° 1), 146.5 m (cratère), au-delà de la limite")))
        << pages[0].toStdString();
}

TEST_F(Pages_imprimees, RefusedSettingsPrintNothing) {
    const QString entree = QStringLiteral(TEST_DATA_DIR "/rapport_deux_profils.log");
    ecrire("Reglages_tir.cfg", "DENSITE = 0\n");
    std::string erreurs;
    EXPECT_EQ(imprimer(dossier.filePath("refus.pdf"), {entree}, erreurs), 2);
    EXPECT_NE(erreurs.find("DENSITE (ligne 1)"), std::string::npos) << erreurs;
    EXPECT_FALSE(QFile::exists(dossier.filePath("refus.pdf")));
    // The option replaces the refused value.
    EXPECT_EQ(imprimer(dossier.filePath("densite.pdf"), {entree}, erreurs, {"--densite", "1.2"}), 0) << erreurs;
    EXPECT_TRUE(QFile::exists(dossier.filePath("densite.pdf")));
}

TEST_F(Pages_imprimees, AProfileWithoutDrillingValuesHasNoHoleNoBurdenAndNoMark) {
    // Profile 4 of the sample has no drilling values; profile 3 before it has hole 3.
    const QString echantillon = QDir(ECHANTILLONS).filePath("front.log");
    std::string erreurs;
    ASSERT_EQ(imprimer(dossier.filePath("front.pdf"), {echantillon}, erreurs), 0) << erreurs;
    const QStringList pages = pages_texte(dossier.filePath("front.pdf"));
    int vues = 0;
    for (const QString& page : pages) {
        if (!page.contains("front.log - Profil 4 / 8 - ")) continue;
        ++vues;
        EXPECT_TRUE(page.contains("front.log - Profil 4 / 8 - sans valeurs de forage - "));
        // Its table from the header down: vertical depths and remarks only.
        const QString table = page.mid(page.indexOf("Profondeur Verticale"));
        EXPECT_FALSE(table.contains("MIN") || table.contains("MAX") || table.contains("Hors Tolerance")) << table.toStdString();
        EXPECT_FALSE(table.contains(QRegularExpression(R"(-\d)"))) << table.toStdString();
        const QRegularExpression chiffre(R"(^-?\d+\.\d\dm$)");
        int lignes = 0;
        for (const QString& l : table.split('\n')) {
            const QStringList mots = l.simplified().split(' ');
            if (!mots[0].contains(chiffre)) continue;
            ++lignes;
            EXPECT_EQ(mots.filter(chiffre).size(), 1) << "a second figure on the row " << l.toStdString();
        }
        EXPECT_GT(lignes, 0);
    }
    EXPECT_GE(vues, 1);
    // The summary marks it and gives it no hole, no proposed one and no loading.
    const QRegularExpression resume(R"(^[ \t]*4[ \t]+-[ \t]+-[ \t]+-.*[ \t]sans([ \t]+-){9}[ \t]*$)",
                                    QRegularExpression::MultilineOption);
    EXPECT_TRUE(pages[0].contains(resume)) << pages[0].toStdString();
}

TEST_F(Pages_imprimees, SeveralFilesInOnePdfAndARefusedOneNamed) {
    const QString abime = ecrire("abime.log", "PAS_UN_FICHIER\r\n");
    const QString un = QDir(ECHANTILLONS).filePath("trois_raies.log");
    const QString deux = QDir(ECHANTILLONS).filePath("front.log");
    std::string erreurs;
    EXPECT_EQ(imprimer(dossier.filePath("tous.pdf"), {un, abime, deux}, erreurs), 2);
    EXPECT_EQ(erreurs.rfind("orvaline : " + abime.toStdString() + " : ", 0), 0u) << erreurs;
    const QStringList pages = pages_texte(dossier.filePath("tous.pdf"));
    ASSERT_FALSE(pages.isEmpty());
    // Each file's summary opens its own pages, numbered within the file.
    EXPECT_TRUE(pages[0].contains("Résumé du tir : trois_raies.log"));
    int debut_front = -1;
    for (int k = 0; k < pages.size(); ++k)
        if (pages[k].contains("Résumé du tir : front.log")) debut_front = k;
    ASSERT_GT(debut_front, 0);
    const int n_front = static_cast<int>(pages.size()) - debut_front;
    EXPECT_TRUE(pages[debut_front].contains(QString("page 1 / %1").arg(n_front)));
    EXPECT_TRUE(pages.last().contains(QString("front.log - Profil 8 / 8 - ")));
    EXPECT_TRUE(pages[debut_front - 1].contains(QString("page %1 / %1").arg(debut_front)));
}

}  // namespace
