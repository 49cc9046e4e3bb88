// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Scripted questions and file dialogs: answers from a queue (OK when empty), every message recorded.
#include <QStringList>
#include <deque>
#include <optional>

#include "etat/Dialogues.h"

namespace essai {

class Dialogues_essai : public Dialogues {
public:
    std::deque<bool> reponses;
    std::deque<int> choix_faits;            // answers to choix (the last button when empty)
    QStringList questions, avertissements;  // "title | text"
    QStringList choix_poses;                // "title | text | button / button / ..."
    QStringList textes_questions;           // the question texts alone
    std::optional<QString> a_ouvrir, a_enregistrer, dxf_a_enregistrer;
    int code_quitter = -1;
    int demandes_ouvrir = 0;                // file dialogs shown to open a file
    int demandes_dxf = 0;                   // save dialogs shown for a DXF drawing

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
    int choix(QWidget*, const QString& texte, const QString& titre, const QStringList& boutons) override {
        choix_poses << titre + " | " + texte + " | " + boutons.join(" / ");
        if (choix_faits.empty()) return static_cast<int>(boutons.size()) - 1;
        const int c = choix_faits.front();
        choix_faits.pop_front();
        return c;
    }
    std::optional<QString> fichier_a_ouvrir(QWidget*) override {
        ++demandes_ouvrir;
        return a_ouvrir;
    }
    std::optional<QString> fichier_a_enregistrer(QWidget*) override { return a_enregistrer; }
    std::optional<QString> fichier_dxf_a_enregistrer(QWidget*) override {
        ++demandes_dxf;
        return dxf_a_enregistrer;
    }
    void quitter(int code) override { code_quitter = code; }
};

}  // namespace essai
