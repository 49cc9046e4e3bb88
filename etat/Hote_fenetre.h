// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What only the main window can do, for the screens, dialogs and output that work on the
// application state: timers, drawing passes, commands, the client size and the operator's dialogs.
// The main window implements it; tests use a fake.

#include <QSize>
#include <QString>

#include "etat/Echelle_client.h"

class Dialogues;
class QWidget;

class Hote_fenetre {
public:
    virtual ~Hote_fenetre() = default;

    // Starts the timer of screen id (0, 3, 8, 10); a running timer takes the new period.
    virtual void SetTimer(int id, int periode_ms) = 0;
    // Stops the timer of screen id.
    virtual void KillTimer(int id) = 0;
    // Whether the timer of screen id runs.
    virtual bool timer_actif(int id) const = 0;
    // Runs the tick of screen n at once: requests served, erase, then that screen's pass.
    virtual void OnTimer(int n) = 0;
    // Repaints screen n whole at once (top band included), as after a dialog or a print.
    virtual void redessiner(int n) { OnTimer(n); }
    // Runs a command id of Commandes.h as the menu does.
    virtual void executer_commande(int id) = 0;
    // The quit command: the application ends with status 1.
    virtual void quitter() = 0;
    // The client area's size in layout pixels (Echelle_client): what every screen is laid out in.
    virtual QSize taille_client() const = 0;
    // How the layout is shown in the client area's widget pixels (child widgets are placed there).
    virtual Echelle_client echelle_client() const { return {}; }
    // The questions, warnings and file dialogs put to the operator.
    virtual Dialogues& dialogues() = 0;
    // Checks or unchecks the checkable menu item id.
    virtual void cocher_menu(int id, bool coche) = 0;
    // Makes the main window the active window.
    virtual void activer() = 0;
    // The window that dialogs and message boxes belong to.
    virtual QWidget* parent_dialogues() = 0;
    // Shows this text in the window's title bar.
    virtual void afficher_titre(const QString& titre) = 0;
};
