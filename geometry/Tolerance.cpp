// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/Tolerance.h"

#include <charconv>
#include <cmath>

namespace orvaline {

// The decimal the float was read from: its shortest text that reads back as v, read as a double.
double decimal_fichier(float v) {
    if (!std::isfinite(v)) return v;
    char texte[64];
    // Without a precision argument to_chars writes the shortest text that reads back to the same
    // float. It adds no terminator, so ecrit.ptr marks the end for from_chars.
    const auto ecrit = std::to_chars(texte, texte + sizeof texte, v);
    double d = v;
    std::from_chars(texte, ecrit.ptr, d);
    return d;
}

namespace {

struct Bornes_exactes {
    double basse, haute;
};

Bornes_exactes bornes_exactes(float banquette, int pourcentage) {
    // A burden of 4.0 with 15 % gives 3.4 and 4.6, kept in double so that EGALITE stays
    // meaningful.
    const double T = decimal_fichier(banquette), f = pourcentage / 100.0;
    return {T * (1.0 - f), T * (1.0 + f)};
}

}  // namespace

Bornes_tolerance bornes_tolerance(float banquette, int pourcentage) {
    const Bornes_exactes b = bornes_exactes(banquette, pourcentage);
    return {static_cast<float>(b.basse), static_cast<float>(b.haute)};
}

bool hors_tolerance(double b, float banquette, int pourcentage) {
    const Bornes_exactes t = bornes_exactes(banquette, pourcentage);
    return plus_petit_que(b, t.basse) || plus_grand_que(b, t.haute);
}

int cote_tolerance(double b, float banquette, int pourcentage) {
    const Bornes_exactes t = bornes_exactes(banquette, pourcentage);
    // With those bounds, 3.3999995 is within EGALITE of 3.4 and gives 0, while 3.39 gives -1.
    return plus_petit_que(b, t.basse) ? -1 : plus_grand_que(b, t.haute) ? 1 : 0;
}

}  // namespace orvaline
