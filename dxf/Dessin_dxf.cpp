// SPDX-License-Identifier: GPL-3.0-or-later
#include "dxf/Dessin_dxf.h"

#include <algorithm>
#include <limits>

namespace orvaline {

// Lists the layers and lays the blocks out along X. x_min and x_max both go through pour_chaque_x,
// so they measure the same elements, and insertions_cote_a_cote chains these extents into one
// shift per block.
const std::vector<std::string>& calques_dessin() {
    static const std::vector<std::string> calques = {
        CALQUE_FACE,      CALQUE_RAIE_2,    CALQUE_RAIE_3,         CALQUE_TROU,  CALQUE_BOURRAGE,   CALQUE_CHARGE,
        CALQUE_BOUCHON,   CALQUE_BANQUETTE, CALQUE_HORS_TOLERANCE, CALQUE_TEXTE, CALQUE_PROPOSITION,
    };
    return calques;
}

namespace {

// A text's width as a CAD program draws it with its standard font, roughly: enough to keep the
// texts of two profiles apart.
double largeur_texte(const std::string& t) { return 0.9 * HAUTEUR_TEXTE * static_cast<double>(t.size()); }

// Hands f the left and right x of each element. The two ends of a segment are passed separately
// because either may be the leftmost; only a text has a width of its own.
template <class F>
void pour_chaque_x(const Bloc_plan& b, F f) {
    for (const Polyligne_plan& p : b.polylignes)
        for (const Point_plan& s : p.sommets) f(s.x, s.x);
    for (const Segment_plan& s : b.segments) {
        f(s.debut.x, s.debut.x);
        f(s.fin.x, s.fin.x);
    }
    for (const Point_plan& p : b.points_hors_tolerance) f(p.x, p.x);
    for (const Texte_plan& t : b.textes) f(t.position.x, t.position.x + largeur_texte(t.texte));
}

}  // namespace

double Bloc_plan::x_min() const {
    double m = std::numeric_limits<double>::infinity();
    pour_chaque_x(*this, [&](double debut, double) { m = std::min(m, debut); });
    // Still infinite means an empty block; 0 keeps the shifts computed from it finite.
    return m == std::numeric_limits<double>::infinity() ? 0.0 : m;
}

double Bloc_plan::x_max() const {
    double m = -std::numeric_limits<double>::infinity();
    pour_chaque_x(*this, [&](double, double fin) { m = std::max(m, fin); });
    return m == -std::numeric_limits<double>::infinity() ? 0.0 : m;
}

std::vector<Insertion_plan> insertions_cote_a_cote(const std::vector<Bloc_plan>& blocs) {
    std::vector<Insertion_plan> r;
    double fin_precedent = 0.0;  // the right edge of the previous insertion, in model space
    for (const Bloc_plan& b : blocs) {
        // With a first block from 2 to 8, inserted at 0, a second one starting at 3 is shifted by
        // 8 + 10 - 3 = 15 and so begins at 18.
        const double decalage = r.empty() ? 0.0 : fin_precedent + ECART_PROFILS - b.x_min();
        r.push_back({b.nom, {decalage, 0.0}});
        fin_precedent = decalage + b.x_max();
    }
    return r;
}

}  // namespace orvaline
