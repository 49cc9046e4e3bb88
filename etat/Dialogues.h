#pragma once
// The questions, warnings and file dialogs the main window puts to the operator, and the quit.
// Tests replace it to answer without a modal loop.

#include <QString>
#include <optional>

class QWidget;

class Dialogues {
public:
    virtual ~Dialogues() = default;

    // Warning icon, OK and Cancel; true for OK.
    virtual bool question(QWidget* parent, const QString& texte, const QString& titre);
    // Warning icon and OK.
    virtual void avertissement(QWidget* parent, const QString& texte, const QString& titre);
    // "Fichier LOG (*.log)"; nothing when cancelled.
    virtual std::optional<QString> fichier_a_ouvrir(QWidget* parent);
    virtual std::optional<QString> fichier_a_enregistrer(QWidget* parent);
    // Ends the application with this status, without a question.
    virtual void quitter(int code);
};
