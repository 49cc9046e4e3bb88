// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every input of the main window: keys, left-button taps decoded by screen, point dragging and
// deletion, the subdrilling buttons, and the press-and-hold repeats.

#include <functional>
#include <memory>

#include <QPoint>

#include "views/Decodage_touches.h"
#include "views/Repetition_maintien.h"

class Ecrans_secondaires;
class Hote_fenetre;
class Minuterie_qt;
class QKeyEvent;
struct Etat_application;

class Entree_fenetre {
public:
    Entree_fenetre(Etat_application& etat, Hote_fenetre& hote, Ecrans_secondaires& ecrans);
    ~Entree_fenetre();

    void touche_enfoncee(QKeyEvent* e);
    void touche_relachee(QKeyEvent* e);

    // Returns true when a profile point was grabbed.
    bool appui_gauche(QPoint position);
    void relache_gauche(QPoint position);
    void deplacement(QPoint position);
    void appui_droit(QPoint position);

    // F6 and the menu command "Mode Edition Points".
    void basculer_mode_edition();
    // F10 and its menu item: the loading drawn in the profile view, on or off.
    void basculer_chargement();

    // A key code as decoded: exposed so that the tests drive the same path as the keyboard.
    void executer_touche(int code, bool reel);

    orvaline::Repetition_maintien& repetition() { return repetition_; }

private:
    void executer(orvaline::Commande_touche c);
    void profil_voisin(int pas);

    void tap_barre_commandes(int x, int y);
    void tap_reglages(int x, int y);
    void tap_vue_dessus(int x, int y);
    bool tap_vue_profil(int x, int y);
    void reglage_surprofondeur(int y);

    // Starts a hold: the step now, again after 500 ms, then every 100 ms until release;
    // fin runs once the hold ends.
    void maintenir(std::function<void()> pas, std::function<void()> fin = {});
    void finir_maintien();

    void capture();  // screen capture of the profile view
    void positionner(QPoint position);

    Etat_application& etat_;
    Hote_fenetre& hote_;
    Ecrans_secondaires& ecrans_;
    orvaline::Etat_touches touches_;
    std::unique_ptr<Minuterie_qt> minuterie_;
    orvaline::Repetition_maintien repetition_;
    std::function<void()> fin_maintien_;
};
