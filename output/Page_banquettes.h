// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The bench-table page of a printed profile: the displayed profile's depths, vertical depths,
// burdens (MIN, MAX) and remarks in a framed grid with a shadow, and the logo, laid out on the
// client area's size. Prepared from the state, then drawn on any painter.

#include <QFont>
#include <QSize>
#include <QString>
#include <QStringList>
#include <vector>

#include "etat/Ressources_dessin.h"
#include "profile/Profil.h"

class QPainter;
struct Etat_application;

struct Ligne_page_banquettes {
    QString profondeur, profondeur_verticale, banquette, remarque;
};

struct Page_banquettes {
    std::vector<Ligne_page_banquettes> lignes;  // one per point of scan line 1
    Bitmap logo;                                // 150 pixels wide at its own height; may be empty
    QFont police;                               // the drawing context's default font
    QStringList chargement;                     // the hole's loading, beside the table on the first sheet
};

// The logo of the pages, read again at every print: "logo.bmp" of the working directory (else our
// own copy), its width taken as 150 pixels and its height kept. Empty when it cannot be read.
Bitmap charger_logo();

// DrawBenchPage's preparation: the rows of the displayed profile formatted as the bench table
// shows them ("%1.2fm", " MIN", " MAX", the remark or "Hors Tolerance"); without a hole only the
// vertical depths and the remarks. Reads the state only.
Page_banquettes preparer_page_banquettes(const Etat_application& etat, const Bitmap& logo);
// The same for any profile, in the window's font.
Page_banquettes preparer_page_banquettes(const orvaline::Profil& profil, const Ressources_dessin& style,
                                         const Bitmap& logo);

// DrawBenchPage's drawing on a target of the client's size: white, logo, headers, double grid,
// grey shadow, rows, and with the logo the loading's lines right of the table. Changes no state. Rows debut .. fin - 1 are drawn from the first row's place
// (fin -1: to the last), the logo only with avec_logo: a long table goes on over further sheets
// with its header repeated. The logo keeps its proportions at 150 pixels wide.
void dessiner_page_banquettes(QPainter& p, const Page_banquettes& page, QSize client, int debut = 0, int fin = -1,
                              bool avec_logo = true);

// The rows a sheet of the client's height holds under the header, the frame and its shadow
// included (0 when not even one fits).
int lignes_par_feuille_banquettes(double hauteur_client);
