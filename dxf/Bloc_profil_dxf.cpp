// SPDX-License-Identifier: GPL-3.0-or-later
#include "dxf/Bloc_profil_dxf.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "geometry/Banquette_point.h"
#include "geometry/Tolerance.h"

namespace orvaline {

// Turns one profile and its figures into a block of polylines, segments, points and texts.
// remplir_trou first cuts the hole's length into stemming, charges and decks, as plain distances
// from the collar. ajouter_troncons then places those stretches on the inclined axis through
// point_axe, which also gives the feet of the burdens. bloc_profil assembles everything and keeps
// the highest y met, because the texts are placed last, above the rest.
Remplissage_trou remplir_trou(double bourrage, double profondeur, const std::vector<Troncon_trou>& bouchons) {
    Remplissage_trou r;
    const double fond = std::max(0.0, profondeur);
    // fond is at least 0, so the clamp's bounds stay in order; a stemming longer than the hole
    // fills it whole and a negative one counts as none.
    const double s = std::clamp(bourrage, 0.0, fond);
    r.bourrage = {0.0, s};
    double debut = s;
    for (const Troncon_trou& b : bouchons) {
        // The decks must come sorted by their start, since a charge is the gap between debut, the
        // end of what is filled so far, and the next deck. With a stemming of 2, a depth of 10 and
        // a deck from 5 to 6, the charges are 2 to 5 and 6 to 10.
        const Troncon_trou dans{std::max(b.debut, s), std::min(b.fin, fond)};
        // A deck wholly inside the stemming or below the bottom ends up empty or reversed once
        // cut, and is dropped.
        if (dans.fin <= dans.debut) continue;
        if (dans.debut > debut) r.charges.push_back({debut, dans.debut});
        r.bouchons.push_back(dans);
        // The maximum keeps a deck nested in the previous one from moving debut back: after 3 to
        // 8, a deck from 4 to 5 leaves it at 8.
        debut = std::max(debut, dans.fin);
    }
    if (fond > debut) r.charges.push_back({debut, fond});
    return r;
}

Point_plan point_axe(Point_plan collet, float angle, double position) {
    const Angle_trou a = Angle_trou::depuis_degres(angle);
    return {collet.x - a.s * position, collet.y - a.c * position};
}

namespace {

// value with n decimals, whatever the locale.
std::string decimales(double v, int n) {
    char tampon[64];
    // to_chars writes no final zero, so the string is built from its end pointer; a number too
    // long for the buffer gives "?".
    const auto [fin, ec] = std::to_chars(tampon, tampon + sizeof tampon, v, std::chars_format::fixed, n);
    return ec == std::errc{} ? std::string(tampon, fin) : std::string("?");
}

void ajouter_troncons(Bloc_plan& b, const char* calque, Point_plan collet, float angle,
                      const std::vector<Troncon_trou>& troncons) {
    for (const Troncon_trou& t : troncons)
        if (t.fin > t.debut)
            b.segments.push_back({calque, point_axe(collet, angle, t.debut), point_axe(collet, angle, t.fin)});
}

}  // namespace

Bloc_plan bloc_profil(const Profil& p, const Profil_rapport& r, const std::vector<Troncon_trou>& bouchons) {
    Bloc_plan b;
    b.nom = "PROFIL_" + std::to_string(r.num_profil);

    // Indexed by the rank of the scan line, so p.raies may hold three lines at most. An empty line
    // is skipped but still counts: the third keeps RAIE_3 when the second has no points.
    const char* calques_raies[] = {CALQUE_FACE, CALQUE_RAIE_2, CALQUE_RAIE_3};
    // Lower than any real height; the value left unchanged tells further down that nothing was
    // drawn.
    double haut = -1e300;
    for (std::size_t k = 0; k < p.raies.size(); ++k) {
        const Raie& raie = p.raies[k];
        if (raie.nb_points <= 0) continue;
        Polyligne_plan l{calques_raies[k], {}};
        for (int i = 0; i < raie.nb_points; ++i) {
            const Point_profil& pt = raie.points[static_cast<std::size_t>(i)];
            l.sommets.push_back({decimal_fichier(pt.hd), decimal_fichier(pt.ht)});
            haut = std::max(haut, l.sommets.back().y);
        }
        b.polylignes.push_back(std::move(l));
    }

    std::vector<std::string> textes{"Profil " + std::to_string(r.num_profil)};
    const Valeurs_forage& f = r.forage;
    // The collar is measured from the first point of the face, so a profile without points gets no
    // hole. The line of text about the hole depends on avec_forage alone and is written even then.
    const bool trou = r.avec_forage && r.nb_points > 0 && r.avec_banquettes;
    if (r.avec_forage) {
        textes.push_back("Trou " + std::to_string(f.num_trou) + " : angle " + decimales(decimal_fichier(f.angle), 1) +
                         "%%d, profondeur " + decimales(decimal_fichier(f.profondeur), 1) + " m");
    }
    if (trou) {
        const Point_profil& p0 = p.raie1().points[0];
        const double hd0 = decimal_fichier(p0.hd);
        const Point_plan collet{hd0 + decimal_fichier(f.distance), decimal_fichier(r.hauteur_front)};
        const double profondeur = decimal_fichier(f.profondeur);
        haut = std::max(haut, collet.y);

        // Each burden from its point to the foot of the perpendicular on the axis.
        for (const Point_rapport& pt : r.points) {
            const Point_plan point{decimal_fichier(pt.hd), decimal_fichier(pt.ht)};
            b.segments.push_back({CALQUE_BANQUETTE, point, point_axe(collet, f.angle, pt.ligne.profondeur)});
            if (pt.ligne.hors_tolerance) b.points_hors_tolerance.push_back(point);
            if (pt.ligne.marque == Marque_extreme::min)
                textes.push_back("Banquette min " + decimales(pt.ligne.banquette, 2) + " m a " +
                                 decimales(pt.ligne.profondeur, 2) + " m de profondeur");
        }
        // A second pass, so that the minimum is listed before the maximum whichever comes first
        // along the hole.
        for (const Point_rapport& pt : r.points)
            if (pt.ligne.marque == Marque_extreme::max)
                textes.push_back("Banquette max " + decimales(pt.ligne.banquette, 2) + " m a " +
                                 decimales(pt.ligne.profondeur, 2) + " m de profondeur");

        // The hole after the burdens, so that a program drawing in order shows it on top of them.
        b.segments.push_back({CALQUE_TROU, collet, point_axe(collet, f.angle, profondeur)});
        const Remplissage_trou rem = remplir_trou(decimal_fichier(f.bourrage), profondeur, bouchons);
        ajouter_troncons(b, CALQUE_BOURRAGE, collet, f.angle, {rem.bourrage});
        ajouter_troncons(b, CALQUE_CHARGE, collet, f.angle, rem.charges);
        ajouter_troncons(b, CALQUE_BOUCHON, collet, f.angle, rem.bouchons);
    }
    const Proposition_forage& pr = r.proposition;
    // A kept hole is the hole drawn on TROU: only another hole is proposed.
    if (r.avec_forage && r.nb_points > 0 && pr.existe() && !pr.trou_actuel) {
        const Point_plan c{decimal_fichier(p.raie1().points[0].hd) + decimal_fichier(pr.propose.distance),
                           decimal_fichier(r.hauteur_front)};
        b.segments.push_back({CALQUE_PROPOSITION, c,
                              point_axe(c, pr.propose.angle, decimal_fichier(pr.propose.profondeur)), true});
        haut = std::max(haut, c.y);
    }

    // The texts above the profile, the first line on top.
    const double gauche = b.x_min();
    const double pas = 1.5 * HAUTEUR_TEXTE;
    if (haut < -1e299) haut = 0.0;
    // One line every 1.5 * 0.4 = 0.6 m: three texts above haut = 12 stand at 13.8, 13.2 and 12.6.
    // Moving a string out does not change textes.size().
    for (std::size_t i = 0; i < textes.size(); ++i)
        b.textes.push_back({CALQUE_TEXTE,
                            {gauche, haut + pas * static_cast<double>(textes.size() - i)},
                            std::move(textes[i])});
    return b;
}

}  // namespace orvaline
