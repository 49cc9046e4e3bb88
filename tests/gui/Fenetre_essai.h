#pragma once
// Test support for the main window: scripted questions and file dialogs, profile files written
// in a temporary folder, and the window started on one of them at the size the layout was made for.
#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <deque>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

#include "Dialogues.h"
#include "ORVALINEDlg.h"

namespace essai {

// Answers the questions from a queue (OK when empty) and records every message.
class Dialogues_essai : public Dialogues {
public:
    std::deque<bool> reponses;
    QStringList questions, avertissements;  // "title | text"
    QStringList textes_questions;           // the question texts alone
    std::optional<QString> a_ouvrir, a_enregistrer;
    int code_quitter = -1;

    bool question(QWidget*, const QString& texte, const QString& titre) override {
        questions << titre + " | " + texte;
        textes_questions << texte;
        if (reponses.empty()) return true;
        const bool r = reponses.front();
        reponses.pop_front();
        return r;
    }
    void avertissement(QWidget*, const QString& texte, const QString& titre) override {
        avertissements << titre + " | " + texte;
    }
    std::optional<QString> fichier_a_ouvrir(QWidget*) override { return a_ouvrir; }
    std::optional<QString> fichier_a_enregistrer(QWidget*) override { return a_enregistrer; }
    void quitter(int code) override { code_quitter = code; }
};

// Points "HT HD;HT HD..." of scan line 1, crest first, then the drilling block given (or none).
inline QString bloc(int numero, const QString& points, const QString& forage) {
    QString b = QString("NUM_PROFIL=%1\r\nNUM_RAIE=1\r\n").arg(numero);
    for (const QString& p : points.split(';')) {
        const QStringList v = p.split(' ');
        b += QString("HT=%1\tHD=%2\t\r\n").arg(v[0], v[1]);
    }
    return b + forage + "FIN_PROFIL\r\n";
}

class Fenetre_essai : public ::testing::Test {
protected:
    QTemporaryDir dossier;
    Dialogues_essai* dialogues = nullptr;
    std::unique_ptr<ORVALINEDlg> dlg;

    QString ecrire_fichier(const QString& nom, const QStringList& blocs) {
        const QString chemin = dossier.filePath(nom);
        QFile f(chemin);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write((QString("NB_PROFIL=%1\r\n").arg(blocs.size()) + blocs.join(QString())).toLatin1());
        return chemin;
    }

    // Starts the window on a file (the start-up dialog answers with it; none: cancelled).
    bool demarrer(const std::optional<QString>& chemin) {
        auto d = std::make_unique<Dialogues_essai>();
        dialogues = d.get();
        dialogues->a_ouvrir = chemin;
        dlg = std::make_unique<ORVALINEDlg>(std::move(d));
        const bool ok = dlg->demarrer();
        dlg->resize(800, 800);
        dlg->show();
        QCoreApplication::processEvents();
        return ok;
    }

    void passe() {
        dlg->ecran().dessin_complet = true;
        dlg->OnTimer(3);
    }
};

}  // namespace essai
