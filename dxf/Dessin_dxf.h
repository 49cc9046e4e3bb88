// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the DXF drawing of a survey holds, in metres, before it is written: one block per profile in
// the profile's own coordinates (X = HD, Y = HT) and one insertion of each in model space.

#include <string>
#include <vector>

namespace orvaline {

struct Point_plan {
    double x = 0.0, y = 0.0;
    bool operator==(const Point_plan&) const = default;
};

// The drawing's layers.
inline constexpr const char* CALQUE_FACE = "FACE";
inline constexpr const char* CALQUE_RAIE_2 = "RAIE_2";
inline constexpr const char* CALQUE_RAIE_3 = "RAIE_3";
inline constexpr const char* CALQUE_TROU = "TROU";
inline constexpr const char* CALQUE_BOURRAGE = "BOURRAGE";
inline constexpr const char* CALQUE_CHARGE = "CHARGE";
inline constexpr const char* CALQUE_BOUCHON = "BOUCHON";
inline constexpr const char* CALQUE_BANQUETTE = "BANQUETTE";
inline constexpr const char* CALQUE_HORS_TOLERANCE = "HORS_TOLERANCE";
inline constexpr const char* CALQUE_TEXTE = "TEXTE";
inline constexpr const char* CALQUE_PROPOSITION = "PROPOSITION";

// Every layer in the order the drawing's layer table lists them.
const std::vector<std::string>& calques_dessin();

// The gap between two profiles laid side by side in model space, m.
inline constexpr double ECART_PROFILS = 10.0;
// The height of the texts, m.
inline constexpr double HAUTEUR_TEXTE = 0.4;

struct Polyligne_plan {
    std::string calque;
    std::vector<Point_plan> sommets;
};
struct Segment_plan {
    std::string calque;
    Point_plan debut, fin;
    bool tirets = false;  // drawn dashed
};
struct Texte_plan {
    std::string calque;
    Point_plan position;  // lower left corner
    std::string texte;    // ASCII; "%%d" is the degree sign
};

struct Bloc_plan {
    std::string nom;  // "PROFIL_<k>"
    std::vector<Polyligne_plan> polylignes;
    std::vector<Segment_plan> segments;
    std::vector<Point_plan> points_hors_tolerance;
    std::vector<Texte_plan> textes;

    // The extent of everything in the block along X (texts taken at an estimated width).
    double x_min() const;
    double x_max() const;
};

struct Insertion_plan {
    std::string bloc;
    Point_plan position;
};

struct Dessin_plan {
    std::vector<Bloc_plan> blocs;
    std::vector<Insertion_plan> insertions;
};

// The insertions of the blocks side by side along X in their order: the first at its survey
// position, each next one shifted so that ECART_PROFILS separates its extent from the previous one's.
std::vector<Insertion_plan> insertions_cote_a_cote(const std::vector<Bloc_plan>& blocs);

}  // namespace orvaline
