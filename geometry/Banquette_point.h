#pragma once
// Burden of one point of scan line 1: its distance to the blast-hole axis, perpendicular to the axis.

namespace orvaline {

// cos, sin and tan of a drilling angle given in degrees (converted with 180 and pi).
struct Angle_trou {
    double c = 1.0, s = 0.0, t = 0.0;
    static Angle_trou depuis_degres(float angle);
};

struct Banquette_point {
    float d = 0.0f;  // depth below the first point: HT_0 - HT_i
    float T = 0.0f;  // horizontal gap to the axis at the point's height
    float b = 0.0f;  // burden c * T
    float p = 0.0f;  // position along the hole: d / c + s * T
    bool au_dessus_fond = false;  // strictly above the hole bottom: counts for min and max
};

// The one formula that the view, the tables, the bench table and the printouts share.
// (ht0, hd0) is the first point of scan line 1, distance the burden at the crest.
Banquette_point calculer_banquette_point(float ht0, float hd0, float ht, float hd, float distance,
                                         const Angle_trou& a);

}  // namespace orvaline
