// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the drilling-values dialog does with what is typed, without a window: the nine field texts,
// the keypad and keys, the field being edited with its 400 ms ticks, the linked values (depth and
// subdrilling, angle and reference burden) and the hole-number check. It works on a copy of the
// current values; the command stores them only when the dialog is confirmed.

#include <array>
#include <optional>
#include <string>

#include "geometry/Appliquer_tous.h"
#include "profile/Etat_collection.h"
#include "geometry/Mesures_profil.h"

namespace orvaline {

// The nine fields, in the dialog's order.
enum class Champ { num_trou, distance, mesure_repere, banquette, tolerance, profondeur, surprofondeur, angle, bourrage };
inline constexpr int NB_CHAMPS = 9;
inline constexpr int COMPTE_EDITION = 13;  // ticks of 400 ms a field stays edited after an edit
inline constexpr int PERIODE_TIC_MS = 400;

// The values the dialog edits.
struct Valeurs_saisie {
    int num_trou = 1;
    float distance = 0.0f;
    float mesure_repere = 0.0f;  // horizontal distance hole-face at the reference height 1.7 m
    float banquette = 0.0f;
    int pourcentage = 15;
    float profondeur = 0.0f;
    float surprofondeur = 0.0f;
    float angle = 0.0f;
    float bourrage = 0.0f;
    float diametre = 100.0f;
    bool avec_forage = true;
    Selection_appliquer selection;
    bool modifie = false;  // an edit that sets profil_modifie
};

// What the dialog reads from the state and never changes.
struct Contexte_saisie {
    std::array<Entree_trou, MAX_TROUS> table_trous{};  // every hole's values when the dialog opened
    float hauteur_dialogue = 0.0f;  // ht_max - ht_min
    float ht_max = 0.0f;
    float recul_repere = 0.0f;      // the face's set-back at 1.7 m, from the survey
    float hauteur_repere = 0.0f;
    bool repere_trouve = false;     // the face reaches 1.7 m
};

class Saisie_forage {
public:
    // The dialog's initialisation on the current values: hole values loaded (or the defaults of
    // hole 1), subdrilling 0, every field written, drilling values on, the hole number being
    // edited with no time left, the six selections cleared.
    Saisie_forage(const Etat_collection& etat, const Mesures_profil& m, float hauteur_dialogue);

    const std::string& texte(Champ c) const { return textes_[indice(c)]; }
    const Valeurs_saisie& valeurs() const { return v_; }
    bool edite(Champ c) const { return edite_ && *edite_ == c; }
    bool un_champ_edite() const { return edite_.has_value(); }
    int compte_edition() const { return compte_; }

    // A field takes the focus: emptied, it becomes the one being edited for 13 ticks.
    void donner_focus(Champ c);
    // A field loses the focus: its text is read into its value (an empty text keeps it). A hole
    // number outside 1..49 is not taken: the hole stays the one the keypad checked.
    void perdre_focus(Champ c);
    // A keypad key: a digit '0'..'9' or '.' (the "," key), or a sign '-' from the keyboard. Appends
    // to the field being edited and reads it. A character that would give a value the field cannot
    // hold is refused (false); the hole number takes digits only and follows its check instead.
    bool touche(char caractere);
    // The last key was refused because the hole number would be outside 1..49 (0, 50, a sign):
    // the operator is told.
    bool numero_refuse() const { return numero_refuse_; }
    // "CLEAR": empties the field being edited; its value becomes 0 (tolerance 10, hole unchanged).
    void effacer();
    // The keyboard's Clear key: the field's text read again, as after a digit.
    void relire();
    // Check box 1134 "Affecter des valeurs de forage".
    void cocher_forage(bool coche);
    // Timer 1: counts the edit down, recomputes the linked values, rewrites the other fields.
    void tic();

    // Whether OK would remove the drilling values the profile had (the box unticked, or no burden at
    // the crest: ranger_trou writes the profile without them).
    bool retire_forage() const { return avec_forage_initial_ && !(v_.avec_forage && v_.distance > 0.0f); }

    // Stores the values into the state once the dialog is confirmed: the current drilling values,
    // the subdrilling, avec_forage and profil_modifie (set, never cleared).
    void ranger_valeurs(Etat_collection& etat, Mesures_profil& m) const;
    // The command's step after that: with drilling values and a burden at the crest, the profile
    // drills its hole number; otherwise no hole, no burden at the crest and no drilling values to
    // write.
    static void ranger_trou(Etat_collection& etat);
    void ranger(Etat_collection& etat, Mesures_profil& m) const {
        ranger_valeurs(etat, m);
        ranger_trou(etat);
    }

    // The largest value a field takes from the keypad: the limits of the information window's
    // buttons (50 m, 50°), 1000 % as the file allows, else what a float holds.
    static float maximum(Champ c);

private:
    static int indice(Champ c) { return static_cast<int>(c); }
    // The text read into the field's value; false (nothing changed) when the field cannot hold it.
    bool lire(Champ c, const std::string& texte);
    // The values of hole num_trou (a diameter of 0 is 100), or the defaults of hole 1 outside 1..49.
    void charger_trou(bool avec_bourrage);
    void verifier_trou();       // the keypad's hole check
    void ecrire(Champ c);       // the field written from its value
    void ecrire_champs_trou();  // what a hole check rewrites

    Contexte_saisie contexte_;
    Valeurs_saisie v_;
    std::array<std::string, NB_CHAMPS> textes_;
    std::optional<Champ> edite_;
    int compte_ = 0;
    bool avec_forage_initial_ = false;  // the profile had drilling values when the dialog opened
    bool numero_refuse_ = false;
};

}  // namespace orvaline
