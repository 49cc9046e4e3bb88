#pragma once
// The file commands: open, save under another name, view profiles, delete, previous and next,
// and the question that offers to write a modified profile before it is left.

#include <QString>
#include <optional>

#include "Resultat.h"

class ORVALINEDlg;

class Commandes_fichier {
public:
    explicit Commandes_fichier(ORVALINEDlg& dlg) : dlg_(dlg) {}

    // Open (32771). With `demarrage`, cancelling quits. With `chemin`, no dialog is shown.
    void ouvrir(bool demarrage, const std::optional<QString>& chemin = std::nullopt);
    void enregistrer();      // 32781
    void vue_profils();      // 32776
    void supprimer_profil(bool redessiner = true);  // 32778; the command bar's delete does not redraw
    void precedent();        // 32802
    void suivant();          // 32803

    // "Voulez-vous enregistrer les modifications?": OK writes the current profile, Cancel does not.
    void question_modifie();
    // The prompt when the profile was changed and a file is open.
    void question_si_modifie();
    // Reads profile profil_courant; refusals and failed rewrites are told to the operator.
    bool lire_profil();

private:
    bool lire_tous();
    // Every profile read once, then profile 1; the profile view starts. False when a read failed.
    bool charger_profils();
    bool signaler_lecture(const orvaline::Resultat& r);  // tells a failed read; true when it went well
    void fixer_fichier(const QString& chemin);
    void changer_profil(int pas);

    ORVALINEDlg& dlg_;
};
