// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts of the per-point rows as the page "Tableau", the bench table and the printed bench
// page show them: "%1.2fm" figures, the MIN and MAX marks, the remark or "Hors Tolerance".

#include <string>
#include <vector>

#include "geometry/Lignes_tableau.h"

namespace orvaline {

struct Textes_ligne {
    std::string profondeur;            // "%1.2fm" along the hole
    std::string profondeur_verticale;  // "%1.2fm"
    std::string banquette;             // "%1.2fm", "%1.2fm MIN" or "%1.2fm MAX"
    std::string ecart_theorique;       // "%1.2fm" (page "Tableau" only)
    // The point's remark (windows-1252 bytes); "Hors Tolerance" when the point is out of
    // tolerance and has none. Shown only: the remark stored in the point is never replaced.
    std::string remarque;
};

// The texts of rows computed for scan line raie (one per point, in order).
std::vector<Textes_ligne> textes_lignes(const Raie& raie, const std::vector<Ligne_tableau>& lignes);

// The bench table's texts for a profile under its drilling values and face height H; its own
// extremes are written into m (lignes_banquettes).
std::vector<Textes_ligne> textes_banquettes(const Raie& raie, const Valeurs_forage& f, float H, Mesures_profil& m);

// The rows of a profile without a hole: only the vertical depth below the first point and the
// point's own remark; no depth along a hole, no burden, no mark, no "Hors Tolerance".
std::vector<Textes_ligne> textes_sans_trou(const Raie& raie);

// The page "Tableau" and the printed bench page: the rows of profile p under its face height H,
// with or without a hole.
std::vector<Textes_ligne> textes_tableau(const Profil& p, float H);

}  // namespace orvaline
