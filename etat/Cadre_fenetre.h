// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sizes of the screen and of the window, and the last pointer position: the frame every screen
// lays itself out in.

#include <QList>
#include <QRect>

struct Cadre_fenetre {
    int largeur_ecran = 0;             // read once at start-up
    int hauteur_ecran = 0;
    int largeur_initiale = 0;          // screen width / 1.48, truncated
    int largeur_fenetre = 0;           // client width, updated on resize
    QRect rect_client;                 // refreshed by every full repaint and resize
    QRect rect_fenetre_info;           // the profile information window's frame as it was placed
                                       // (screen pixels); empty while it was never shown
    QList<QRect> a_garder;             // what the windows beside the main one must leave in sight:
                                       // the top band and the profile's face (screen pixels)

    int pointeur_x = 0;                // last pointer position in client coordinates
    int pointeur_y = 0;
};
