// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Spacings, reaches and layouts of the display-settings screen and the top view, without drawing.

#include <array>
#include <vector>

#include "profile/Profil.h"

namespace orvaline {

inline constexpr int NB_ESPACEMENTS_PROFIL = 100;  // indexed by profile number
inline constexpr int NB_ESPACEMENTS_TROU = 50;     // spacing of hole h at h - 1
inline constexpr int NB_ACCOLADES = 5;
inline constexpr int NB_RANGEES_REGLAGES = 4;      // profile rows shown at once
inline constexpr float ESPACEMENT_DEFAUT = 4.0f;

struct Extremes_profil {
    float ht_max = 0.0f;
    float hd_ht_max = 0.0f;
    float ht_min = 0.0f;
    float hd_ht_min = 0.0f;
};

// A hole-spacing bracket as last drawn at a row position (trou 0: never drawn since entry).
struct Accolade_trou {
    int trou = 0;
    int y1 = 0;
    int y2 = 0;
};

// The bench's spacing tables and per-profile extremes, shared by the display-settings screen and
// the top view; lives only in memory.
struct Espacements_banc {
    std::array<float, NB_ESPACEMENTS_PROFIL> espacement_profil{};
    std::array<float, NB_ESPACEMENTS_TROU> espacement_trou{};
    std::array<Extremes_profil, NB_ESPACEMENTS_PROFIL> extremes_profil{};
    std::array<Accolade_trou, NB_ACCOLADES> accolades_trou{};
    int premier_profil_affiche = 1;

    // Top view extent, gathered on entry.
    float xmin = 2000.0f;
    float xmax = 0.0f;
    float longueur = 0.0f;       // sum of the profile spacings
    float echelle_dessus = 1.0f; // pixels per metre used by the top view
    float echelle_long = 0.0f;   // the along-the-bench scale, kept beside it
};

// ---- Display-settings screen ----

// Entry: every hole spacing 0, every profile spacing 4.0, first row profile 1, brackets cleared.
void reinitialiser_espacements(Espacements_banc& e);

// Entry: the spacing of each hole above 1 is the sum of the profile spacings since the previous
// profile carrying a hole (profile p contributes the spacing that follows it).
void calculer_espacements_trous(Espacements_banc& e, const std::array<int, 100>& trou_du_profil,
                                int nb_profil);

struct Rangee_reglages {
    int rang = 0;        // 0..3
    int profil = 0;
    int y = 0;           // top of the row's cells
    int trou = 0;        // 0 when the profile has no hole
    float espacement = 0.0f;
};

struct Accolade_dessin {
    int rang = 0;        // slot of accolades_trou that was rewritten
    int trou = 0;
    int y1 = 0;          // previous hole row
    int y2 = 0;          // this hole row
    int milieu = 0;      // y1 + (y2 - y1) / 2: the value and its buttons
    float valeur = 0.0f; // the spacing shown: entry trou - 1
};

struct Plan_reglages {
    std::vector<Rangee_reglages> rangees;
    std::vector<Accolade_dessin> accolades;
};

// Lays out the four visible rows from premier_profil_affiche. Like the drawing pass it stands
// for, it rewrites the spacing of each visible hole above 1 and the bracket slots it draws.
Plan_reglages disposer_reglages(Espacements_banc& e, const std::array<int, 100>& trou_du_profil,
                                int nb_profil);

// Row (0..3) of a plus or minus button of the profile spacings at height y, or -1.
int rangee_bouton_espacement(int y);

// One step of the profile-spacing buttons of row r: +0.1 while below 4.0, -0.1 while above 0.
// Rows beyond the last profile do nothing (row 0 always acts). Returns whether a value changed.
bool pas_espacement_profil(Espacements_banc& e, int rang, bool plus, int nb_profil);

// One step of the hole-spacing column at (x, y) over the brackets last drawn: the plus button
// (x <= 720) adds 0.1 while below 50.0, the minus button (x >= 730) removes 0.1 while above 0.
// The change goes to entry trou of espacement_trou, the bracket's own hole number.
bool pas_espacement_trou(Espacements_banc& e, int x, int y);

// Scroll area of the left column: upper part scrolls up, lower part (y > H - 90) down.
bool defiler_reglages(Espacements_banc& e, int y, int hauteur_client, int nb_profil);

// ---- Top view ----

// Entry, before the profiles are gathered.
void commencer_vue_dessus(Espacements_banc& e);

// Entry, once per profile p just read: its reach (crest HD plus its hole's burden at the crest),
// its extremes and its spacing.
void ajouter_profil_vue_dessus(Espacements_banc& e, int p, const Profil& profil, int trou,
                               const std::array<Entree_trou, MAX_TROUS>& table_trous);

// Entry, after the profiles: the across scale (H - 250) / (xmax - xmin) and the along scale
// (W - 100) / L; the view takes the smaller. A span that is zero or negative leaves the other
// scale in charge, so the scale stays finite. Returns the view scale.
float calculer_echelles_vue_dessus(Espacements_banc& e, int largeur_client, int hauteur_client);

struct Trou_dessus {
    int profil = 0;
    int trou = 0;
    int x = 0;              // the profile's column
    int y_trou = 0;         // the collar seen from above
    int y_crete = 0;        // the crest at this profile
    int y_fond = 0;         // the hole bottom seen from above
    float d = 0.0f;         // hole diameter in pixels
    int x_suivant = 0;      // column of the next hole at this hole's spacing
    bool selectionne = false;
    Entree_trou valeurs;
    float espacement = 0.0f;
};

struct Plan_vue_dessus {
    std::vector<std::array<int, 2>> crete;  // (0, y1), each profile, (W, ylast)
    std::vector<Trou_dessus> trous;
};

Plan_vue_dessus disposer_vue_dessus(const Espacements_banc& e, const std::array<int, 100>& trou_du_profil,
                                    const std::array<Entree_trou, MAX_TROUS>& table_trous,
                                    int nb_profil, int largeur_client, int hauteur_client,
                                    int curseur_x);

// A hole at column xp with a diameter of d pixels is selected by a tap column within d + 10.
bool trou_selectionne(int xp, float d, int curseur_x);

}  // namespace orvaline
