// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The profile view (screen 3): its preparation lays out a plan for the layout the caller gives and
// changes the state it must; one drawing function paints a plan on any painter (window canvas,
// image, printed page), reading nothing else.

#include <QSize>

#include "views/Effacement.h"
#include "geometry/Document_releve.h"
#include "geometry/Plan_vue.h"

class QPainter;
class Ressources_dessin;
struct Drapeaux_ecran;
struct Etat_application;

// What the view timer does after the pass.
enum class Suite_vue {
    arreter,         // nothing keeps the view alive
    continuer,       // a hold, a drag or a pending refresh keeps it running
    relancer_appui,  // a press on the hole began: every 200 ms until it is released
};

namespace Ecran_profil {

// What the drawing reads: a plan, the fonts, pens and bitmaps, and the erase that comes first.
struct Scene {
    const orvaline::Plan_vue& plan;
    const Ressources_dessin& style;
    Effacement effacement;
};

// The window's layout as its modes stand: point editing or the screen.
orvaline::Disposition_vue disposition_fenetre(const Drapeaux_ecran& e);

// The state-changing half of the pass for a client of this size and a layout: screen 3 becomes
// current; the angle limit, figures, face height, scale and plan (kept in etat.vue.plan); on the
// screen, the hole's outline and the press test. Returns what the view timer does next.
Suite_vue preparer(Etat_application& etat, QSize taille_client, orvaline::Disposition_vue disposition);
// The same in the window's layout.
Suite_vue preparer(Etat_application& etat, QSize taille_client);

// The print layout's plan of a profile held apart from the window (a snapshot of the survey): the
// pass changes only profil and reperes, and reads the window's flags, frame and file name. A
// printed page always carries the hole's loading; a capture shows it as the window does.
orvaline::Plan_vue disposer_impression(const Etat_application& etat, QSize taille_client,
                                       orvaline::Instantane_profil& profil, orvaline::Reperes_vue& reperes,
                                       bool avec_chargement = true);

// Paints the scene on a target of size cible, scaled by the smaller of the two ratios of cible to
// the size the plan was laid out for. Changes no state.
void dessiner(QPainter& p, const Scene& scene, QSize cible);

}  // namespace Ecran_profil
