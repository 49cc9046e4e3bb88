// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A window host for output without a window: timers and passes do nothing, messages are kept.

#include <QStringList>

#include "etat/Dialogues.h"
#include "etat/Hote_fenetre.h"

// Lets code written for a window host run with no window and nobody to answer. Hote_sans_fenetre
// owns the dialogs object and returns it from dialogues(), so questions and warnings gather there
// in the order of the calls, for the caller to read afterwards.
class Dialogues_sans_fenetre : public Dialogues {
public:
    QStringList messages;
    bool question(QWidget*, const QString& texte, const QString&) override {
        messages << texte;
        // Nobody can consent, so the answer is false; the text is kept as the trace of the
        // question.
        return false;
    }
    void avertissement(QWidget*, const QString& texte, const QString&) override { messages << texte; }
    std::optional<QString> fichier_a_ouvrir(QWidget*) override { return std::nullopt; }
    std::optional<QString> fichier_a_enregistrer(QWidget*) override { return std::nullopt; }
    void quitter(int) override {}
};

class Hote_sans_fenetre : public Hote_fenetre {
public:
    explicit Hote_sans_fenetre(QSize client) : client_(client) {}
    Dialogues_sans_fenetre messages;

    void SetTimer(int, int) override {}
    void KillTimer(int) override {}
    bool timer_actif(int) const override { return false; }
    void OnTimer(int) override {}
    void executer_commande(int) override {}
    void quitter() override {}
    // Fixed at construction, this size sets the dimensions of the pictures that Capture and
    // Impression lay out.
    QSize taille_client() const override { return client_; }
    Dialogues& dialogues() override { return messages; }
    void cocher_menu(int, bool) override {}
    void activer() override {}
    QWidget* parent_dialogues() override { return nullptr; }
    void afficher_titre(const QString&) override {}

private:
    QSize client_;
};
