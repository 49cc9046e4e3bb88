// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The questions, warnings and file dialogs the main window puts to the operator, and the quit.
// Tests replace it to answer without a modal loop.

#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

class Dialogues {
public:
    virtual ~Dialogues() = default;

    // Warning icon, OK and Cancel; true for OK.
    virtual bool question(QWidget* parent, const QString& texte, const QString& titre);
    // Warning icon and OK.
    virtual void avertissement(QWidget* parent, const QString& texte, const QString& titre);
    // Warning icon and one button per choice, the first the default; the index of the one chosen.
    // The last choice is the one that changes nothing: Escape and closing the box give it.
    virtual int choix(QWidget* parent, const QString& texte, const QString& titre, const QStringList& boutons);
    // "Fichier LOG (*.log)"; nothing when cancelled.
    virtual std::optional<QString> fichier_a_ouvrir(QWidget* parent);
    virtual std::optional<QString> fichier_a_enregistrer(QWidget* parent);
    // "Dessin DXF (*.dxf)", ".dxf" added to a name typed without it; nothing when cancelled.
    virtual std::optional<QString> fichier_dxf_a_enregistrer(QWidget* parent);
    // Ends the application with this status, without a question.
    virtual void quitter(int code);
};
