// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/Proposition_forage.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "geometry/Banquette_point.h"
#include "geometry/Tolerance.h"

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

// The points of one angle. The burden of a point above the hole bottom is c * (e + D), e its
// horizontal gap to the axis with no crest burden, so the crest burdens that put it within the band
// are [basse / c - e, haute / c - e]. The band is widened by half the EGALITE allowance so that a
// hole chosen at an end is within tolerance by the rule of Tolerance.h.
class Essai_angles {
public:
    Essai_angles(const Profil& p, double surprofondeur, double pas) : pas_(pas) {
        const Valeurs_forage& f = p.forage;
        const Raie& raie = p.raie1();
        // The file's decimals once: the search looks at every point for every angle.
        for (int i = 0; i < raie.nb_points; ++i) {
            ht_.push_back(decimal_fichier(raie.points[i].ht));
            hd_.push_back(decimal_fichier(raie.points[i].hd));
        }
        const double B = decimal_fichier(f.banquette), t = f.pourcentage / 100.0;
        basse_ = B * (1.0 - t) - EGALITE / 2.0;
        haute_ = B * (1.0 + t) + EGALITE / 2.0;
        verticale_ = surprofondeur + ht_[0];
        e_.reserve(ht_.size());
    }

    // Lays out angle number k; false when no point lies above that hole's bottom.
    bool preparer(int k) {
        angle_ = PAS_ANGLE_PROPOSE * static_cast<float>(k);
        const Angle_trou a = Angle_trou::depuis_degres(angle_);
        c_ = a.c;
        const double profondeur = verticale_ / a.c;
        profondeur_ = static_cast<float>(pas_ > 0.0 ? std::round(profondeur / pas_) * pas_ : profondeur);
        const double fond = ht_[0] - a.c * decimal_fichier(profondeur_);
        e_.clear();
        e_min_ = INFINI;
        e_max_ = -INFINI;
        for (std::size_t i = 0; i < ht_.size(); ++i) {
            if (!plus_grand_que(ht_[i], fond)) continue;
            const double e = hd_[0] - hd_[i] - a.t * (ht_[0] - ht_[i]);
            e_.push_back(e);
            e_min_ = std::min(e_min_, e);
            e_max_ = std::max(e_max_, e);
        }
        return !e_.empty();
    }

    // The crest burden that keeps every point within the band, when there is one.
    bool realisable(Choix& c) const {
        const double lo = std::max(basse_ / c_ - e_min_, DISTANCE_MIN_PROPOSEE), hi = haute_ / c_ - e_max_;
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

    // The best crest burden of this angle by the rule's order. A hole that leaves no burden too
    // small exists at every angle (D at least the largest lower end), so the best one is such a hole.
    // Above that the burdens too large only grow in number with D, and the smallest burden grows
    // with D: the best is the largest D that leaves no more too large than the smallest such D does.
    // Ends are taken on the step inwards.
    Choix meilleur() const {
        const double A = basse_ / c_, Z = haute_ / c_;
        double D = std::max(DISTANCE_MIN_PROPOSEE, pas_ > 0.0 ? std::ceil((A - e_min_) / pas_ - JEU) * pas_ : A - e_min_);
        int trop_fortes = 0;
        double prochain = INFINI;  // the next upper end: one more point too large beyond it
        for (const double e : e_) {
            const double haut = Z - e;
            if (haut < D - JEU) ++trop_fortes;
            else prochain = std::min(prochain, haut);
        }
        if (prochain < INFINI) D = std::max(D, pas_ > 0.0 ? std::floor(prochain / pas_ + JEU) * pas_ : prochain);
        return {true, angle_, D, profondeur_, 0.0, Score{0, trop_fortes, c_ * (D + e_min_)}};
    }

private:
    double pas_;
    std::vector<double> ht_, hd_, e_;
    double basse_ = 0.0, haute_ = 0.0, verticale_ = 0.0;
    float angle_ = 0.0f, profondeur_ = 0.0f;
    double c_ = 1.0, e_min_ = 0.0, e_max_ = 0.0;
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
    // The feasible angle nearest the current one, among two as near the wider margin; failing
    // any, the best hole of every angle by the rule's order, then the angle nearest the current one.
    Choix choix, meilleur;
    bool des_points = false;
    for (int k = 0; k < NB_ANGLES; ++k) {
        if (!essai.preparer(k)) continue;
        des_points = true;
        Choix c;
        if (essai.realisable(c)) {
            const double e = ecart(c.angle), e0 = ecart(choix.angle);
            if (!choix.trouve || e < e0 - JEU || (e <= e0 + JEU && c.marge > choix.marge)) choix = c;
        } else if (!choix.trouve) {
            c = essai.meilleur();
            if (!meilleur.trouve || c.score.avant(meilleur.score) ||
                (c.score.egal(meilleur.score) && ecart(c.angle) < ecart(meilleur.angle) - JEU))
                meilleur = c;
        }
    }
    if (!des_points) return r;
    if (!choix.trouve) choix = meilleur;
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
