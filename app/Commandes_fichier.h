// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The file commands: open, save under another name, view profiles, delete, previous and next.

#include <QString>
#include <optional>

#include "profile/Resultat.h"

class Hote_fenetre;
struct Etat_application;

class Commandes_fichier {
public:
    Commandes_fichier(Etat_application& etat, Hote_fenetre& hote) : etat_(etat), hote_(hote) {}

    // Open (32771). With `demarrage`, cancelling quits. With `chemin`, no dialog is shown.
    void ouvrir(bool demarrage, const std::optional<QString>& chemin = std::nullopt);
    // Save under another name (32781). A changed profile is offered first: OK writes it into the
    // open file, or, where that file cannot take it (another program changed it, a write error),
    // into the copy, made then from the file as it was read. refus: the change was already offered
    // and that write failed for this reason, so it goes into the copy without a question. True when
    // the copy was written.
    bool enregistrer(const std::optional<orvaline::Resultat>& refus = std::nullopt);
    void vue_profils();      // 32776
    void supprimer_profil(); // 32778
    void precedent();        // 32802
    void suivant();          // 32803
    // "Exporter en DXF…": the drawing of the open file, once a pending edit is settled.
    void exporter_dxf();
    // The open file read again (after another program changed it), as Open reads it.
    void relire();

private:
    // The outcome of the reading of a file told; the profile view starts. False when it failed.
    bool charger_profils(const orvaline::Resultat& lecture);
    // The window's title names the open file.
    void fixer_titre();
    void changer_profil(int pas);

    Etat_application& etat_;
    Hote_fenetre& hote_;
};
