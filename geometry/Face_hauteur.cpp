// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/Face_hauteur.h"

#include <algorithm>

namespace orvaline {

// Walks the segments of the line, collects the HD of each one that reaches height h, and keeps the
// largest.
std::optional<float> hd_face_a_hauteur(const Raie& raie, float h) {
    std::optional<float> meilleur;
    const auto garder = [&meilleur](double hd) {
        const float v = static_cast<float>(hd);
        if (!meilleur || v > *meilleur) meilleur = v;
    };
    const int n = raie.nb_points;
    // A single point forms no segment, so the loop would never see it.
    if (n == 1 && raie.points[0].ht == h) garder(raie.points[0].hd);
    for (int i = 0; i + 1 < n; ++i) {
        const Point_profil& a = raie.points[static_cast<std::size_t>(i)];
        const Point_profil& b = raie.points[static_cast<std::size_t>(i) + 1];
        if (h < std::min(a.ht, b.ht) || h > std::max(a.ht, b.ht)) continue;
        if (a.ht == b.ht) {
            // A level stretch at that very height: its whole width lies there.
            garder(std::max(a.hd, b.hd));
            continue;
        }
        // From (ht 10, hd 2) to (ht 0, hd 4), h = 5 gives k = 0.5 and HD 3. The level case above
        // has already ruled out a zero divisor.
        const double k = (static_cast<double>(h) - a.ht) / (static_cast<double>(b.ht) - a.ht);
        garder(a.hd + k * (static_cast<double>(b.hd) - a.hd));
    }
    return meilleur;
}

}  // namespace orvaline
