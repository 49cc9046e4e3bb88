#include "Tolerance.h"

#include <charconv>
#include <cmath>

namespace orvaline {

namespace {

// The decimal the float was read from, by its shortest round-trip text.
double decimal_par_texte(float v) {
    char texte[64];
    const auto ecrit = std::to_chars(texte, texte + sizeof texte, v);
    double d = v;
    std::from_chars(texte, ecrit.ptr, d);
    return d;
}

}  // namespace

double decimal_fichier(float v) {
    if (!std::isfinite(v)) return v;
    // The file's values have few decimals: the nearest k-decimal to v, for the smallest k that reads
    // back as v, is the shortest text's value. v * 10^k (k <= 7) and its rounding are exact in
    // double and the division is correctly rounded, as from_chars is; this runs at every point of
    // every pass, where the text route cost more than the rest of the pass.
    if (std::fabs(v) < 1e8f) {
        double echelle = 1.0;
        for (int k = 0; k <= 7; ++k, echelle *= 10.0) {
            const double x = static_cast<double>(v) * echelle;
            const double d = std::round(x) / echelle;
            // v halfway between two k-decimals that both read back as v: the text decides.
            if (x - std::floor(x) == 0.5 &&
                (static_cast<float>(d) == v || static_cast<float>(std::floor(x) / echelle) == v))
                break;
            if (static_cast<float>(d) == v) return d;
        }
    }
    return decimal_par_texte(v);
}

namespace {

struct Bornes_exactes {
    double basse, haute;
};

Bornes_exactes bornes_exactes(float banquette, int pourcentage) {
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

}  // namespace orvaline
