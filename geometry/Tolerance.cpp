#include "Tolerance.h"

#include <charconv>
#include <cmath>
#include <cstdint>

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
        static constexpr double puissances[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7};
        for (const double echelle : puissances) {
            const double x = static_cast<double>(v) * echelle;
            // |x| < 1e15: truncated through an integer and rounded half away from zero without a
            // library call (this runs twice per point of every pass), all exact.
            const double t = std::copysign(static_cast<double>(static_cast<std::int64_t>(x)), x);  // -0.3 gives -0
            const double reste = x - t;
            const bool moitie = std::fabs(reste) == 0.5;
            const double d = (std::fabs(reste) < 0.5 ? t : t + std::copysign(1.0, reste)) / echelle;
            // v halfway between two k-decimals that both read back as v: the text decides.
            if (moitie && (static_cast<float>(d) == v || static_cast<float>((x < 0.0 ? t - 1.0 : t) / echelle) == v))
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

int cote_tolerance(double b, float banquette, int pourcentage) {
    const Bornes_exactes t = bornes_exactes(banquette, pourcentage);
    return plus_petit_que(b, t.basse) ? -1 : plus_grand_que(b, t.haute) ? 1 : 0;
}

}  // namespace orvaline
