#pragma once
// Screen geometry and the view parameters shared by all drawing code.

#include <QPolygon>
#include <QRect>
#include <QString>
#include <vector>

#include "Passe_vue.h"

// A text as a pass placed it, kept so that what was written can be read back.
struct Texte_place {
    int x = 0;
    int y = 0;
    QString texte;
};

struct Parametres_vue {
    orvaline::Etat_vue vue;            // echelle, plancher, points_ecran, curseur, hole positions
    orvaline::Geometrie_vue geometrie; // what the last profile-view pass laid out

    int largeur_ecran = 0;             // read once at start-up
    int hauteur_ecran = 0;
    int largeur_initiale = 0;          // screen width / 1.48, truncated
    int largeur_fenetre = 0;           // client width, updated on resize
    QRect rect_client;                 // refreshed by every full repaint and resize

    // Regions filled by the passes, as the last full repaint set them.
    QRect region_effacement;
    QRect region_bande_milieu;
    QRect region_bas;
    QRect region_sous_bandeau;
    QPolygon region_roche;
    QPolygon region_trou;              // outline of the drawn hole, for the press test

    int pointeur_x = 0;                // last pointer position in client coordinates
    int pointeur_y = 0;

    std::vector<Texte_place> textes_bandeau;  // figures panel or button labels of the last pass
};
