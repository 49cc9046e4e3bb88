// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The bench table command (32800, F8, "Tableau de banquettes"): opens the bench table when it is
// not shown, closes it when it is; the window follows every change of the profile.

#include <QPointer>

#include "dialogs/CTableau_Profil.h"

class Hote_fenetre;
struct Etat_application;

class Tableau_banquettes {
public:
    Tableau_banquettes(Etat_application& etat, Hote_fenetre& hote) : etat_(etat), hote_(hote) {}
    ~Tableau_banquettes();
    Tableau_banquettes(const Tableau_banquettes&) = delete;
    Tableau_banquettes& operator=(const Tableau_banquettes&) = delete;

    void commande();
    // The profile or the file changed: the open window shows it now.
    void suivre_profil();
    // The window the command opened last, while it exists.
    CTableau_Profil* fenetre() const { return fenetre_; }

private:
    Etat_application& etat_;
    Hote_fenetre& hote_;
    QPointer<CTableau_Profil> fenetre_;
};
