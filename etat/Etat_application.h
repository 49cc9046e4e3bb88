// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The whole state of the application, owned by the main window and passed by reference to the
// screens, dialogs and output: nothing of it is reached through the window.

#include "etat/Cadre_fenetre.h"
#include "etat/Disposition_profil.h"
#include "etat/Drapeaux_ecran.h"
#include "geometry/Ecrans_calculs.h"
#include "etat/Etat_fichier.h"
#include "geometry/Proposition_forage.h"
#include "etat/Ressources_dessin.h"

struct Etat_application {
    Etat_fichier fichier;                    // open file, current profile, config, metrics
    Drapeaux_ecran drapeaux;                 // screen shown, modes, requests
    Disposition_profil vue;                  // what the last profile-view pass laid out
    orvaline::Espacements_banc espacements;  // spacing tables of the display settings and top view
    Cadre_fenetre cadre;                     // screen and window sizes, pointer
    Ressources_dessin ressources;            // fonts, pens, bitmaps
    std::optional<orvaline::Trou_evalue> trou_propose;  // drawn dashed while the operator weighs it
};
