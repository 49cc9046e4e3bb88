// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Fonts, pens and bitmaps of the main window, created at start-up and kept for its life.

#include <QFont>
#include <QImage>
#include <QPen>
#include <QString>

// A bitmap with the size the screens draw it at. A missing file gives an empty image and
// zero size, and drawing it then draws nothing.
struct Bitmap {
    QImage image;
    int largeur = 0;
    int hauteur = 0;
    bool vide() const { return image.isNull(); }
};

class QPainter;

class Ressources_dessin {
public:
    // Reads "nom" from the working directory, else our own copy bundled in the resources.
    static Bitmap charger_bitmap(const QString& nom);

    void creer_polices();
    void creer_stylos();
    // The bitmaps loaded at start-up; the start screen's bar is kept at the screen width.
    void charger_bitmaps_demarrage(int largeur_ecran);
    // The same in two steps: the start screen's bar, which the first frame shows, then the
    // profile view's bar and buttons (once; again only after charger_bitmaps_demarrage).
    void charger_barre_depart(int largeur_ecran);
    void charger_bitmaps_profil();
    // The plus and minus buttons of the display-settings screen (reloaded on each entry).
    void charger_boutons_reglages();

    QFont police_boutons;
    QFont police_valeurs;
    QFont police_petite;
    QFont police_systeme;  // the drawing context's default font: the figures panel

    QPen stylo_noir;
    QPen stylo_rouge;
    QPen stylo_rouge_tirets;

    Bitmap barre_chrono_D;
    Bitmap barre_chrono_GD;
    Bitmap bp_plus_petit;
    Bitmap bp_moins_petit;
    Bitmap bp_plus;
    Bitmap bp_moins;

private:
    bool bitmaps_profil_charges_ = false;
};

// Copies a bitmap at (x, y) at its kept size (the part beyond the image stays as it was).
void copier_bitmap(QPainter& p, const Bitmap& b, int x, int y);
// Stretches a bitmap onto (x, y, largeur, hauteur).
void etirer_bitmap(QPainter& p, const Bitmap& b, int x, int y, int largeur, int hauteur);
// Writes a text with its cell's top-left corner at (x, y), as the screens lay out their texts.
void ecrire(QPainter& p, int x, int y, const QString& texte);
