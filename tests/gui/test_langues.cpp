// SPDX-License-Identifier: GPL-3.0-or-later
// The interface in the system's language: run once per language, with LANG set by CTest and the
// expected language ("fr", "en", "de") as the last argument. Our menu, About box and messages, and
// Qt's own buttons and file dialog, all speak it; the command ids stay the same.
#include <QAbstractButton>
#include <QAbstractFileIconProvider>
#include <QCheckBox>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>
#include <functional>
#include <map>
#include <string_view>

#include "tests/support/Texte_profil_qt.h"
#include "dialogs/Bourage_defaut.h"
#include "dialogs/CAboutDlg.h"
#include "dialogs/CLASSML1.h"
#include "dialogs/CTableau_Profil.h"
#include "etat/Commandes.h"
#include "app/Commandes_fichier.h"
#include "etat/Dialogues.h"
#include "tests/support/Hote_essai.h"
#include "etat/Lecture_profil.h"
#include "dialogs/Libelles_info.h"
#include "app/Menu_principal.h"
#include "etat/Messages_profil.h"
#include "dialogs/Profil_info.h"
#include "dialogs/Table_valeurs.h"
#include "app/Traductions.h"

// Readable failures.
void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// main sets this before RUN_ALL_TESTS, and the tests use it to pick the column of each Texte they
// compare with. It stays apart from the language the program chose, so a wrong choice at start-up
// cannot change the expectation along with it.
QString langue_attendue;       // from the command line
QString langue_installee;      // what start-up chose from the environment

// One text in the three languages.
struct Texte {
    // In a default-made Texte the three pointers are null. The damaged-file test relies on that: a
    // null fr there means that no whole sentence is given for the case.
    const char* fr;
    const char* en;
    const char* de;
    // Whatever is neither "en" nor "de" gives the French text, so a mistyped argument is tested as
    // French. The literals hold accents and umlauts, hence fromUtf8.
    QString dans(const QString& langue) const {
        return QString::fromUtf8(langue == "en" ? en : langue == "de" ? de : fr);
    }
};

// findChildren searches the whole tree under w, so buttons nested inside a button box are found
// too. The texts come back raw, with a mnemonic's ampersand if there is one: "&Open" and "Open"
// are different entries.
QStringList textes_boutons(QWidget* w) {
    QStringList t;
    for (const QAbstractButton* b : w->findChildren<QAbstractButton*>()) t << b->text();
    return t;
}

// A fake host that puts the real message boxes up.
class Hote_reel : public essai::Hote_essai {
public:
    using essai::Hote_essai::Hote_essai;
    Dialogues vrais;
    // Code that asks the host for its dialogs gets real modal ones here. Such a call blocks until
    // the box is closed, so a test must queue the closing action before making it.
    Dialogues& dialogues() override { return vrais; }
};

// No French word is left in an English or German sentence.
void sans_francais(const QString& texte) {
    // A plain, case-sensitive substring search. The short fragments reach further than French:
    // "n'" is also found in "don't" or "can't", so an English sentence checked here has to write
    // "cannot".
    for (const char* mot : {"Impossible", "fichier", "ligne", "raie", "dossier", "profils", "permises", "d'", "n'", "« "})
        EXPECT_FALSE(texte.contains(QString::fromUtf8(mot))) << mot << " in " << texte.toStdString();
}

}  // namespace

TEST(Langues, ChosenFromTheEnvironment) {
    // Only the result stored by main is compared; the translations are not installed a second
    // time.
    EXPECT_EQ(langue_installee, langue_attendue);
}

TEST(Langues, PreferredLanguagesWithFrenchAsFallback) {
    // The expected values are literals, so this table gives the same result whichever language the
    // run is for. The list is tried in order and unsupported entries are passed over: {"es-ES",
    // "de-AT"} gives "de". The region does not matter, nor do case or separator, as "EN_gb" shows,
    // and an empty list ends in French.
    const std::vector<std::pair<QStringList, QString>> cas = {
        {{"de-DE"}, "de"},         {{"en-US", "en"}, "en"}, {{"fr-FR"}, "fr"},
        {{"es-ES", "de-AT"}, "de"}, {{"es-ES"}, "fr"},        {{"C"}, "fr"},
        {{}, "fr"},                {{"EN_gb"}, "en"},
    };
    for (const auto& [preferees, langue] : cas) EXPECT_EQ(langue_interface(preferees), langue) << preferees.join(",").toStdString();
}

TEST(Langues, MenuTextsUnderTheSameCommandIds) {
    // The part after the tab is the shortcut as displayed, and it is translated as well:
    // Ctrl+Suppr, Ctrl+Del, Strg+Entf. The ids are map keys, so a second entry under the same id
    // would be dropped without a word and its text never checked.
    const std::map<int, Texte> menu = {
        {commande::ouvrir, {"Ouvrir\tCtrl+O", "Open\tCtrl+O", "Öffnen\tStrg+O"}},
        {commande::enregistrer, {"Enregistrer le fichier\tCtrl+S", "Save file\tCtrl+S", "Datei speichern\tStrg+S"}},
        {commande::imprimer_profil,
         {"Imprimer le profil en cours\tCtrl+P", "Print current profile\tCtrl+P", "Aktuelles Profil drucken\tStrg+P"}},
        {commande::imprimer_tous,
         {"Imprimer tous les profils\tCtrl+A", "Print all profiles\tCtrl+A", "Alle Profile drucken\tStrg+A"}},
        {commande::exporter_dxf, {"Exporter en DXF…", "Export to DXF…", "Als DXF exportieren…"}},
        {commande::quitter, {"Quitter\tCtrl+Q", "Quit\tCtrl+Q", "Beenden\tStrg+Q"}},
        {commande::vue_profils, {"Vue des profils\tF3", "Profile view\tF3", "Profilansicht\tF3"}},
        {commande::supprimer_profil,
         {"Supprimer le Profil\tCtrl+Suppr", "Delete profile\tCtrl+Del", "Profil löschen\tStrg+Entf"}},
        {commande::tableau_valeurs, {"Tableau de valeurs\tF5", "Table of values\tF5", "Wertetabelle\tF5"}},
        {commande::mode_edition_points,
         {"Mode Edition Points\tF6", "Point editing mode\tF6", "Punktbearbeitung\tF6"}},
        {commande::bourrage_defaut, {"Réglage bourrage par défaut", "Default stemming height", "Standard-Besatzhöhe"}},
        {commande::proposer_forage, {"Proposer le forage\tF9", "Propose the hole\tF9", "Bohrloch vorschlagen\tF9"}},
        {commande::proposer_tous,
         {"Proposer pour tous les profils", "Propose for all profiles", "Für alle Profile vorschlagen"}},
        {commande::informations_profil,
         {"Informations sur le profil\tF7", "Profile information\tF7", "Profilinformationen\tF7"}},
        {commande::reglage_forage, {"Réglage du Forage\tF2", "Drilling settings\tF2", "Bohreinstellungen\tF2"}},
        {commande::tableau_banquettes, {"Tableau de banquettes", "Burden table", "Vorgabentabelle"}},
        {commande::reglages_tir, {"Réglages du tir", "Blast settings", "Sprengeinstellungen"}},
        {commande::fenetre_chargement, {"Chargement du trou\tF11", "Hole loading\tF11", "Bohrlochladung\tF11"}},
        {commande::a_propos,
         {"&À propos de ORVALINE LASER...", "&About ORVALINE LASER...", "&Über ORVALINE LASER..."}},
    };
    QMenuBar barre;
    Menu_principal m(&barre, nullptr);
    for (const auto& [id, texte] : menu) {
        const QAction* a = m.action(id);
        // Stops the test for an unknown id, since the next lines dereference the action.
        ASSERT_NE(a, nullptr) << id;
        EXPECT_EQ(a->text(), texte.dans(langue_attendue)) << id;
        // The id is also carried in the action's data, which must stay the same number whatever
        // the language of the text.
        EXPECT_EQ(a->data().toInt(), id);
    }
    QStringList titres;
    for (const QAction* a : barre.actions())
        if (a->menu()) titres << a->text();
    // "Orvaline" is the same in the three languages. The comparison is between whole lists, so the
    // order of the menus and their number count as well as their titles.
    const QStringList attendus = {Texte{"Fichier", "File", "Datei"}.dans(langue_attendue), "Orvaline",
                                  Texte{"Fenêtre", "Window", "Fenster"}.dans(langue_attendue)};
    EXPECT_EQ(titres, attendus);
}

TEST(Langues, AboutBoxCarriesTheVersionAndLicence) {
    CAboutDlg a;
    EXPECT_EQ(a.windowTitle(), Texte({"À propos de ...", "About ...", "Über ..."}).dans(langue_attendue));
    QStringList labels;
    for (const QLabel* l : a.findChildren<QLabel*>()) labels << l->text();
    // contains on a string list looks for an entry equal to the whole text, not for a part of one.
    // The version is written out here, so this line has to follow when the label changes.
    EXPECT_TRUE(labels.contains("ORVALINE Version 1.13")) << labels.join("|").toStdString();
    EXPECT_TRUE(labels.contains(Texte({"Logiciel libre sous licence GNU GPL version 3 ou ultérieure",
                                       "Free software under the GNU GPL, version 3 or later",
                                       "Freie Software unter der GNU GPL, Version 3 oder später"})
                                    .dans(langue_attendue)))
        << labels.join("|").toStdString();
    // The whole list is compared: a second button would fail the test even with OK present.
    EXPECT_EQ(textes_boutons(&a), QStringList{"OK"});
}

// The question before a modified profile is left: our text, Qt's buttons, both in the language.
TEST(Langues, ModifiedPromptWithQtsOwnButtons) {
    Etat_application etat;
    Hote_reel hote(etat);
    QString titre, texte;
    QStringList boutons;
    bool vu = false;
    // Queued before the question is asked, because question_modifie does not return while the box
    // is open. The zero timer fires in the box's own event loop, reads the texts into the locals
    // above, then closes the box.
    QTimer::singleShot(0, [&] {
        auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // With no message box in front, vu stays false and the assertion after the call reports
        // it, rather than a series of comparisons with empty strings.
        if (!boite) return;
        vu = true;
        titre = boite->windowTitle();
        texte = boite->text();
        boutons = textes_boutons(boite);
        // The button is found by its role, not by its caption, so the click works in each
        // language. It comes last because it ends the box whose texts are being read.
        boite->button(QMessageBox::Cancel)->click();
    });
    // Cancel: nothing is written, so no file is needed.
    question_modifie(hote);
    ASSERT_TRUE(vu);
    EXPECT_EQ(titre, Texte({"Le profil a été modifié", "Profile modified", "Profil geändert"}).dans(langue_attendue));
    EXPECT_EQ(texte, Texte({"Voulez-vous enregistrer les modifications?", "Save the changes?",
                            "Änderungen speichern?"})
                         .dans(langue_attendue));
    EXPECT_TRUE(boutons.contains(Texte({"Annuler", "Cancel", "Abbrechen"}).dans(langue_attendue)))
        << boutons.join("|").toStdString();
    EXPECT_TRUE(boutons.contains("OK")) << boutons.join("|").toStdString();
}

// The operator's dialogs and tables: one caption or control text each, read from the built dialog.
TEST(Langues, OperatorDialogsInTheLanguage) {
    Etat_application etat;
    Hote_reel hote(etat);
    // Parent for the table of values. It is declared before the cases so that it outlives the
    // tables they build on it.
    QWidget zone;
    zone.resize(800, 700);
    struct Cas {
        const char* dialogue;
        // A function and not a ready string: each dialog is built when its case runs and destroyed
        // before the comparison, and only a copy of the text comes out. No two dialogs of the
        // table exist at the same time.
        std::function<QString()> texte;
        Texte attendu;
    };
    const std::vector<Cas> cas = {
        {"Bourage_defaut", [&] { return Bourage_defaut(1.5f).bouton_annuler()->text(); },
         {"Annuler", "Cancel", "Abbrechen"}},
        {"CLASSML1", [&] { return CLASSML1(etat, hote, 10.f).case_forage()->text(); },
         {"Affecter des valeurs de forage", "Assign drilling values", "Bohrwerte zuweisen"}},
        {"CLASSML1 title", [&] { return CLASSML1(etat, hote, 10.f).windowTitle(); },
         {"Réglage du Forage", "Drilling settings", "Bohreinstellungen"}},
        {"Profil_info", [&] { return Profil_info(etat, hote).windowTitle(); },
         {"Informations profil", "Profile information", "Profilinformationen"}},
        {"CTableau_Profil", [&] { return CTableau_Profil(etat, nullptr, QSize(800, 600)).windowTitle(); },
         {"Tableau des Banquettes", "Burden table", "Vorgabentabelle"}},
        {"Table_valeurs", [&] {
             Table_valeurs t(etat, hote, &zone);
             t.basculer();
             return t.barre_onglets()->tabText(1);
         },
         {"Forage", "Drilling", "Bohrung"}},
    };
    for (const Cas& c : cas) EXPECT_EQ(c.texte(), c.attendu.dans(langue_attendue)) << c.dialogue;
}

// What the drilling dialog and the batches tell the operator, through the host's message boxes.
TEST(Langues, DrillingMessagesInTheLanguage) {
    Etat_application etat;
    // The profile starts with drilling values, so there is something to remove when the box is
    // clicked below and the removal question has a reason to appear.
    etat.fichier.collection.profil.avec_forage = true;
    etat.fichier.collection.profil.forage.distance = 3.0f;
    essai::Hote_essai hote(etat);
    {
        CLASSML1 d(etat, hote, 10.f);
        // The hole number being edited reads 1: 19, then 199 refused.
        d.touche('9')->click();
        // This second 9 would turn 19 into 199, above the limit of 49, and gives the first of the
        // two warnings expected below.
        d.touche('9')->click();
        d.case_forage()->click();
        // One answer, no, for the one question expected in textes_questions.
        hote.dialogues_essai.reponses = {false};
        d.accept();
    }
    // The title is the caller's and passes through untouched: "t" is expected as it stands in each
    // language, while the sentence and its count of 2 are translated.
    signaler_profils_modifies(hote, 2, QStringLiteral("t"));
    // The fake dialogs record a warning as "title | text". The list is compared in order, the
    // refused hole number first and the batch count second.
    const QStringList attendus = {
        Texte{"Réglage du Forage | Le numéro de trou doit être compris entre 1 et 49.",
              "Drilling settings | The hole number must be between 1 and 49.",
              "Bohreinstellungen | Die Bohrlochnummer muss zwischen 1 und 49 liegen."}
            .dans(langue_attendue),
        Texte{"t | Nombre de profils modifiés : 2.", "t | Profiles changed: 2.", "t | Geänderte Profile: 2."}.dans(
            langue_attendue)};
    EXPECT_EQ(hote.dialogues_essai.avertissements, attendus);
    const Texte question{"Supprimer les valeurs de forage de ce profil?", "Remove the drilling values of this profile?",
                         "Die Bohrwerte dieses Profils entfernen?"};
    EXPECT_EQ(hote.dialogues_essai.textes_questions, QStringList{question.dans(langue_attendue)});
}

// The information window's lines: the label and the word between a burden and its position are
// translated, the value and its column (after the last tab) are kept; French lines are untouched.
TEST(Langues, InformationLinesInTheLanguage) {
    // The first member is the French line given as input, the second what must come out. In
    // English and German the two tabs before the colon become one, "à" becomes "at" or "bei", and
    // "+-15%" becomes "±15%"; figures such as 2.88m are carried over unchanged.
    const std::vector<std::pair<const char*, Texte>> cas = {
        {"Numéro du profil \t\t: 1", {"Numéro du profil \t\t: 1", "Profile number \t: 1", "Profilnummer \t: 1"}},
        {"Banquette minimum \t\t: 2.88m à 0.33m",
         {"Banquette minimum \t\t: 2.88m à 0.33m", "Minimum burden \t: 2.88m at 0.33m",
          "Min. Vorgabe \t: 2.88m bei 0.33m"}},
        {"Banquette théorique +-15% \t: 2.90m",
         {"Banquette théorique +-15% \t: 2.90m", "Design burden ±15% \t: 2.90m", "Soll-Vorgabe ±15% \t: 2.90m"}},
        {"Hauteur de bourrage \t\t: 2.00m",
         {"Hauteur de bourrage \t\t: 2.00m", "Stemming height \t: 2.00m", "Besatzhöhe \t: 2.00m"}},
    };
    for (const auto& [ligne, attendu] : cas)
        EXPECT_EQ(traduire_ligne_info(QString::fromUtf8(ligne)), attendu.dans(langue_attendue)) << ligne;
}

// Qt's file dialog: no English word left in the French and German interfaces.
TEST(Langues, FileDialogInTheLanguage) {
    QStringList boutons, labels;
    QString filtre;
    bool vu = false;
    // Same arrangement as for the modified prompt: the timer is queued first, runs while the file
    // dialog blocks, copies what the test needs and rejects the dialog so that the call below can
    // return.
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!d) return;
        vu = true;
        boutons = textes_boutons(d->findChild<QDialogButtonBox*>());
        // The labels are collected only for the search for leftover English words at the end of
        // the test.
        for (const QLabel* l : d->findChildren<QLabel*>()) labels << l->text();
        filtre = d->selectedNameFilter();
        d->reject();
    });
    Dialogues().fichier_a_ouvrir(nullptr);
    ASSERT_TRUE(vu);
    EXPECT_EQ(filtre, Texte({"Fichier LOG (*.log)", "Profile files (*.log)", "Profildateien (*.log)"})
                          .dans(langue_attendue));
    const Texte annuler{"Annuler", "Cancel", "Abbrechen"};
    EXPECT_TRUE(boutons.contains(annuler.dans(langue_attendue))) << boutons.join("|").toStdString();
    // The Type column of a folder, which Qt's French catalogue lacks.
    EXPECT_EQ(QAbstractFileIconProvider().type(QFileInfo(QDir::tempPath())),
              Texte({"Dossier", "Folder", "Verzeichnis"}).dans(langue_attendue));
    // Skipped in the English run, where these words are the right ones. Entries are compared
    // whole, which is why "Open" is listed both with and without its ampersand.
    if (langue_attendue != "en") {
        for (const char* anglais : {"Cancel", "&Open", "Open", "Look in:", "File name:", "Files of type:"}) {
            EXPECT_FALSE(boutons.contains(anglais)) << anglais;
            EXPECT_FALSE(labels.contains(anglais)) << anglais;
        }
    }
}


// Damaged files opened as Open opens them: the refusal in the language, with the file's line
// numbers and limits put in.
TEST(Langues, DamagedFilesRefusedInTheLanguage) {
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString sans_forage = "VALEUR_FORAGE=0\r\n";
    const auto forage = [](const QString& trou, const QString& pourcentage) {
        return "VALEUR_FORAGE=1\r\nNUM_TROU=" + trou +
               "\r\nDISTANCE=3.0\r\nANGLE=10.0\r\nDIAMETRE=102.0\r\nPROFONDEUR=16.5\r\nBANQUETTE=3.5\r\n"
               "POURCENTAGE=" + pourcentage + "\r\nBANQUETTE_MESUREE=3.20\r\nBOURRAGE=2.50\r\n";
    };
    const QString deux_points = essai::bloc(1, "12.0 30.0;6.0 28.5", sans_forage);  // lines 2 to 7 of a file
    QString cent = "NB_PROFIL=100\r\n";
    for (int k = 1; k <= 100; ++k) cent += essai::bloc(k, "5.0 10.0", sans_forage);  // five lines each
    QStringList points;
    for (int i = 151; i > 0; --i) points << QString("%1.0 10.0").arg(i);
    struct Cas {
        const char* nom;
        QByteArray contenu;
        // Each is searched for as a substring of the sentence, so field names such as "ANGLE=" can
        // stand here too. A short one like "2" is a loose check, met by any 2 in the sentence.
        QStringList nombres;   // the line numbers and limits the sentence names
        // Left out, its fr pointer is null and only the entries of nombres are looked for.
        Texte phrase{};        // the whole sentence, where given
    };
    const std::vector<Cas> cas = {
        {"vide", "", {}, {"Impossible d'ouvrir ce fichier : le fichier est vide.", "Cannot open this file: the file is empty.",
                          "Diese Datei kann nicht geöffnet werden: die Datei ist leer."}},
        {"binaire", QByteArray("NB_PROFIL=1\r\n\x00\x01\x02\xff\xfe", 18), {"2"}},
        {"retours chariot seuls", "NB_PROFIL=1\rNUM_PROFIL=1\rNUM_RAIE=1\rVALEUR_FORAGE=0\rFIN_PROFIL\r", {"1"}},
        {"sans NB_PROFIL", ("PROFILS=1\r\n" + deux_points).toUtf8(), {}},
        {"entête au-delà d'un entier", ("NB_PROFIL=2147483648\r\n" + deux_points).toUtf8(), {"1", "99"}},
        {"100 profils", cent.toUtf8(), {"99", "501", "100"},
         {"Impossible d'ouvrir ce fichier : le fichier contient plus de 99 profils (la ligne 501 termine le 100e), la "
          "limite est de 99 profils par fichier.",
          "Cannot open this file: the file holds more than 99 profiles (line 501 ends profile 100), the limit is 99 "
          "profiles per file.",
          "Diese Datei kann nicht geöffnet werden: die Datei enthält mehr als 99 Profile (Zeile 501 beendet Profil 100), "
          "die Grenze ist 99 Profile pro Datei."}},
        {"NUM_PROFIL dans un bloc",
         ("NB_PROFIL=2\r\n" + deux_points.left(deux_points.indexOf("FIN_PROFIL")) + essai::bloc(2, "5.0 10.0", sans_forage))
             .toUtf8(),
         {"7", "2"}},
        {"coupé dans un bloc", ("NB_PROFIL=2\r\n" + deux_points + "NUM_PROFIL=2\r\nNUM_RAIE=1\r\nHT=5.0\tHD=10.0\t\r\n").toUtf8(),
         {"8", "10"}},
        {"151 points", ("NB_PROFIL=1\r\n" + essai::bloc(1, points.join(';'), sans_forage)).toUtf8(), {"1", "150", "154"},
         {"Impossible d'ouvrir ce fichier : la raie 1 a plus de 150 points (ligne 154), la limite est de 150 points par "
          "raie.",
          "Cannot open this file: scan line 1 has more than 150 points (line 154), the limit is 150 points per scan line.",
          "Diese Datei kann nicht geöffnet werden: Scanlinie 1 hat mehr als 150 Punkte (Zeile 154), die Grenze ist 150 "
          "Punkte pro Scanlinie."}},
        {"bloc de forage coupé",
         ("NB_PROFIL=1\r\n" + essai::bloc(1, "5.0 1.0", "VALEUR_FORAGE=1\r\nNUM_TROU=3\r\nDISTANCE=3.0\r\n")).toUtf8(),
         {"8", "ANGLE="}},
        {"point illisible", "NB_PROFIL=1\r\nNUM_PROFIL=1\r\nNUM_RAIE=1\r\nHT=haut\tHD=1.0\r\nVALEUR_FORAGE=0\r\nFIN_PROFIL\r\n",
         {"4", "HT="}},
        {"trou 50", ("NB_PROFIL=1\r\n" + essai::bloc(1, "5.0 1.0", forage("50", "15"))).toUtf8(), {"50", "6", "49"}},
        {"POURCENTAGE=1001", ("NB_PROFIL=1\r\n" + essai::bloc(1, "5.0 1.0", forage("3", "1001"))).toUtf8(),
         {"1001", "12", "1000"},
         {"Impossible d'ouvrir ce fichier : la valeur 1001 de « POURCENTAGE= » (ligne 12) sort des valeurs permises, de 0 "
          "à 1000.",
          "Cannot open this file: the value 1001 of \u201cPOURCENTAGE=\u201d (line 12) is outside the values allowed, 0 to "
          "1000.",
          "Diese Datei kann nicht geöffnet werden: der Wert 1001 von \u201ePOURCENTAGE=\u201c (Zeile 12) liegt außerhalb der "
          "erlaubten Werte 0 bis 1000."}},
        {"dossier", {}, {},
         {"Impossible d'ouvrir ce fichier : c'est un dossier.", "Cannot open this file: it is a folder.",
          "Diese Datei kann nicht geöffnet werden: es ist ein Ordner."}},
        {"absent", {}, {},
         {"Impossible d'ouvrir ce fichier : fichier introuvable.", "Cannot open this file: file not found.",
          "Diese Datei kann nicht geöffnet werden: Datei nicht gefunden."}},
        {"trop grand", "NB_PROFIL=0\r\n", {"10", "99"}},
    };
    const Texte titre{"Impossible d'ouvrir ce fichier", "Cannot open this file", "Diese Datei kann nicht geöffnet werden"};
    for (const Cas& c : cas) {
        // Adds the case's name to the failures below, which otherwise would not tell which file
        // they concern.
        SCOPED_TRACE(c.nom);
        const QString chemin = dossier.filePath(QString::fromUtf8(c.nom));
        // string_view compares the characters; two const char* would be compared by address.
        if (std::string_view(c.nom) == "dossier") {
            ASSERT_TRUE(QDir().mkdir(chemin));
        } else if (std::string_view(c.nom) == "absent") {
            // Named on the command line, or removed between the file dialog and the open.
        } else {
            QFile f(chemin);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.contenu);
            f.close();
            // Sparse: one byte past 10 MiB, nothing to read in practice.
            if (std::string_view(c.nom) == "trop grand") f.resize(10 * 1024 * 1024 + 1);
        }
        // A new state and host for each case: neither an open file nor a warning from the case
        // before can affect the checks.
        Etat_application etat;
        essai::Hote_essai hote(etat);
        Commandes_fichier(etat, hote).ouvrir(false, chemin);
        EXPECT_FALSE(etat.fichier.fichier_ouvert());
        const QStringList& vus = hote.dialogues_essai.avertissements;
        // Exactly one warning, and an assertion because vus[0] is read next.
        ASSERT_EQ(vus.size(), 1) << vus.join('\n').toStdString();
        const QString prefixe = titre.dans(langue_attendue) + " | ";
        ASSERT_TRUE(vus[0].startsWith(prefixe)) << vus[0].toStdString();
        // The refused file is named first, then why.
        const QString nom = QFileInfo(chemin).fileName() + QStringLiteral("\n\n");
        // Both starts are asserted before the text is cut by their lengths; otherwise phrase would
        // begin at an arbitrary place. For the empty file the record reads title, " | ", "vide", a
        // blank line, then the sentence.
        ASSERT_TRUE(vus[0].mid(prefixe.size()).startsWith(nom)) << vus[0].toStdString();
        const QString phrase = vus[0].mid(prefixe.size() + nom.size());
        if (c.phrase.fr) {
            EXPECT_EQ(phrase, c.phrase.dans(langue_attendue));
        }
        for (const QString& nombre : c.nombres) EXPECT_TRUE(phrase.contains(nombre)) << nombre.toStdString();
        // Only the sentence is searched, without the file name before it: names such as "dossier"
        // and "100 profils" contain listed words and would fail in English and German.
        if (langue_attendue != "fr") sans_francais(phrase);
    }
}

// Every code with every cause has its sentence: the French one is the command line's, word for
// word; the English and German ones have their arguments put in and no French left.
TEST(Langues, EveryMessageOfTheProfileLayerHasItsSentence) {
    using orvaline::Cause;
    using orvaline::Message;
    using C = Message::Code;
    // Walks the codes by number, from the first to the last named here. The enumerators must stay
    // contiguous, and one added after ligne_reglages_tir is not covered until this bound moves.
    // The loop over the causes has the same condition with valeur_non_nombre.
    for (int code = static_cast<int>(C::ouverture_impossible); code <= static_cast<int>(C::ligne_reglages_tir);
         ++code) {
        for (int cause = static_cast<int>(Cause::aucune); cause <= static_cast<int>(Cause::valeur_non_nombre); ++cause) {
            // The fields are filled whatever the code and cause, so a sentence that uses any of
            // them has a value to put in. The detail avoids the fragments sans_francais looks for,
            // since it may appear in the translated text.
            const Message m{.code = static_cast<C>(code),
                            .cause = static_cast<Cause>(cause),
                            .code_systeme = 1234,
                            .ligne = 7,
                            .autre_ligne = 2,
                            .raie = 3,
                            .profil = 4,
                            .valeur = 51,
                            .limite = 49,
                            .detail = "releves/Config.cfg",
                            .suite = orvaline::Suite::non_modifie};
            const QString texte = texte_message(m);
            SCOPED_TRACE(texte.toStdString());
            // An assertion, so the first combination without a sentence ends the whole test.
            ASSERT_FALSE(texte.isEmpty()) << code;
            if (langue_attendue == "fr") {
                EXPECT_EQ(texte, QString::fromStdString(orvaline::texte_francais(m))) << code << " " << cause;
            } else {
                sans_francais(texte);
                // A remaining percent sign means a placeholder such as %1 was not replaced. It
                // follows that these sentences cannot carry a literal percent sign either.
                EXPECT_FALSE(texte.contains('%')) << code << " " << cause;
            }
        }
    }
}

int main(int argc, char** argv) {
    // Lets the dialogs run without a display. It has to come before QApplication, which chooses
    // its platform plugin when built; a value already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    // Read after QApplication and InitGoogleTest, which both remove the options they recognise
    // from argc and argv. With "--gtest_filter=X de" only "de" is left beside the program name,
    // and it is the last argument. With no argument the run expects French.
    langue_attendue = argc > 1 ? QString::fromLatin1(argv[argc - 1]) : QStringLiteral("fr");
    // Needs the application object, and must precede the tests, because the widgets they build
    // take their texts from the translations installed by then.
    langue_installee = installer_traductions(app);
    return RUN_ALL_TESTS();
}
