// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/Ecrans_calculs.h"

#include <cmath>
#include <numbers>

#include "geometry/Tronquer.h"

namespace orvaline {

namespace {

// Works out the layout and click handling of the spacing settings screen, then the extent, scale
// and drawing of the top view, both on one shared Espacements_banc. Spacings between profiles are
// summed into spacings between holes, and the settings layout also stores the brackets that later
// clicks are tested against. The top view needs its calls in order: commencer_vue_dessus,
// ajouter_profil_vue_dessus for the profiles, calculer_echelles_vue_dessus, then
// disposer_vue_dessus, which reads the extremes and scale left by the others. Index 0 is refused
// for profiles and holes alike, since both are numbered from 1.
bool profil_valide(int p) { return p >= 1 && p < NB_ESPACEMENTS_PROFIL; }
bool trou_valide(int h) { return h >= 1 && h < NB_ESPACEMENTS_TROU; }

}  // namespace

// ---- Display-settings screen ----

void reinitialiser_espacements(Espacements_banc& e) {
    e.espacement_trou.fill(0.0f);
    e.espacement_profil.fill(ESPACEMENT_DEFAUT);
    e.accolades_trou.fill(Accolade_trou{});
    e.premier_profil_affiche = 1;
}

// Stores under hole h - 1 the distance run since the previous profile with a hole. Profiles whose
// entry is 0 let the sum run on: with 3 m spacings, hole 1 on profile 1 and hole 2 on profile 3,
// hole 1 gets 6 m.
void calculer_espacements_trous(Espacements_banc& e, const std::array<int, 100>& trou_du_profil,
                                int nb_profil) {
    float s = 0.0f;
    for (int p = 1; p <= nb_profil && profil_valide(p); ++p) {
        s += e.espacement_profil[p];
        const int h = trou_du_profil[p];
        if (h != 0) {
            // A profile carrying hole 1 only starts the next sum.
            if (h > 1 && trou_valide(h)) e.espacement_trou[h - 1] = s;
            s = 0.0f;
        }
    }
}

Plan_reglages disposer_reglages(Espacements_banc& e, const std::array<int, 100>& trou_du_profil,
                                int nb_profil) {
    Plan_reglages plan;
    float s = 0.0f;
    int dernier_trou = 0;
    int t = 0;  // bottom of the previous hole row, 0 before the first
    for (int r = 0; r < NB_RANGEES_REGLAGES; ++r) {
        const int p = e.premier_profil_affiche + r;
        const int y = 180 + 100 * r;
        if (p > nb_profil || !profil_valide(p)) continue;
        Rangee_reglages rangee{r, p, y, 0, e.espacement_profil[p]};
        // Entry p - 1 is the gap leading to profile p, so it has to be added before the sum is
        // stored for a hole found on p.
        s += e.espacement_profil[p - 1];
        const int h = trou_du_profil[p];
        if (h != 0) {
            if (h > 1 && trou_valide(h)) e.espacement_trou[h - 1] = s;
            s = 0.0f;
            rangee.trou = h;
            // Consecutive rows carrying the same hole open no new bracket, and t stays at the
            // bottom of the first of them.
            if (h != dernier_trou) {
                dernier_trou = h;
                const int b = 100 * r + 210;
                if (t != 0) {
                    // Kept by row so that pas_espacement_trou can find it from a click. Holes on
                    // rows 0 and 1 give t = 220 and b = 310, hence a middle of 265.
                    e.accolades_trou[r] = Accolade_trou{h, t, b};
                    const float valeur = trou_valide(h) ? e.espacement_trou[h - 1] : 0.0f;
                    plan.accolades.push_back(Accolade_dessin{r, h, t, b, t + (b - t) / 2, valeur});
                }
                t = 100 * r + 220;
            }
        }
        plan.rangees.push_back(rangee);
    }
    return plan;
}

// Row 0 answers to y from 190 to 270 and row 1 from 290 to 370; the gaps between them give -1.
int rangee_bouton_espacement(int y) {
    for (int r = 0; r < NB_RANGEES_REGLAGES; ++r) {
        const int haut = 190 + 100 * r;
        if (y >= haut && y <= haut + 80) return r;
    }
    return -1;
}

bool pas_espacement_profil(Espacements_banc& e, int rang, bool plus, int nb_profil) {
    if (rang < 0 || rang >= NB_RANGEES_REGLAGES) return false;
    const int p = e.premier_profil_affiche + rang;
    if (rang > 0 && p > nb_profil) return false;
    if (!profil_valide(p)) return false;
    float& v = e.espacement_profil[p];
    // The bounds are tested before the step, so a value may pass them by less than a step.
    if (plus && v < ESPACEMENT_DEFAUT) {
        v += 0.1f;
        return true;
    }
    if (!plus && v > 0.0f) {
        v -= 0.1f;
        return true;
    }
    return false;
}

bool pas_espacement_trou(Espacements_banc& e, int x, int y) {
    bool change = false;
    for (const Accolade_trou& a : e.accolades_trou) {
        if (a.trou == 0 || !trou_valide(a.trou)) continue;
        const int m = a.y1 + (a.y2 - a.y1) / 2;
        // The band is uneven around the middle: a bracket from 220 to 310 has m = 265 and takes
        // clicks from 245 to 315.
        if (y < m - 20 || y > m + 50) continue;
        float& v = e.espacement_trou[a.trou];
        // Columns up to 720 add and those from 730 subtract; 721 to 729 change nothing.
        if (x <= 720 && v < 50.0f) {
            v += 0.1f;
            change = true;
        }
        if (x >= 730 && v > 0.0f) {
            v -= 0.1f;
            change = true;
        }
    }
    return change;
}

// Moves the list by one profile per click. In a window low enough for the two bands to overlap,
// the upper one wins as long as there is an earlier profile to go back to.
bool defiler_reglages(Espacements_banc& e, int y, int hauteur_client, int nb_profil) {
    if (y > 129 && y < 220 && e.premier_profil_affiche > 1) {
        --e.premier_profil_affiche;
        return true;
    }
    if (y > hauteur_client - 90 && e.premier_profil_affiche < nb_profil) {
        ++e.premier_profil_affiche;
        return true;
    }
    return false;
}

// ---- Top view ----

void commencer_vue_dessus(Espacements_banc& e) {
    e.longueur = 0.0f;
    e.xmax = 0.0f;
    // Starts high so that the first profile pulls it down; adding profiles only widens the extent
    // and lengthens the total, so a new pass must begin here.
    e.xmin = 2000.0f;
    e.premier_profil_affiche = 1;
}

void ajouter_profil_vue_dessus(Espacements_banc& e, int p, const Profil& profil, int trou,
                               const std::array<Entree_trou, MAX_TROUS>& table_trous) {
    if (!profil_valide(p)) return;
    float x = profil.hd_ht_max;
    // A profile with a hole counts in the extent by the hole's position, crest plus distance,
    // instead of by its crest.
    if (trou > 0 && trou < MAX_TROUS) x = profil.hd_ht_max + table_trous[trou].distance;
    if (x > e.xmax) e.xmax = x;
    if (x < e.xmin) e.xmin = x;
    e.extremes_profil[p] = Extremes_profil{profil.ht_max, profil.hd_ht_max, profil.ht_min, profil.hd_ht_min};
    e.longueur += e.espacement_profil[p];
}

// Takes the smaller of the two scales so that both directions fit. A 650 by 1100 client area with
// a 20 m extent and 100 m length gives 400 / 20 = 20 and 1000 / 100 = 10, so 10 is used. A
// direction with no extent is left out rather than divided by zero.
float calculer_echelles_vue_dessus(Espacements_banc& e, int largeur_client, int hauteur_client) {
    const float etendue = e.xmax - e.xmin;
    const bool travers_ok = etendue > 0.0f;
    const bool long_ok = e.longueur > 0.0f;
    const float travers = travers_ok ? static_cast<float>(hauteur_client - 250) / etendue : 0.0f;
    e.echelle_long = long_ok ? static_cast<float>(largeur_client - 100) / e.longueur : 0.0f;
    if (travers_ok && long_ok)
        e.echelle_dessus = travers < e.echelle_long ? travers : e.echelle_long;
    else if (long_ok)
        e.echelle_dessus = e.echelle_long;
    else if (travers_ok)
        e.echelle_dessus = travers;
    else
        e.echelle_dessus = 1.0f;  // nothing to span: any finite scale draws the same point
    return e.echelle_dessus;
}

bool trou_selectionne(int xp, float d, int curseur_x) {
    const float c = static_cast<float>(curseur_x);
    return static_cast<float>(xp) - (d + 10.0f) <= c && c <= static_cast<float>(xp) + (d + 10.0f);
}

Plan_vue_dessus disposer_vue_dessus(const Espacements_banc& e, const std::array<int, 100>& trou_du_profil,
                                    const std::array<Entree_trou, MAX_TROUS>& table_trous,
                                    int nb_profil, int largeur_client, int hauteur_client,
                                    int curseur_x) {
    Plan_vue_dessus plan;
    const float echelle = e.echelle_dessus;
    // Screen y grows downwards, so larger distances are drawn higher, and xmin lands 100 pixels
    // above the bottom edge.
    auto y_de = [&](float v) {
        return tronquer(static_cast<float>(hauteur_client - 100) - (v - e.xmin) * echelle);
    };
    auto x_de = [&](float l) { return tronquer(l * echelle + 50.0f); };

    if (nb_profil < 1) return plan;
    // The crest line is carried level from the left edge to profile 1, and from the last profile
    // to the right edge by the closing point.
    plan.crete.push_back({0, y_de(e.extremes_profil[1].hd_ht_max)});
    float l = 0.0f;
    for (int p = 1; p <= nb_profil && profil_valide(p); ++p) {
        const int xp = x_de(l);
        const float crete = e.extremes_profil[p].hd_ht_max;
        plan.crete.push_back({xp, y_de(crete)});
        const int h = trou_du_profil[p];
        if (h > 0 && h < MAX_TROUS) {
            const Entree_trou& v = table_trous[h];
            Trou_dessus t;
            t.profil = p;
            t.trou = h;
            t.x = xp;
            t.valeurs = v;
            t.y_trou = y_de(crete + v.distance);
            t.y_crete = y_de(crete);
            // Millimetres to metres, then to pixels: 100 mm at 20 pixels per metre gives 2.
            t.d = v.diametre / 1000.0f * echelle;
            t.espacement = e.espacement_trou[h];
            t.x_suivant = xp + tronquer(t.espacement * echelle);
            const float a = v.angle / 180.0f * std::numbers::pi_v<float>;
            // The sine of the angle gives the horizontal shift of the hole's bottom: 10 m at 30
            // degrees brings it 5 m back towards the crest side.
            t.y_fond = y_de(crete + v.distance - std::sin(a) * v.profondeur);
            t.selectionne = trou_selectionne(xp, t.d, curseur_x);
            plan.trous.push_back(t);
        }
        // Added after profile p is placed, so profile 1 stays at x = 50 and a profile without a
        // hole still moves the next one along.
        l += e.espacement_profil[p];
    }
    plan.crete.push_back({largeur_client, plan.crete.back()[1]});
    return plan;
}

}  // namespace orvaline
