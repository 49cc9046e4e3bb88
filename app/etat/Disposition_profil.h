#pragma once
// What the last profile-view pass laid out: the plan it drew, the positions it leaves for the
// input, the top band's texts and the outline of the hole used by the press test.

#include <QPolygon>
#include <QString>
#include <vector>

#include "Plan_profil.h"

// A text as a pass placed it (top-left corner of its cell), kept so that what was written can be read back.
struct Texte_place {
    int x = 0;
    int y = 0;
    QString texte;
};

// What the profile view's top band shows.
enum class Bandeau { aucun, panneau, boutons };  // aucun: the start screen's command bar holds it

struct Disposition_profil {
    orvaline::Reperes_vue reperes;     // scale, cursor, points_ecran, hole positions
    orvaline::Plan_profil plan;        // what the last pass drew
    Bandeau bandeau = Bandeau::aucun;
    std::vector<Texte_place> textes_bandeau;  // the figures panel or the button labels
    QPolygon region_trou;              // outline of the drawn hole, for the press test
};
