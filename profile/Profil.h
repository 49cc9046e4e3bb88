// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The profile record: one vertical cross-section of the face, its scan lines and drilling values.

#include <array>
#include <string>

namespace orvaline {

inline constexpr int MAX_POINTS = 150;     // points per scan line
inline constexpr int MAX_PROFILS = 99;     // profiles per file
inline constexpr int MAX_TROUS = 50;       // hole numbers 0..49, 0 is never a real hole
inline constexpr int MAX_REMARQUE = 149;   // characters of a remark (a 150-byte slot)
inline constexpr int MAX_POURCENTAGE = 1000;  // tolerance on the theoretical burden, percent

struct Point_profil {
    float ht = 0.0f;        // height, m, positive upwards
    float hd = 0.0f;        // horizontal distance, m
    std::string remarque;   // windows-1252 bytes; scan line 1 only
};

struct Raie {
    int nb_points = 0;
    std::array<Point_profil, MAX_POINTS> points{};
};

struct Valeurs_forage {
    int num_trou = 0;            // 1..49, 0 for no hole
    float distance = 0.0f;       // burden at the crest, m
    float angle = 0.0f;          // degrees from the vertical
    float diametre = 0.0f;       // mm
    float profondeur = 0.0f;     // length along the axis, m
    float banquette = 0.0f;      // theoretical burden, m
    int pourcentage = 15;        // tolerance, percent
    float banquette_mesuree = 0.0f;
    float bourrage = 0.0f;       // stemming height, m

    bool operator==(const Valeurs_forage&) const = default;
};

// Extremes gathered in file order with strict comparisons (the first point wins), on anything
// holding the six extreme fields of a profile.
template <class Extremes>
void noter_extremes(Extremes& e, float h, float d) {
    if (h < e.ht_min) {
        e.ht_min = h;
        e.hd_ht_min = d;
    }
    if (h > e.ht_max) {
        e.ht_max = h;
        e.hd_ht_max = d;
    }
    if (d < e.hd_min) e.hd_min = d;
    if (d > e.hd_max) e.hd_max = d;
}

struct Profil {
    int num_profil = 1;
    std::array<Raie, 3> raies{};
    bool plusieurs_raies = false;
    float ht_min = 2000.0f, hd_ht_min = 0.0f;
    float ht_max = -100.0f, hd_ht_max = 0.0f;
    float hd_min = 2000.0f, hd_max = 0.0f;
    bool avec_forage = false;
    Valeurs_forage forage;

    Raie& raie1() { return raies[0]; }
    const Raie& raie1() const { return raies[0]; }

    // Reset before reading: coordinates and counts to 0, extremes to their start values;
    // hd_ht_min and hd_ht_max keep their values until a point replaces them.
    void reinitialiser();
    void noter_extremes(float h, float d) { orvaline::noter_extremes(*this, h, d); }
};

// Per-hole store of the six drilling values that live per hole number.
struct Entree_trou {
    float distance = 0.0f;
    float angle = 0.0f;
    float diametre = 0.0f;
    float profondeur = 0.0f;
    float banquette_mesuree = 0.0f;
    float bourrage = 0.0f;
};

}  // namespace orvaline
