// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/Chargement_trou.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "geometry/Banquette_point.h"
#include "geometry/Calcul_mesures.h"
#include "geometry/Figures_profil.h"
#include "geometry/Tolerance.h"

namespace orvaline {

namespace {

constexpr double EXPOSANT = 2.6;

double facteur_portee(const Reglages_tir& r) {
    return r.facteur_securite * r.constante_k * r.constante_k / GRAVITE;
}

// The largest clearance of the points kept, then cratering and ejection; the first met wins a tie.
Portee_trou plus_grande_portee(const Chargement_trou& c, bool hors_bouchons) {
    Portee_trou p;
    for (const Point_charge& pt : c.points) {
        if (hors_bouchons && pt.dans_bouchon) continue;
        if (p.cause == Cause_portee::aucune || pt.portee > p.metres) {
            p = {pt.portee, Cause_portee::eclatement_front, pt.position, pt.indice};
        }
    }
    if (p.cause == Cause_portee::aucune || c.portee_cratere > p.metres) {
        p = {c.portee_cratere, Cause_portee::cratere, 0.0, -1};
    }
    if (c.portee_ejection > p.metres) p = {c.portee_ejection, Cause_portee::ejection, 0.0, -1};
    return p;
}

// Runs of consecutive thin charged points, each widened by the margin and held in [S, P], then
// merged where they overlap or leave less than twice the margin of charge between them: a charge
// that short between two decks is not worth loading.
std::vector<Bouchon> bouchons_pour(const std::vector<Point_charge>& points, double S, double P, double e) {
    std::vector<Bouchon> brut;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (!points[i].trop_mince) continue;
        double debut = points[i].position, fin = points[i].position;
        // A run holds points that follow one another in the file.
        while (i + 1 < points.size() && points[i + 1].trop_mince && points[i + 1].indice == points[i].indice + 1) {
            ++i;
            debut = std::min(debut, points[i].position);
            fin = std::max(fin, points[i].position);
        }
        brut.push_back({std::max(S, debut - e), std::min(P, fin + e)});
    }
    std::sort(brut.begin(), brut.end(), [](const Bouchon& a, const Bouchon& b) { return a.debut < b.debut; });
    std::vector<Bouchon> fusion;
    for (const Bouchon& b : brut) {
        if (!fusion.empty() && b.debut - fusion.back().fin < 2.0 * e - EGALITE) {
            fusion.back().fin = std::max(fusion.back().fin, b.fin);
        } else {
            fusion.push_back(b);
        }
    }
    return fusion;
}

}  // namespace

double charge_lineaire(double densite, double diametre_mm) {
    const double d = diametre_mm / 1000.0;
    return 1000.0 * densite * std::numbers::pi * d * d / 4.0;
}

double portee_eclatement(double m, double b, const Reglages_tir& r) {
    if (b <= 0.0) return PORTEE_ILLIMITEE;
    return facteur_portee(r) * std::pow(std::sqrt(m) / b, EXPOSANT);
}

double banquette_limite(double m, const Reglages_tir& r) {
    return std::sqrt(m) * std::pow(r.constante_k * r.constante_k * r.facteur_securite / (GRAVITE * r.limite),
                                   1.0 / EXPOSANT);
}

Chargement_trou calculer_chargement(const Profil& p, const Reglages_tir& r) {
    Chargement_trou c;
    c.limite = r.limite;
    if (!a_un_trou(p) || p.raie1().nb_points <= 0) return c;
    c.avec_forage = true;
    const Valeurs_forage& f = p.forage;
    const double S = decimal_fichier(f.bourrage), P = decimal_fichier(f.profondeur);
    const double m = charge_lineaire(r.densite, decimal_fichier(f.diametre));
    c.charge_lineaire = m;
    c.longueur_colonne = std::max(0.0, P - S);
    c.masse = m * c.longueur_colonne;
    c.banquette_limite = banquette_limite(m, r);
    if (c.longueur_colonne <= 0.0 || m <= 0.0) return c;  // nothing charged, nothing thrown

    std::vector<Banquette_point> detail;
    banquettes_exactes(p.raie1(), f, p.raie1().points[0].ht, &detail);
    for (std::size_t i = 0; i < detail.size(); ++i) {
        const Banquette_point& bp = detail[i];
        if (plus_petit_que(bp.p, S) || plus_grand_que(bp.p, P)) continue;
        c.points.push_back(
            {static_cast<int>(i), bp.p, bp.b, portee_eclatement(m, bp.b, r), bp.b < c.banquette_limite, false});
    }

    c.portee_cratere = portee_eclatement(m, S, r);
    const Angle_trou a = Angle_trou::depuis_degres(f.angle);
    const double sin2a = 2.0 * a.s * a.c;  // sin 2(90 - a) = sin 2a
    // A vertical hole throws nothing out of its stemming, even over no stemming at all.
    c.portee_ejection = sin2a == 0.0 ? 0.0 : c.portee_cratere * std::abs(sin2a);
    c.portee = plus_grande_portee(c, false);

    c.bouchons = bouchons_pour(c.points, S, P, r.marge_bouchon);
    for (const Bouchon& b : c.bouchons) {
        c.longueur_bouchons += b.longueur();
        for (Point_charge& pt : c.points) {
            if (!plus_petit_que(pt.position, b.debut) && !plus_grand_que(pt.position, b.fin)) pt.dans_bouchon = true;
        }
    }
    const double reste = c.longueur_colonne - c.longueur_bouchons;
    c.masse_bouchons = reste > EGALITE ? m * reste : 0.0;
    c.portee_bouchons = c.sans_charge() ? Portee_trou{} : plus_grande_portee(c, true);
    return c;
}

}  // namespace orvaline
