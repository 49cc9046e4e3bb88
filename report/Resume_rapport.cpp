// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/Resume_rapport.h"

#include <algorithm>

#include "geometry/Calcul_mesures.h"
#include "geometry/Tolerance.h"

namespace orvaline {

// Reduces a survey's computed profiles to one row of figures each, then to totals and two notable
// rows. resume_rapport calls ligne_resume per profile and hands the rows to resumer, which reads
// only the rows. The avec_ flags are set before the figures they guard; figures that do not exist
// stay 0, so the sums can add them without a test.
Ligne_resume ligne_resume(const Profil_rapport& p) {
    Ligne_resume l;
    l.num_profil = p.num_profil;
    l.avec_forage = p.avec_forage;
    l.num_trou = p.forage.num_trou;
    l.avec_banquettes = p.avec_forage && p.avec_banquettes;
    l.avec_extremes = l.avec_banquettes && p.avec_extremes;
    l.nb_points = p.nb_points;
    // Widening a float alone would carry its rounding into the double figures (0.1f becomes
    // 0.10000000149), hence decimal_fichier first.
    l.hauteur_front = decimal_fichier(p.hauteur_front);
    if (p.avec_forage) {
        l.banquette_sommet = decimal_fichier(p.forage.distance);
        // A vertical depth of 11.8 m behind a 10 m face gives 1.8 m; a hole ending above the foot
        // of the face gives a negative value.
        l.surprofondeur = profondeur_verticale(p.forage.profondeur, p.forage.angle) - l.hauteur_front;
    }
    if (l.avec_banquettes) {
        const Banquettes_exactes& e = p.exactes;
        l.banquette_moyenne = e.moyenne;
        l.banquette_pied = e.pied;
        l.surface = e.surface;
        // The table rows mean something only with a burden, so this count stays inside the guard.
        for (const Point_rapport& pt : p.points) l.nb_hors_tolerance += pt.ligne.hors_tolerance ? 1 : 0;
        if (l.avec_extremes) {
            l.banquette_min = e.min;
            l.position_min = e.position_min;
            l.banquette_max = e.max;
            l.position_max = e.position_max;
        }
    }
    // Must be set before the test below, because avec_proposition() reads this member.
    l.sans_proposition = p.proposition.raison;
    if (l.avec_proposition()) {
        const Trou_evalue& t = p.proposition.propose;
        l.proposition_distance = decimal_fichier(t.distance);
        l.proposition_angle = decimal_fichier(t.angle);
        l.proposition_profondeur = decimal_fichier(t.profondeur);
        l.proposition_min = t.banquette_min;
        l.proposition_max = t.banquette_max;
        l.proposition_hors_tolerance = t.hors_tolerance();
    }
    const Chargement_trou& c = p.chargement;
    l.avec_chargement = p.avec_forage && c.avec_forage;
    if (l.avec_chargement) {
        l.masse_bouchons = c.masse_bouchons;
        l.nb_bouchons = static_cast<int>(c.bouchons.size());
        l.portee = c.portee_bouchons;
        l.dans_limite = c.dans_limite();
    }
    return l;
}

Resume resumer(std::vector<Ligne_resume> lignes) {
    Resume r;
    r.lignes = std::move(lignes);
    for (std::size_t i = 0; i < r.lignes.size(); ++i) {
        const Ligne_resume& l = r.lignes[i];
        r.nb_points += l.nb_points;
        r.nb_hors_tolerance += l.nb_hors_tolerance;
        r.nb_sans_forage += l.avec_forage ? 0 : 1;
        r.surface_totale += l.surface;
        // A hole without charge adds no mass and cannot become the one of largest clearance.
        if (l.avec_chargement && l.masse_bouchons > 0.0) {
            r.masse_explosif += l.masse_bouchons;
            // The strict comparison keeps the first of equals, also between infinities: clearances
            // 80, infinite, infinite select index 1.
            if (r.plus_grande_portee < 0 ||
                l.portee.metres > r.lignes[static_cast<std::size_t>(r.plus_grande_portee)].portee.metres)
                r.plus_grande_portee = static_cast<int>(i);
        }
        // Totals and charge are already counted; only the search for the worst profile needs
        // burden figures.
        if (!l.avec_banquettes) continue;
        if (r.pire < 0) {
            r.pire = static_cast<int>(i);
            continue;
        }
        const Ligne_resume& p = r.lignes[static_cast<std::size_t>(r.pire)];
        // A profile without a point above the hole bottom has no smallest burden to compare.
        const bool plus_faible = l.avec_extremes && (!p.avec_extremes || plus_petit_que(l.banquette_min, p.banquette_min));
        // Rows with 2, 3 and 3 points out of tolerance and smallest burdens 2.1, 2.6 and 2.4 m
        // move pire from 0 to 1 on the count, then to 2 on the burden.
        if (l.nb_hors_tolerance > p.nb_hors_tolerance || (l.nb_hors_tolerance == p.nb_hors_tolerance && plus_faible))
            r.pire = static_cast<int>(i);
    }
    return r;
}

Resume resume_rapport(const Rapport& r) {
    std::vector<Ligne_resume> lignes;
    lignes.reserve(r.profils.size());
    for (const Profil_rapport& p : r.profils) lignes.push_back(ligne_resume(p));
    return resumer(std::move(lignes));
}

}  // namespace orvaline
