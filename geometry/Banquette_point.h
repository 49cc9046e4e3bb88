// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Burden of one point of scan line 1: its distance to the blast-hole axis, perpendicular to the axis.

namespace orvaline {

// cos, sin and tan of a drilling angle given in degrees (converted with 180 and pi), taken at the
// angle's decimal value.
struct Angle_trou {
    double c = 1.0, s = 0.0, t = 0.0;
    static Angle_trou depuis_degres(float angle);
};

// Computed in double on the file's decimals (decimal_fichier), so that ties are decided as
// decimal arithmetic decides them.
struct Banquette_point {
    double d = 0.0;  // depth below the first point: HT_0 - HT_i
    double T = 0.0;  // horizontal gap to the axis at the point's height
    double b = 0.0;  // burden c * T
    double p = 0.0;  // position along the hole: d / c + s * T
    bool au_dessus_fond = false;  // above the hole bottom by more than EGALITE: counts for min and max

    bool operator==(const Banquette_point&) const = default;
};

// The one formula that the view, the tables, the bench table and the printouts share.
// (ht0, hd0) is the first point of scan line 1, distance the burden at the crest.
Banquette_point calculer_banquette_point(float ht0, float hd0, float ht, float hd, float distance,
                                         const Angle_trou& a);
// The same on values already taken at their decimals, for loops that convert each value once.
Banquette_point calculer_banquette_point(double ht0, double hd0, double ht, double hd, double distance,
                                         const Angle_trou& a);

}  // namespace orvaline
