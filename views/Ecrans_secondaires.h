#pragma once
// The display-settings screen (8) and the top view (10): their entry commands, their drawing
// passes, and the previous/next commands while one of them is shown. Holds their state.

#include <functional>

#include "Ecrans_calculs.h"
#include "Style_ecrans.h"

class ORVALINEDlg;
class QPainter;

class Ecrans_secondaires {
public:
    explicit Ecrans_secondaires(ORVALINEDlg& dlg) : dlg_(dlg) {}

    orvaline::Etat_ecrans& etat() { return etat_; }

    // Command 32777: spacings reset, hole spacings from every profile, timer 8.
    void entrer_reglages();
    // Every profile read for its reach, the two scales, timer 10 (one shot).
    void entrer_vue_dessus();

    // Drawing passes, run by the timer handler for screens 8 and 10.
    void passe_reglages(QPainter& p);
    void passe_vue_dessus(QPainter& p);

    // Redraws, as the taps on these screens ask.
    void redessiner_reglages();
    void redessiner_vue_dessus();

    // Previous and next bitmap buttons on these screens (32802, 32803).
    void precedent();
    void suivant();

    // Profile 1 read again and shown in the profile view, which becomes the screen.
    void retour_vue_profil();

private:
    orvaline::Style_ecrans style() const;
    bool lire_tous_les_profils(const std::function<void(int)>& apres_lecture);

    ORVALINEDlg& dlg_;
    orvaline::Etat_ecrans etat_;
};
