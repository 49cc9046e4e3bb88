// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The summary of a survey: one row of figures per profile, the totals and the worst profile.
// The same rows go to the printed summary page, to the report's "resume" and to its CSV form,
// each with the hole proposed for the profile beside the current one.

#include <vector>

#include "report/Rapport.h"

namespace orvaline {

// Figures in metres (surface in m2), computed in double on the file's decimals.
struct Ligne_resume {
    int num_profil = 0;
    bool avec_forage = false;      // without drilling values: no hole, no burden, no subdrilling
    int num_trou = 0;
    bool avec_banquettes = false;  // drilling values with a crest burden above 0: the burden figures exist
    bool avec_extremes = false;    // some point lies above the hole bottom: min and max exist
    int nb_points = 0;             // points of scan line 1
    double banquette_sommet = 0.0; // the crest burden, "distance"
    double banquette_min = 0.0, position_min = 0.0;
    double banquette_max = 0.0, position_max = 0.0;
    double banquette_moyenne = 0.0, banquette_pied = 0.0;
    double surprofondeur = 0.0;
    double hauteur_front = 0.0;
    double surface = 0.0;
    int nb_hors_tolerance = 0;     // points whose burden is outside the tolerance
    // The proposed hole and what it leaves; its figures exist only when sans_proposition is aucune.
    Sans_proposition sans_proposition = Sans_proposition::sans_forage;
    double proposition_distance = 0.0, proposition_angle = 0.0, proposition_profondeur = 0.0;
    double proposition_min = 0.0, proposition_max = 0.0;
    int proposition_hors_tolerance = 0;
    bool avec_proposition() const { return sans_proposition == Sans_proposition::aucune; }
    // The hole's loading; its figures exist only with avec_chargement (drilling values and
    // settings to compute it with).
    bool avec_chargement = false;
    double masse_bouchons = 0.0;   // the charge with decks, kg
    int nb_bouchons = 0;
    Portee_trou portee;            // the hole's clearance with decks (PORTEE_ILLIMITEE when unbounded)
    bool dans_limite = false;
};

struct Resume {
    std::vector<Ligne_resume> lignes;
    int nb_points = 0;
    int nb_hors_tolerance = 0;
    int nb_sans_forage = 0;
    double surface_totale = 0.0;
    // The worst profile, an index into lignes: the most points out of tolerance, then the
    // smallest burden, then the first. -1 when no profile has burden figures.
    int pire = -1;
    double masse_explosif = 0.0;   // every hole's charge with decks, kg
    // The hole of largest clearance (an unbounded one first; the first of equals), an index into
    // lignes; -1 when no hole has a charge.
    int plus_grande_portee = -1;
};

Ligne_resume ligne_resume(const Profil_rapport& p);
Resume resumer(std::vector<Ligne_resume> lignes);
Resume resume_rapport(const Rapport& r);

}  // namespace orvaline
