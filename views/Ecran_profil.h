#pragma once
// The profile view (screen 3): its pass first prepares the layout and changes the state it must,
// then one drawing function paints that layout on any painter (window canvas, image, printed page).

#include <QSize>

#include "Effacement.h"

class QPainter;
struct Etat_application;

// What the view timer does after the pass.
enum class Suite_vue {
    arreter,         // nothing keeps the view alive
    continuer,       // a hold, a drag or a pending refresh keeps it running
    relancer_appui,  // a press on the hole began: every 200 ms until it is released
};

namespace Ecran_profil {

// What the drawing reads: the state as the preparation left it, the erase that comes first, and
// the client size the layout was made for.
struct Scene {
    const Etat_application& etat;
    Effacement effacement;
    QSize taille_client;
};

// The state-changing half of the pass for a client of this size: screen 3 becomes current; the
// angle limit, metrics, face height, scale and layout; the top band's texts; the hole's outline
// and the press test. Returns what the view timer does next.
Suite_vue preparer(Etat_application& etat, QSize taille_client);

// Paints the scene on a target of size cible, scaled by the smaller of the two ratios of cible to
// the client size. Changes no state.
void dessiner(QPainter& p, const Scene& scene, QSize cible);

}  // namespace Ecran_profil
