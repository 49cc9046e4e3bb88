// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The hole the operator otherwise looks for by tapping + and - : the crest burden and angle that
// keep every burden of scan line 1 above the hole bottom within the tolerance of the theoretical
// burden, or, where no hole can, the one that leaves the fewest burdens too small (flyrock), then
// the fewest too large (toe), then the largest smallest burden.

#include "profile/Profil.h"

namespace orvaline {

// The file writes DISTANCE and PROFONDEUR with one decimal: a proposal is a hole the file can hold,
// so that the figures of the saved file are those proposed.
inline constexpr double PAS_FICHIER = 0.1;
inline constexpr float PAS_ANGLE_PROPOSE = 0.5f;   // angles tried: 0, 0.5, ... 50 degrees
inline constexpr double DISTANCE_MIN_PROPOSEE = 0.1;  // a crest burden is always positive

// A hole and what it leaves, over the points of scan line 1 above its bottom (the rules of the
// view's figures: a point at the bottom is not above it, a burden on a bound is within tolerance).
struct Trou_evalue {
    float distance = 0.0f;
    float angle = 0.0f;
    float profondeur = 0.0f;
    int nb_points = 0;              // points above the hole bottom
    int trop_faibles = 0;           // burden below banquette * (1 - pourcentage / 100)
    int trop_fortes = 0;            // burden above banquette * (1 + pourcentage / 100)
    double banquette_min = 0.0;     // smallest and largest burden among those points (0 when none)
    double banquette_max = 0.0;
    int hors_tolerance() const { return trop_faibles + trop_fortes; }
};

enum class Sans_proposition {
    aucune,       // there is a proposal
    sans_forage,  // the profile has no drilling values
    banquette_nulle,  // no theoretical burden to aim at
    aucun_point,  // no point of scan line 1 lies above the hole bottom
};

struct Proposition_forage {
    Sans_proposition raison = Sans_proposition::aucune;
    bool avec_trou_actuel = false;  // the current hole exists (crest burden > 0)
    Trou_evalue actuel;             // the current hole as the view figures it
    Trou_evalue propose;            // the proposal (the current hole itself when trou_actuel)
    bool trou_actuel = false;       // the current hole is kept: within tolerance, or no worse
    bool dans_tolerance = false;    // the proposal leaves every point within tolerance
    bool existe() const { return raison == Sans_proposition::aucune; }
};

// The figures of the hole (distance, angle, profondeur) on profile p, whose face height is HT_0.
Trou_evalue evaluer_trou(const Profil& p, float distance, float angle, float profondeur);

// The rule's order without the angle: fewer burdens too small, then fewer too large, then a larger
// smallest burden (by more than EGALITE). True when a is strictly better than b.
bool meilleur_trou(const Trou_evalue& a, const Trou_evalue& b);

// The proposal for profile p (its angle held to 0..50 as the view holds it). For every angle on
// the 0.5 degree steps, the crest burdens that put every burden within the band form one interval;
// the feasible angle nearest the current one is proposed (ties: the wider margin) with the middle
// of its interval. Where no angle is feasible, every angle and every crest burden at an end of the
// points' intervals are weighed by meilleur_trou, then the angle nearest the current one. The
// subdrilling is kept: depth (subdrilling + HT_0) / cos a. The current hole is kept when it is
// within tolerance or no worse than the hole found. pas: the step of the crest burden and the depth
// (the file's 0.1 m; 0 for exact values).
Proposition_forage proposer_forage(const Profil& p, double pas = PAS_FICHIER);

// Why there is no proposal, in French as the report and the screens write it.
const char* texte_sans_proposition(Sans_proposition r);

}  // namespace orvaline
