// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/Reglages_info.h"

#include <cmath>

#include "geometry/Angle_forage.h"
#include "geometry/Calcul_mesures.h"
#include "geometry/Tolerance.h"

namespace orvaline {

namespace {

// Depth that keeps the current subdrilling under the profile's face.
void recalculer_profondeur(Etat_collection& etat, const Mesures_profil& m) {
    // Uses the angle already in the profile, so a caller changes the angle or the subdrilling
    // first.
    Valeurs_forage& f = etat.profil.forage;
    f.profondeur = profondeur_pour_surprofondeur(m.surprofondeur, etat.profil.ht_max, f.angle);
}

}  // namespace

// Only the bound ahead of the step is checked, so a value already outside comes back gradually:
// with haut 10, 12 and a step of -0.1 give 11.9, while +0.1 gives 10. A zero step returns valeur
// unchanged.
float pas_borne(float valeur, float pas, float bas, float haut) {
    const float v = valeur + pas;
    if (pas > 0.0f && v > haut) return haut;
    if (pas < 0.0f && v < bas) return bas;
    return v;
}

float tronquer_dixieme(float v) {
    const double d = decimal_fichier(v);
    // The nudge goes away from zero on either side, and is scaled by 10 because d is too.
    const double dixiemes = std::trunc(d * 10.0 + (d < 0.0 ? -EGALITE : EGALITE) * 10.0);
    return static_cast<float>(dixiemes / 10.0);
}

void surprofondeur_courante(const Etat_collection& etat, Mesures_profil& m) {
    calculer_profondeurs(etat.profil.forage, etat.profil.ht_max, m);
}

// Angle and subdrilling steps derive the depth from m.surprofondeur, so m must match the current
// profile beforehand, as surprofondeur_courante leaves it.
void pas_reglage(Etat_collection& etat, Mesures_profil& m, Ligne_reglable ligne, bool plus, bool premier) {
    Valeurs_forage& f = etat.profil.forage;
    const float signe = plus ? 1.0f : -1.0f;
    switch (ligne) {
    case Ligne_reglable::bourrage:
        // The stemming cannot be stepped up past the hole's depth.
        f.bourrage = pas_borne(f.bourrage, 0.1f * signe, 0.0f, f.profondeur);
        // Later steps of the press then run on whole tenths: 1.36 steps to 1.46, is cut to 1.4,
        // then goes to 1.5. A minus press keeps the hundredths.
        if (plus && premier) f.bourrage = tronquer_dixieme(f.bourrage);
        break;
    case Ligne_reglable::angle:
        f.angle = pas_borne(f.angle, 1.0f * signe, 0.0f, ANGLE_MAX);
        recalculer_profondeur(etat, m);
        break;
    case Ligne_reglable::banquette:
        f.banquette = pas_borne(f.banquette, 0.1f * signe, 0.0f, LIMITE_INFO);
        break;
    case Ligne_reglable::distance:
        f.distance = pas_borne(f.distance, 0.1f * signe, 0.0f, LIMITE_INFO);
        break;
    case Ligne_reglable::surprofondeur:
        // The subdrilling lives in m, not in the drilling values; the profile receives it through
        // the depth computed next.
        m.surprofondeur = pas_borne(m.surprofondeur, 0.1f * signe, 0.0f, LIMITE_INFO);
        recalculer_profondeur(etat, m);
        break;
    }
    if (premier) etat.profil_modifie = true;
}

void fin_reglage(Etat_collection& etat, Mesures_profil& m, Ligne_reglable ligne, Selection_appliquer& selection) {
    switch (ligne) {
    case Ligne_reglable::bourrage:
        selection.bourrage = true;
        break;
    case Ligne_reglable::angle:
        recalculer_profondeur(etat, m);
        selection.angle = true;
        break;
    case Ligne_reglable::banquette:
        selection.banquette = true;
        break;
    case Ligne_reglable::distance:
        selection.distance = true;
        break;
    case Ligne_reglable::surprofondeur:
        // The drilling values hold no subdrilling, so the depth that carries it is what gets
        // selected. An angle release, by contrast, selects the angle alone.
        selection.profondeur = true;
        break;
    }
}

}  // namespace orvaline
