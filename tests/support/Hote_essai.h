// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A fake window host for testing screens, dialogs and output without the main window: it records
// timers, ticks, commands, menu checks and the title, answers dialogs from a script, and runs the
// window's own tick (requests, erase, pass) on an image of the client's size.
#include <QImage>
#include <QString>
#include <map>
#include <vector>

#include "tests/support/Dialogues_essai.h"
#include "views/Ecrans_secondaires.h"
#include "views/Effacement.h"
#include "etat/Etat_application.h"
#include "etat/Hote_fenetre.h"
#include "etat/Lecture_profil.h"
#include "views/Passe_ecran.h"

namespace essai {

class Hote_essai : public Hote_fenetre, public orvaline::Ecouteur_document {
    Etat_application& etat_;
    QSize taille_;

public:
    explicit Hote_essai(Etat_application& etat, QSize taille = QSize(800, 700));
    ~Hote_essai() override;
    Hote_essai(const Hote_essai&) = delete;
    Hote_essai& operator=(const Hote_essai&) = delete;

    // Every notification of the survey, in order (what changed, as the bits of orvaline::changement).
    std::vector<unsigned> notifications;
    void document_change(unsigned quoi) override { notifications.push_back(quoi); }

    std::map<int, int> minuteries;  // running timers: id -> period
    std::vector<int> ticks;         // every OnTimer(n), in order
    std::vector<int> commandes;     // every command id run
    std::map<int, bool> menu;       // checkable items as last set
    QString titre;
    int quitte = 0;
    int activations = 0;
    Dialogues_essai dialogues_essai;
    QImage image;                   // the canvas the passes paint on
    Ecrans_secondaires ecrans{etat_, *this};

    void SetTimer(int id, int periode_ms) override { minuteries[id] = periode_ms; }
    void KillTimer(int id) override { minuteries.erase(id); }
    bool timer_actif(int id) const override { return minuteries.count(id) != 0; }
    void OnTimer(int n) override;
    void executer_commande(int id) override { commandes.push_back(id); }
    void quitter() override { ++quitte; }
    QSize taille_client() const override { return taille_; }
    Dialogues& dialogues() override { return dialogues_essai; }
    void cocher_menu(int id, bool coche) override { menu[id] = coche; }
    void activer() override { ++activations; }
    QWidget* parent_dialogues() override { return nullptr; }
    void afficher_titre(const QString& t) override { titre = t; }
};

// The window's drawing resources, as its start-up creates them on a 1184-pixel screen.
void creer_ressources(Etat_application& etat);

// Opens a profile file as the open command does: every profile read, then profile 1.
bool ouvrir(Etat_application& etat, Hote_fenetre& hote, const QString& chemin);

}  // namespace essai
