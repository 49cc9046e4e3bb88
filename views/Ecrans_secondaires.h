// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The display-settings screen (8) and the top view (10): their entry commands, their passes
// (a preparation that changes the state, then a drawing that does not), and the previous/next
// commands while one of them is shown.

#include <QSize>

#include "geometry/Ecrans_calculs.h"
#include "views/Effacement.h"
#include "views/Style_ecrans.h"

class Hote_fenetre;
class QPainter;
struct Etat_application;

// What the drawing of screen 8 or 10 reads, once its pass has laid it out.
struct Scene_reglages {
    const Etat_application& etat;
    Effacement effacement;
    QSize taille_client;
    orvaline::Plan_reglages plan;
};
struct Scene_vue_dessus {
    const Etat_application& etat;
    Effacement effacement;
    QSize taille_client;
    orvaline::Plan_vue_dessus plan;
};

// The fonts and bitmaps of these screens, taken from the state's drawing resources.
orvaline::Style_ecrans style_ecrans(const Etat_application& etat);
// Paint a scene on a target of size cible, scaled as the profile view is. They change no state.
void dessiner_scene_reglages(QPainter& p, const Scene_reglages& s, QSize cible);
void dessiner_scene_vue_dessus(QPainter& p, const Scene_vue_dessus& s, QSize cible);

class Ecrans_secondaires {
public:
    Ecrans_secondaires(Etat_application& etat, Hote_fenetre& hote) : etat_(etat), hote_(hote) {}

    // Command 32777: spacings reset, hole spacings from every profile, timer 8. Without a profile
    // to show, a message and the start screen instead (so for the top view).
    void entrer_reglages();
    // Every profile read for its reach, the two scales, timer 10 (one shot). The last profile
    // read stays current.
    void entrer_vue_dessus();

    // The state-changing halves of passes 8 and 10 (the hole spacings and brackets rewritten; the
    // top view stops its timer), returning the layout.
    orvaline::Plan_reglages preparer_reglages();
    orvaline::Plan_vue_dessus preparer_vue_dessus(QSize taille_client);

    // Redraws, as the taps on these screens ask.
    void redessiner_reglages();
    void redessiner_vue_dessus();

    // Previous and next bitmap buttons on these screens (32802, 32803).
    void precedent();
    void suivant();

    // Profile 1 read again and shown in the profile view, which becomes the screen.
    void retour_vue_profil();

private:
    template <class Apres>
    bool lire_chaque_profil(Apres apres_lecture);

    Etat_application& etat_;
    Hote_fenetre& hote_;
};
