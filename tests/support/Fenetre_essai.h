// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Test support for the main window: scripted questions and file dialogs, profile files written
// in a temporary folder, and the window started on one of them at the size the layout was made for.
#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

#include "tests/support/Texte_profil_qt.h"
#include "tests/support/Dialogues_essai.h"
#include "app/ORVALINEDlg.h"

namespace essai {

class Fenetre_essai : public ::testing::Test {
protected:
    QTemporaryDir dossier;
    Dialogues_essai* dialogues = nullptr;
    std::unique_ptr<ORVALINEDlg> dlg;

    QString ecrire_fichier(const QString& nom, const QStringList& blocs) {
        const QString chemin = dossier.filePath(nom);
        QFile f(chemin);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(fichier(blocs));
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
        dlg->etat().drapeaux.dessin_complet = true;
        dlg->OnTimer(3);
    }
};

}  // namespace essai
