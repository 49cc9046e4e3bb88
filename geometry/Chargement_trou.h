// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The loading of a hole from its measured face: the charge, the flyrock clearance at every
// charged point (face burst, after Richards and Moore), cratering and stemming ejection, and the
// inert decks that keep the clearance within the site's limit. Lengths in metres along the hole
// from the collar.

#include <limits>
#include <vector>

#include "profile/Profil.h"
#include "profile/Reglages_tir.h"

namespace orvaline {

// A clearance that no distance bounds (the hole runs outside the rock, or no stemming).
inline constexpr double PORTEE_ILLIMITEE = std::numeric_limits<double>::infinity();

enum class Cause_portee {
    aucune,           // no charge: nothing is thrown
    eclatement_front, // face burst at a charged point
    cratere,          // cratering over the collar
    ejection,         // stemming ejection
};

struct Point_charge {
    int indice = 0;            // the point of scan line 1 (from 0)
    double position = 0.0;     // along the hole
    double banquette = 0.0;    // burden; <= 0 where the hole runs outside the rock
    double portee = 0.0;       // face-burst clearance, PORTEE_ILLIMITEE when banquette <= 0
    bool trop_mince = false;   // banquette < banquette_limite
    bool dans_bouchon = false; // inside an inert deck
};

struct Bouchon {
    double debut = 0.0, fin = 0.0;  // along the hole, debut < fin
    double longueur() const { return fin - debut; }
};

struct Portee_trou {
    double metres = 0.0;             // PORTEE_ILLIMITEE when unbounded
    Cause_portee cause = Cause_portee::aucune;
    double position = 0.0;           // the point's position, for a face burst
    int indice = -1;                 // the point, for a face burst
};

struct Chargement_trou {
    bool avec_forage = false;       // the profile has drilling values: everything below stands
    double charge_lineaire = 0.0;   // m, kg/m
    double longueur_colonne = 0.0;  // max(0, P - S)
    double masse = 0.0;             // Q without decks, kg
    double longueur_bouchons = 0.0;
    double masse_bouchons = 0.0;    // the charge with decks, kg
    double banquette_limite = 0.0;  // B_lim
    double portee_cratere = 0.0;
    double portee_ejection = 0.0;
    std::vector<Point_charge> points;  // the charged points, in file order
    std::vector<Bouchon> bouchons;     // in order along the hole, merged
    Portee_trou portee;                // the hole's clearance without decks
    Portee_trou portee_bouchons;       // with decks
    double limite = 0.0;               // the settings' L

    // No explosive left: the column is empty or the decks take all of it.
    bool sans_charge() const { return masse_bouchons <= 0.0; }
    bool dans_limite() const { return portee_bouchons.metres <= limite; }
    bool bouchons_necessaires() const { return !bouchons.empty(); }
};

inline constexpr double GRAVITE = 9.81;

// m = 1000 rho pi d^2 / 4, d in metres.
double charge_lineaire(double densite, double diametre_mm);
// F K^2 / g (sqrt(m) / b)^2.6; PORTEE_ILLIMITEE for b <= 0.
double portee_eclatement(double m, double b, const Reglages_tir& r);
// sqrt(m) (K^2 F / (g L))^(1/2.6).
double banquette_limite(double m, const Reglages_tir& r);

// The loading of profile p's hole with its drilling values as they stand (the angle already
// limited as the figures take it). A profile without drilling values gives avec_forage false.
Chargement_trou calculer_chargement(const Profil& p, const Reglages_tir& r);

}  // namespace orvaline
