// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The commands of the loading: the window "Chargement du trou" (32809, F11) opened beside the main
// window or closed, and following every change of the survey; the dialog "Réglages du tir" (32810);
// and the settings read at start-up, a refusal told once by the setting it names.

#include <QPointer>
#include <functional>

#include "dialogs/Chargement_fenetre.h"

class Hote_fenetre;
class Reglages_tir_dialogue;
struct Etat_application;

class Commandes_chargement {
public:
    Commandes_chargement(Etat_application& etat, Hote_fenetre& hote) : etat_(etat), hote_(hote) {}
    ~Commandes_chargement();
    Commandes_chargement(const Commandes_chargement&) = delete;
    Commandes_chargement& operator=(const Commandes_chargement&) = delete;

    // 32809: opens the window when it is not shown, closes it when it is.
    void fenetre_chargement();
    bool fenetre_affichee() const { return affichee_; }
    Chargement_fenetre* fenetre() const { return fenetre_; }
    // The survey changed: the open window shows it now.
    void suivre_profil();

    // 32810: the settings dialog, run modal (tests drive it through conduite).
    void reglages_tir(const std::function<int(Reglages_tir_dialogue&)>& conduite = {});

    // Reads the settings file (created with the defaults when missing); a file refused or that can
    // be neither read nor created is told with a warning, and no loading is computed until the
    // operator gives the settings.
    void charger_reglages();

private:
    Etat_application& etat_;
    Hote_fenetre& hote_;
    QPointer<Chargement_fenetre> fenetre_;
    bool affichee_ = false;
};
