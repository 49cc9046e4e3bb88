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
#include <QTimer>
#include <gtest/gtest.h>
#include <functional>
#include <map>

#include "Bourage_defaut.h"
#include "CAboutDlg.h"
#include "CLASSML1.h"
#include "CTableau_Profil.h"
#include "Commandes.h"
#include "Dialogues.h"
#include "Hote_essai.h"
#include "Lecture_profil.h"
#include "Libelles_info.h"
#include "Menu_principal.h"
#include "Profil_info.h"
#include "Table_valeurs.h"
#include "Traductions.h"

// Readable failures.
void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

QString langue_attendue;       // from the command line
QString langue_installee;      // what start-up chose from the environment

// One text in the three languages.
struct Texte {
    const char* fr;
    const char* en;
    const char* de;
    QString dans(const QString& langue) const {
        return QString::fromUtf8(langue == "en" ? en : langue == "de" ? de : fr);
    }
};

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
    Dialogues& dialogues() override { return vrais; }
};

}  // namespace

TEST(Langues, ChosenFromTheEnvironment) {
    EXPECT_EQ(langue_installee, langue_attendue);
}

TEST(Langues, PreferredLanguagesWithFrenchAsFallback) {
    const std::vector<std::pair<QStringList, QString>> cas = {
        {{"de-DE"}, "de"},         {{"en-US", "en"}, "en"}, {{"fr-FR"}, "fr"},
        {{"es-ES", "de-AT"}, "de"}, {{"es-ES"}, "fr"},        {{"C"}, "fr"},
        {{}, "fr"},                {{"EN_gb"}, "en"},
    };
    for (const auto& [preferees, langue] : cas) EXPECT_EQ(langue_interface(preferees), langue) << preferees.join(",").toStdString();
}

TEST(Langues, MenuTextsUnderTheSameCommandIds) {
    const std::map<int, Texte> menu = {
        {commande::ouvrir, {"Ouvrir", "Open", "Öffnen"}},
        {commande::enregistrer, {"Enregister le fichier\tCtrl+S", "Save file\tCtrl+S", "Datei speichern\tStrg+S"}},
        {commande::imprimer_profil,
         {"Imprimer le profil en cours\tCtrl+P", "Print current profile\tCtrl+P", "Aktuelles Profil drucken\tStrg+P"}},
        {commande::imprimer_tous,
         {"Imprimer tous les profils\tCtrl+A", "Print all profiles\tCtrl+A", "Alle Profile drucken\tStrg+A"}},
        {commande::quitter, {"Quitter\tCtrl+Q", "Quit\tCtrl+Q", "Beenden\tStrg+Q"}},
        {commande::vue_profils, {"Vue des profils\tF3", "Profile view\tF3", "Profilansicht\tF3"}},
        {commande::supprimer_profil,
         {"Supprimer le Profil\tCtrl+Suppr", "Delete profile\tCtrl+Del", "Profil löschen\tStrg+Entf"}},
        {commande::tableau_valeurs, {"Tableau de valeurs\tF5", "Table of values\tF5", "Wertetabelle\tF5"}},
        {commande::mode_edition_points,
         {"Mode Edition Points\tF6", "Point editing mode\tF6", "Punktbearbeitung\tF6"}},
        {commande::bourrage_defaut, {"Réglage bourage par défaut", "Default stemming height", "Standard-Besatzhöhe"}},
        {commande::proposer_forage, {"Proposer le forage\tF9", "Propose the hole\tF9", "Bohrloch vorschlagen\tF9"}},
        {commande::proposer_tous,
         {"Proposer pour tous les profils", "Propose for all profiles", "Für alle Profile vorschlagen"}},
        {commande::informations_profil,
         {"Informations sur le profil\tF7", "Profile information\tF7", "Profilinformationen\tF7"}},
        {commande::reglage_forage, {"Réglage du Forage\tF2", "Drilling settings\tF2", "Bohreinstellungen\tF2"}},
        {commande::tableau_banquettes, {"Tableau de banquettes", "Burden table", "Vorgabentabelle"}},
        {commande::a_propos,
         {"&À propos de ORVALINE LASER...", "&About ORVALINE LASER...", "&Über ORVALINE LASER..."}},
    };
    QMenuBar barre;
    Menu_principal m(&barre, nullptr);
    for (const auto& [id, texte] : menu) {
        const QAction* a = m.action(id);
        ASSERT_NE(a, nullptr) << id;
        EXPECT_EQ(a->text(), texte.dans(langue_attendue)) << id;
        EXPECT_EQ(a->data().toInt(), id);
    }
    QStringList titres;
    for (const QAction* a : barre.actions())
        if (a->menu()) titres << a->text();
    const QStringList attendus = {Texte{"Fichier", "File", "Datei"}.dans(langue_attendue), "Orvaline",
                                  Texte{"Fenêtre", "Window", "Fenster"}.dans(langue_attendue)};
    EXPECT_EQ(titres, attendus);
}

TEST(Langues, AboutBoxCarriesTheVersion) {
    CAboutDlg a;
    EXPECT_EQ(a.windowTitle(), Texte({"À propos de ...", "About ...", "Über ..."}).dans(langue_attendue));
    QStringList labels;
    for (const QLabel* l : a.findChildren<QLabel*>()) labels << l->text();
    EXPECT_TRUE(labels.contains("ORVALINE Version 1.13")) << labels.join("|").toStdString();
    EXPECT_EQ(textes_boutons(&a), QStringList{"OK"});
}

// The question before a modified profile is left: our text, Qt's buttons, both in the language.
TEST(Langues, ModifiedPromptWithQtsOwnButtons) {
    Etat_application etat;
    Hote_reel hote(etat);
    QString titre, texte;
    QStringList boutons;
    bool vu = false;
    QTimer::singleShot(0, [&] {
        auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!boite) return;
        vu = true;
        titre = boite->windowTitle();
        texte = boite->text();
        boutons = textes_boutons(boite);
        boite->button(QMessageBox::Cancel)->click();
    });
    // Cancel: nothing is written, so no file is needed.
    question_modifie(etat, hote);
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
    QWidget zone;
    zone.resize(800, 700);
    struct Cas {
        const char* dialogue;
        std::function<QString()> texte;
        Texte attendu;
    };
    const std::vector<Cas> cas = {
        {"Bourage_defaut", [&] { return Bourage_defaut(1.5f).bouton_annuler()->text(); },
         {"Annuler", "Cancel", "Abbrechen"}},
        {"CLASSML1", [&] { return CLASSML1(etat, hote, 10.f).case_forage()->text(); },
         {"Affecter des valeurs de forage", "Assign drilling values", "Bohrwerte zuweisen"}},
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

// The information window's lines: the label and the word between a burden and its position are
// translated, the value and its column (after the last tab) are kept; French lines are untouched.
TEST(Langues, InformationLinesInTheLanguage) {
    const std::vector<std::pair<const char*, Texte>> cas = {
        {"Numéro du profil \t\t: 1", {"Numéro du profil \t\t: 1", "Profile number \t: 1", "Profilnummer \t: 1"}},
        {"Banquette minimum \t\t: 2.88m à 0.33m",
         {"Banquette minimum \t\t: 2.88m à 0.33m", "Minimum burden \t: 2.88m at 0.33m",
          "Min. Vorgabe \t: 2.88m bei 0.33m"}},
        {"Banquette théorique +-15% \t: 2.90m",
         {"Banquette théorique +-15% \t: 2.90m", "Design burden ±15% \t: 2.90m", "Soll-Vorgabe ±15% \t: 2.90m"}},
        {"Hauteur de bourage \t\t: 2.00m",
         {"Hauteur de bourage \t\t: 2.00m", "Stemming height \t: 2.00m", "Besatzhöhe \t: 2.00m"}},
    };
    for (const auto& [ligne, attendu] : cas)
        EXPECT_EQ(traduire_ligne_info(QString::fromUtf8(ligne)), attendu.dans(langue_attendue)) << ligne;
}

// Qt's file dialog: no English word left in the French and German interfaces.
TEST(Langues, FileDialogInTheLanguage) {
    QStringList boutons, labels;
    QString filtre;
    bool vu = false;
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!d) return;
        vu = true;
        boutons = textes_boutons(d->findChild<QDialogButtonBox*>());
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
    if (langue_attendue != "en") {
        for (const char* anglais : {"Cancel", "&Open", "Open", "Look in:", "File name:", "Files of type:"}) {
            EXPECT_FALSE(boutons.contains(anglais)) << anglais;
            EXPECT_FALSE(labels.contains(anglais)) << anglais;
        }
    }
}

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    langue_attendue = argc > 1 ? QString::fromLatin1(argv[argc - 1]) : QStringLiteral("fr");
    langue_installee = installer_traductions(app);
    return RUN_ALL_TESTS();
}
