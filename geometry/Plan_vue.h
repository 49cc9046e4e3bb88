// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The whole profile view as one plan: the top band's texts, the scan line and the rock, the
// blast hole with its dimension marks and their texts, the cursor's reading, for a layout the
// caller gives (screen, print, point editing). Preparing it changes the state the view must
// (angle limit, face height, figures, scale, cursor); drawing reads only the plan.

#include <string>
#include <vector>

#include "profile/Etat_collection.h"
#include "geometry/Chargement_trou.h"
#include "geometry/Mesures_profil.h"
#include "geometry/Plan_profil.h"
#include "geometry/Proposition_forage.h"
#include "geometry/Trace_trou_propose.h"

#include <optional>

namespace orvaline {

// What the view is laid out for.
enum class Disposition_vue {
    ecran,           // the window: cursor cross, crest arrow, tap targets
    impression,      // paper and captures: the figures panel, point numbers and perpendiculars,
                     // no cursor and no on-screen control
    edition_points,  // point editing: every point marked, no rock, no hole
};

// What the top band shows.
enum class Bandeau_vue { aucun, panneau, boutons };  // aucun: the start screen's command bar holds it

// A text as placed (top-left corner of its cell), UTF-8.
struct Texte_vue {
    int x = 0;
    int y = 0;
    std::string texte;

    bool operator==(const Texte_vue&) const = default;
};

struct Trait {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;

    bool operator==(const Trait&) const = default;
};

struct Parametres_vue {
    Disposition_vue disposition = Disposition_vue::ecran;
    int largeur_client = 800;
    int hauteur_client = 600;
    int largeur_fenetre = 800;            // L: the top band's thirds
    bool table_valeurs_affichee = false;  // the table covers the drawing area: only the band
    bool panneau_valeurs = false;         // Shift: the figures panel in the top band
    bool barre_commandes = false;         // the start screen's command bar holds the band
    bool fichier_ouvert = false;
    std::string nom_fichier;              // the file's name with its extension, UTF-8
    std::optional<Trou_evalue> trou_propose;  // drawn dashed over the current hole while weighed
    bool avec_chargement = false;         // the loading drawn in the hole and on the face
    const Chargement_trou* chargement = nullptr;  // the profile's loading as the document computed it
};

// A proposed hole as drawn: its axis and its label at the collar.
struct Trou_propose_vue {
    Trace_trou_propose trace;
    Texte_vue texte;  // "angle° crest burden m", one decimal each

    bool operator==(const Trou_propose_vue&) const = default;
};

// The hole and its marks, drawn after the rock (nothing of it in point-editing mode).
struct Marques_vue {
    bool dessinees = false;               // outside point-editing mode
    bool croix_curseur = false;
    int curseur_x = 0, curseur_y = 0;
    bool trou = false;                    // a burden at the crest: the hole and its marks
    Positions_trou positions;
    std::vector<Texte_vue> numeros_points;  // print: the numbers that do not overlap another
    std::vector<Trait> perpendiculaires;    // print: from each point to the hole
    Texte_vue angle;
    bool fleche_sommet = false;           // screen: the burden at the crest along the collar row
    int x_crete = 0;
    Texte_vue sommet;
    bool perpendiculaire_curseur = false;
    Trait trait_curseur;
    Texte_vue d_trou_front, p_curseur;
    Texte_vue profondeur;
    std::vector<int> x_tolerances;        // collar-row x of the theoretical burden and its bounds
    int y_pied = 0;                       // the toe level's row
    int y_front = 0;                      // the crest's row
    Texte_vue hauteur_front;
    bool repere_surprofondeur = false;    // a subdrilling other than 0
    int y_fond = 0;                       // the hole bottom's row
    int sens_surprofondeur = 0;           // 1 when the hole ends above the toe, else -1
    Texte_vue surprofondeur;
    bool boutons_surprofondeur = false;   // screen: the + and - beside its label

    bool operator==(const Marques_vue&) const = default;
};

// The loading as drawn: the charged column along the hole's axis, and the face where it is too
// thin for the site's limit.
struct Chargement_vue {
    std::vector<Trait> explosif;            // the column from the stemming to the bottom, outside the decks
    std::vector<Trait> bouchons;            // the inert decks
    std::vector<Trait> front_mince;         // the face between consecutive thin charged points
    std::vector<Point_ecran> points_minces; // every thin charged point of the face

    bool operator==(const Chargement_vue&) const = default;
};

struct Plan_vue {
    Disposition_vue disposition = Disposition_vue::ecran;
    int largeur_client = 800, hauteur_client = 600, largeur_fenetre = 800;
    Bandeau_vue bandeau = Bandeau_vue::aucun;
    std::vector<Texte_vue> textes_bandeau;
    bool legende = false;                 // several scan lines: the line legend
    Plan_profil profil;                   // scale, scan line 1, rock outline, burdens
    Marques_vue marques;
    std::optional<Trou_propose_vue> trou_propose;
    std::optional<Chargement_vue> chargement;  // only when the layout asks for it and the hole is drawn

    bool operator==(const Plan_vue&) const = default;
};

// One pass of the profile view for the current profile, its figures computed; changes nothing but
// the view's own marks.
Plan_vue disposer_vue(const Etat_collection& etat, const Mesures_profil& m, Reperes_vue& vue,
                      const Parametres_vue& p);

// The eighteen figures of the panel (the second and third columns only with a hole); ht_max is
// the face height as the pass found it; the file's name without extension comes last.
std::vector<Texte_vue> textes_panneau(const Etat_collection& c, const Mesures_profil& m, float ht_max,
                                      const std::string& nom_sans_extension, int largeur);
// The labels under the two top-band buttons and the title of the middle third.
std::vector<Texte_vue> textes_boutons(int largeur, bool fichier_ouvert, const std::string& nom_fichier,
                                      int profil_courant, int nb_profil);
// "Banquette au sommet" and the hole's crest label: the distance, then its difference to the
// measured burden with an explicit sign, or "(0.0)" when equal.
std::string texte_banquette_sommet(const std::string& prefixe, float distance, float banquette_mesuree);
// Of the labels given, in order, those whose box (estimated at 7 pixels a character, 12 high)
// overlaps no label kept before it.
std::vector<Texte_vue> sans_chevauchement(const std::vector<Texte_vue>& textes);

}  // namespace orvaline
