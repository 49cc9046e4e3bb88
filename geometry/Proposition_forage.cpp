#include "Proposition_forage.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "Banquette_point.h"
#include "Tolerance.h"

namespace orvaline {

namespace {

constexpr int NB_ANGLES = 101;  // 0 to 50 degrees by 0.5
// A crest burden rounded to the step stands for the end it was rounded from within this.
constexpr double JEU = 1e-9;
constexpr double INFINI = std::numeric_limits<double>::infinity();

// One hole during the search, by the rule's order.
struct Score {
    int faibles = 0, fortes = 0;
    double min = 0.0;
    bool avant(const Score& o) const {
        if (faibles != o.faibles) return faibles < o.faibles;
        if (fortes != o.fortes) return fortes < o.fortes;
        return plus_grand_que(min, o.min);
    }
    bool egal(const Score& o) const { return !avant(o) && !o.avant(*this); }
};

struct Choix {
    bool trouve = false;
    float angle = 0.0f;
    double distance = 0.0;
    float profondeur = 0.0f;
    double marge = 0.0;  // feasible angles: how far the crest burden may move either way
    Score score;         // the others
};

// The points of one angle: for each point above the hole bottom, the crest burdens that put its
// burden within the band, [bas, haut]. The band is widened by half the EGALITE allowance so that a
// hole chosen at an end is within tolerance by the rule of Tolerance.h.
class Essai_angles {
public:
    Essai_angles(const Profil& p, double surprofondeur, double pas) : raie_(p.raie1()), pas_(pas) {
        const Valeurs_forage& f = p.forage;
        ht0_ = decimal_fichier(raie_.points[0].ht);
        hd0_ = decimal_fichier(raie_.points[0].hd);
        const double B = decimal_fichier(f.banquette), t = f.pourcentage / 100.0;
        basse_ = B * (1.0 - t) - EGALITE / 2.0;
        haute_ = B * (1.0 + t) + EGALITE / 2.0;
        verticale_ = surprofondeur + ht0_;
        bas_.reserve(static_cast<std::size_t>(raie_.nb_points));
        haut_.reserve(static_cast<std::size_t>(raie_.nb_points));
    }

    // Lays out angle number k; false when no point lies above that hole's bottom.
    bool preparer(int k) {
        angle_ = PAS_ANGLE_PROPOSE * static_cast<float>(k);
        const Angle_trou a = Angle_trou::depuis_degres(angle_);
        c_ = a.c;
        const double profondeur = verticale_ / a.c;
        profondeur_ = static_cast<float>(pas_ > 0.0 ? std::round(profondeur / pas_) * pas_ : profondeur);
        const double fond = ht0_ - a.c * decimal_fichier(profondeur_);
        bas_.clear();
        haut_.clear();
        ecart_min_ = INFINI;
        for (int i = 0; i < raie_.nb_points; ++i) {
            const double ht = decimal_fichier(raie_.points[i].ht);
            if (!plus_grand_que(ht, fond)) continue;
            // The burden is c * (e + D), e the horizontal gap to the axis with no crest burden.
            const double e = hd0_ - decimal_fichier(raie_.points[i].hd) - a.t * (ht0_ - ht);
            bas_.push_back(basse_ / a.c - e);
            haut_.push_back(haute_ / a.c - e);
            ecart_min_ = std::min(ecart_min_, e);
        }
        return !bas_.empty();
    }

    // The crest burden that keeps every point within the band, when there is one.
    bool realisable(Choix& c) const {
        const double lo = std::max(*std::max_element(bas_.begin(), bas_.end()), DISTANCE_MIN_PROPOSEE);
        const double hi = *std::min_element(haut_.begin(), haut_.end());
        double D = (lo + hi) / 2.0;
        if (pas_ > 0.0) {
            const double kmin = std::ceil(lo / pas_ - JEU), kmax = std::floor(hi / pas_ + JEU);
            if (kmin > kmax) return false;
            D = std::clamp(std::round(D / pas_), kmin, kmax) * pas_;
        } else if (lo > hi) {
            return false;
        }
        c = {true, angle_, D, profondeur_, std::min(D - lo, hi - D), {}};
        return true;
    }

    // The best crest burden of this angle by the rule's order: the counts change only at the ends
    // of the points' intervals, and the smallest burden grows with D, so the best hole of each
    // stretch lies at an end (on the step: the step at or inside it).
    Choix meilleur() {
        std::vector<double>& candidats = candidats_;
        candidats.clear();
        candidats.push_back(DISTANCE_MIN_PROPOSEE);
        for (double v : bas_) candidats.push_back(std::max(DISTANCE_MIN_PROPOSEE, pas_ > 0.0 ? std::ceil(v / pas_ - JEU) * pas_ : v));
        for (double v : haut_) candidats.push_back(std::max(DISTANCE_MIN_PROPOSEE, pas_ > 0.0 ? std::floor(v / pas_ + JEU) * pas_ : v));
        std::sort(candidats.begin(), candidats.end());
        std::sort(bas_.begin(), bas_.end());
        std::sort(haut_.begin(), haut_.end());
        const int n = static_cast<int>(bas_.size());
        std::size_t atteints = 0, depasses = 0;  // points no longer too small, points too large
        Choix c;
        for (double D : candidats) {
            while (atteints < bas_.size() && bas_[atteints] <= D + JEU) ++atteints;
            while (depasses < haut_.size() && haut_[depasses] < D - JEU) ++depasses;
            const Score s{n - static_cast<int>(atteints), static_cast<int>(depasses), c_ * (D + ecart_min_)};
            if (!c.trouve || !c.score.avant(s)) c = {true, angle_, D, profondeur_, 0.0, s};
        }
        return c;
    }

private:
    const Raie& raie_;
    double pas_;
    double ht0_ = 0.0, hd0_ = 0.0, basse_ = 0.0, haute_ = 0.0, verticale_ = 0.0;
    float angle_ = 0.0f, profondeur_ = 0.0f;
    double c_ = 1.0, ecart_min_ = 0.0;
    std::vector<double> bas_, haut_, candidats_;
};

}  // namespace

Trou_evalue evaluer_trou(const Profil& p, float distance, float angle, float profondeur) {
    Trou_evalue t{distance, angle, profondeur};
    const Raie& raie = p.raie1();
    if (raie.nb_points <= 0) return t;
    const Angle_trou a = Angle_trou::depuis_degres(angle);
    const double ht0 = decimal_fichier(raie.points[0].ht), hd0 = decimal_fichier(raie.points[0].hd);
    const double D = decimal_fichier(distance);
    const double fond = ht0 - a.c * decimal_fichier(profondeur);
    for (int i = 0; i < raie.nb_points; ++i) {
        const double ht = decimal_fichier(raie.points[i].ht);
        if (!plus_grand_que(ht, fond)) continue;
        const double b = calculer_banquette_point(ht0, hd0, ht, decimal_fichier(raie.points[i].hd), D, a).b;
        const int cote = cote_tolerance(b, p.forage.banquette, p.forage.pourcentage);
        t.trop_faibles += cote < 0;
        t.trop_fortes += cote > 0;
        t.banquette_min = t.nb_points ? std::min(t.banquette_min, b) : b;
        t.banquette_max = t.nb_points ? std::max(t.banquette_max, b) : b;
        ++t.nb_points;
    }
    return t;
}

bool meilleur_trou(const Trou_evalue& a, const Trou_evalue& b) {
    return Score{a.trop_faibles, a.trop_fortes, a.banquette_min}.avant(
        Score{b.trop_faibles, b.trop_fortes, b.banquette_min});
}

Proposition_forage proposer_forage(const Profil& p, double pas) {
    Proposition_forage r;
    const Valeurs_forage& f = p.forage;
    if (!p.avec_forage) {
        r.raison = Sans_proposition::sans_forage;
        return r;
    }
    if (!(f.banquette > 0.0f)) {
        r.raison = Sans_proposition::banquette_nulle;
        return r;
    }
    r.raison = Sans_proposition::aucun_point;
    if (p.raie1().nb_points <= 0) return r;

    const float angle_actuel = std::clamp(f.angle, 0.0f, 50.0f);
    const double ht0 = decimal_fichier(p.raie1().points[0].ht);
    const double surprofondeur = Angle_trou::depuis_degres(angle_actuel).c * decimal_fichier(f.profondeur) - ht0;
    r.avec_trou_actuel = f.distance > 0.0f;
    r.actuel = evaluer_trou(p, f.distance, angle_actuel, f.profondeur);

    Essai_angles essai(p, surprofondeur, pas);
    const auto ecart = [&](float angle) { return std::fabs(static_cast<double>(angle) - angle_actuel); };
    // The feasible angle nearest the current one; among two as near, the wider margin.
    Choix choix;
    bool des_points = false;
    for (int k = 0; k < NB_ANGLES; ++k) {
        if (!essai.preparer(k)) continue;
        des_points = true;
        Choix c;
        if (!essai.realisable(c)) continue;
        const double e = ecart(c.angle), e0 = ecart(choix.angle);
        if (!choix.trouve || e < e0 - JEU || (e <= e0 + JEU && c.marge > choix.marge)) choix = c;
    }
    if (!des_points) return r;
    // None: the best hole of every angle by the rule's order, then the angle nearest the current one.
    if (!choix.trouve) {
        for (int k = 0; k < NB_ANGLES; ++k) {
            if (!essai.preparer(k)) continue;
            const Choix c = essai.meilleur();
            if (!choix.trouve || c.score.avant(choix.score) ||
                (c.score.egal(choix.score) && ecart(c.angle) < ecart(choix.angle) - JEU))
                choix = c;
        }
    }
    r.raison = Sans_proposition::aucune;
    r.propose = evaluer_trou(p, static_cast<float>(choix.distance), choix.angle, choix.profondeur);
    if (r.avec_trou_actuel && (r.actuel.hors_tolerance() == 0 || !meilleur_trou(r.propose, r.actuel))) {
        r.trou_actuel = true;
        r.propose = r.actuel;
    }
    r.dans_tolerance = r.propose.hors_tolerance() == 0;
    return r;
}

const char* texte_sans_proposition(Sans_proposition r) {
    switch (r) {
    case Sans_proposition::aucune: return "";
    case Sans_proposition::sans_forage: return "profil sans valeurs de forage";
    case Sans_proposition::banquette_nulle: return "banquette théorique nulle";
    case Sans_proposition::aucun_point: return "aucun point au-dessus du fond du trou";
    }
    return "";
}

}  // namespace orvaline
