// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How figures are compared: ties decided on the file's decimals, and the tolerance around the
// theoretical burden. The one rule for the view, the tables, the bench table, the prints and the report.

namespace orvaline {

// Two lengths closer than this (metres) are equal. The file holds decimals of a few places; in
// binary they are rounded, so a burden that lies exactly on a bound in decimal arithmetic comes
// out a few 1e-7 m on either side of it. Figures are computed in double from decimal_fichier().
inline constexpr double EGALITE = 1e-6;

// The decimal a float was read from: the double nearest the shortest decimal text that reads
// back to v (34.6f -> 34.6, not 34.59999847). Values that are not finite are returned as they are.
double decimal_fichier(float v);

// a lies above b by more than EGALITE; a value within EGALITE of b is neither above nor below it.
inline bool plus_grand_que(double a, double b) { return a > b + EGALITE; }
inline bool plus_petit_que(double a, double b) { return a < b - EGALITE; }

struct Bornes_tolerance {
    float basse = 0.0f;  // banquette * (1 - pourcentage / 100)
    float haute = 0.0f;  // banquette * (1 + pourcentage / 100)
};

// The bounds as drawn (dashed lines of the profile view).
Bornes_tolerance bornes_tolerance(float banquette, int pourcentage);

// Out of tolerance when below banquette * (1 - pourcentage / 100) or above
// banquette * (1 + pourcentage / 100) by more than EGALITE: a burden on a bound is within
// tolerance; with pourcentage 0 only the theoretical burden itself is. b is a burden computed
// in double from the file's decimals (Banquette_point::b).
bool hors_tolerance(double b, float banquette, int pourcentage);

// The same test telling the side: -1 below the band, +1 above it, 0 within.
int cote_tolerance(double b, float banquette, int pourcentage);

}  // namespace orvaline
