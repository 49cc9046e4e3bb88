// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/Saisie_forage.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <numbers>
#include <string_view>

#include "geometry/Angle_forage.h"
#include "geometry/Reglages_info.h"
#include "geometry/Textes_forage.h"
#include "profile/Format_nombres.h"

namespace orvaline {

namespace {

double radians(float degres) { return degres / 180.0 * std::numbers::pi; }

// The horizontal distance from the hole to the face at the reference height, for a hole at
// distance from the top of the face with this angle.
float repere_calcule(const Contexte_saisie& k, float distance, float angle) {
    return static_cast<float>(k.recul_repere + distance - std::tan(radians(angle)) * k.hauteur_repere);
}

// Leading number of a text, the rest ignored; a text without one gives 0. Nothing when the
// number is beyond what a double holds.
std::optional<double> nombre_en_tete(const std::string& texte) {
    double v = 0.0;
    const auto [p, ec] = std::from_chars(texte.data(), texte.data() + texte.size(), v, std::chars_format::fixed);
    (void)p;
    if (ec == std::errc::result_out_of_range) return std::nullopt;
    return ec == std::errc() ? v : 0.0;
}

// Decimal digits at the front of a text, as an int; false when they do not fit one.
bool entier_en_tete(const std::string& texte, int& v) {
    v = 0;
    const char* fin = texte.data() + texte.size();
    const auto [p, ec] = std::from_chars(texte.data(), fin, v);
    if (ec == std::errc::result_out_of_range) return false;
    if (ec != std::errc()) v = 0;
    (void)p;
    return true;
}

}  // namespace

float Saisie_forage::maximum(Champ c) {
    switch (c) {
    case Champ::distance:
    case Champ::banquette:
    case Champ::surprofondeur: return LIMITE_INFO;
    case Champ::angle: return ANGLE_MAX;
    case Champ::tolerance: return static_cast<float>(MAX_POURCENTAGE);  // what the file accepts
    default: return std::numeric_limits<float>::max();
    }
}

Saisie_forage::Saisie_forage(const Etat_collection& etat, const Mesures_profil& m, float hauteur_dialogue)
    : contexte_{etat.table_trous(), hauteur_dialogue, etat.profil.ht_max, m.recul_repere, m.hauteur_repere,
                 m.repere_trouve} {
    const Valeurs_forage& f = etat.profil.forage;
    v_.num_trou = f.num_trou;
    v_.banquette = f.banquette;
    v_.pourcentage = f.pourcentage;
    v_.bourrage = f.bourrage;
    charger_trou(false);  // the initialisation keeps the profile's stemming
    v_.surprofondeur = 0.0f;
    if (v_.profondeur == 0.0f) v_.profondeur = hauteur_dialogue;
    // The reference burden the first tick gives (it shows no older value).
    v_.mesure_repere = repere_calcule(contexte_, v_.distance, v_.angle);
    for (int i = 0; i < NB_CHAMPS; ++i) ecrire(static_cast<Champ>(i));
    v_.avec_forage = true;
    avec_forage_initial_ = etat.profil.avec_forage;
    edite_ = Champ::num_trou;
    compte_ = 0;
    v_.selection = {};
}

void Saisie_forage::ecrire(Champ c) {
    std::string& t = textes_[indice(c)];
    switch (c) {
    case Champ::num_trou: t = std::to_string(v_.num_trou); break;
    // The crest burden, theoretical burden, depth and angle as their lines in the file keep them.
    case Champ::distance: t = texte_metres(v_.distance, 1); break;
    case Champ::mesure_repere: t = contexte_.repere_trouve ? texte_metres(v_.mesure_repere) : "-"; break;
    case Champ::banquette: t = texte_metres(v_.banquette, 1); break;
    case Champ::tolerance: t = texte_tolerance(v_.pourcentage, v_.banquette); break;
    case Champ::profondeur: t = texte_metres(v_.profondeur, 1); break;
    case Champ::surprofondeur: t = texte_metres(v_.surprofondeur); break;
    case Champ::angle: t = texte_angle(v_.angle, 1); break;
    case Champ::bourrage: t = texte_metres(v_.bourrage); break;
    }
}

bool Saisie_forage::lire(Champ c, const std::string& texte) {
    if (c == Champ::num_trou) {
        // Holes are numbered 1 to 49: a number outside names no hole.
        int n = 0;
        if (!entier_en_tete(texte, n) || n < 1 || n >= MAX_TROUS) return false;
        v_.num_trou = n;
        return true;
    }
    const std::optional<double> lu = nombre_en_tete(texte);
    if (!lu || !(*lu >= 0.0 && *lu <= maximum(c))) return false;
    const float v = static_cast<float>(*lu);
    switch (c) {
    case Champ::distance: v_.distance = v; break;
    case Champ::mesure_repere: v_.mesure_repere = v; break;
    case Champ::banquette: v_.banquette = v; break;
    case Champ::tolerance: v_.pourcentage = static_cast<int>(v); break;
    case Champ::profondeur: v_.profondeur = v; break;
    case Champ::surprofondeur: v_.surprofondeur = v; break;
    case Champ::angle: v_.angle = v; break;
    case Champ::bourrage: v_.bourrage = v; break;
    case Champ::num_trou: break;
    }
    return true;
}

void Saisie_forage::donner_focus(Champ c) {
    textes_[indice(c)].clear();
    edite_ = c;
    compte_ = COMPTE_EDITION;
}

void Saisie_forage::perdre_focus(Champ c) {
    const std::string& t = textes_[indice(c)];
    // A field left empty (a tap without typing) keeps its value and shows it again.
    if (t.empty()) {
        ecrire(c);
        return;
    }
    if (c == Champ::num_trou) {
        // 0 is no hole and 50 and above have no entry: the hole checked by the keypad stays.
        int n = 0;
        if (entier_en_tete(t, n) && n >= 1 && n < MAX_TROUS) v_.num_trou = n;
        return;
    }
    lire(c, t);
}

bool Saisie_forage::touche(char caractere) {
    numero_refuse_ = false;
    if (!v_.avec_forage || !edite_) return false;
    const Champ c = *edite_;
    std::string& t = textes_[indice(c)];
    const bool point = caractere == '.';
    if (point && (c == Champ::num_trou || t.find('.') != std::string::npos)) return false;
    // A sign would make a hole number below 1.
    if (caractere == '-' && c == Champ::num_trou) {
        numero_refuse_ = true;
        return false;
    }
    if (!point && (caractere < '0' || caractere > '9')) return false;
    // The file keeps these to 0.1: a second decimal is refused as it is typed.
    const bool au_dixieme = c == Champ::distance || c == Champ::angle || c == Champ::profondeur ||
                            c == Champ::banquette;
    if (au_dixieme && !point && t.find('.') != std::string::npos && t.size() - t.find('.') > 1) return false;
    const std::string nouveau = t + caractere;
    if (!lire(c, nouveau)) {
        numero_refuse_ = c == Champ::num_trou;
        return false;
    }
    t = nouveau;
    if (c == Champ::num_trou) verifier_trou();
    compte_ = COMPTE_EDITION;
    v_.modifie = true;
    return true;
}

void Saisie_forage::charger_trou(bool avec_bourrage) {
    if (v_.num_trou >= 1 && v_.num_trou < MAX_TROUS) {
        const Entree_trou& e = contexte_.table_trous[v_.num_trou];
        // A hole no profile has yet takes the values on screen, rather than zeros.
        const bool nouveau = e.distance == 0.0f && e.angle == 0.0f && e.profondeur == 0.0f;
        if (nouveau && avec_bourrage) return;
        v_.distance = e.distance;
        v_.angle = e.angle;
        v_.diametre = e.diametre == 0.0f ? 100.0f : e.diametre;
        v_.profondeur = e.profondeur;
        if (avec_bourrage) v_.bourrage = e.bourrage;
    } else {
        v_.num_trou = 1;
        v_.distance = 0.0f;
        v_.angle = 0.0f;
        v_.diametre = 100.0f;
        v_.profondeur = 10.0f;
        if (avec_bourrage) v_.bourrage = 0.0f;
    }
}

void Saisie_forage::verifier_trou() {
    charger_trou(true);
    ecrire_champs_trou();
}

void Saisie_forage::ecrire_champs_trou() {
    for (Champ c : {Champ::distance, Champ::angle, Champ::surprofondeur, Champ::profondeur, Champ::banquette,
                    Champ::bourrage})
        ecrire(c);
    if (v_.banquette > 0.0f && !edite(Champ::tolerance)) ecrire(Champ::tolerance);
}

void Saisie_forage::effacer() {
    if (!v_.avec_forage || !edite_) return;
    const Champ c = *edite_;
    textes_[indice(c)].clear();
    switch (c) {
    case Champ::num_trou: break;
    case Champ::tolerance: v_.pourcentage = 10; break;
    default: lire(c, "0"); break;
    }
    compte_ = COMPTE_EDITION;
}

void Saisie_forage::relire() {
    if (!v_.avec_forage || !edite_) return;
    const Champ c = *edite_;
    if (!lire(c, textes_[indice(c)])) return;
    if (c == Champ::num_trou) verifier_trou();
    compte_ = COMPTE_EDITION;
    v_.modifie = true;
}

void Saisie_forage::cocher_forage(bool coche) {
    v_.avec_forage = coche;
    v_.modifie = true;
}

void Saisie_forage::tic() {
    // 1. The edit runs out, except for the reference burden and the stemming height.
    if (compte_ > 0) --compte_;
    else if (!edite(Champ::mesure_repere) && !edite(Champ::bourrage)) edite_.reset();

    const Contexte_saisie& k = contexte_;
    // A depth that a float cannot hold (an angle near 90° from an old file) leaves the depth as it
    // was; one computed is held to the 0.1 m the file keeps, as it will be saved.
    auto profondeur_liee = [&] {
        const float p = static_cast<float>((v_.surprofondeur + k.hauteur_dialogue) / std::cos(radians(v_.angle)));
        return std::isfinite(p) ? au_dixieme(p) : v_.profondeur;
    };
    // 2. Angle typed: the depth follows it.
    if (edite(Champ::angle)) {
        v_.profondeur = profondeur_liee();
        v_.selection.angle = v_.selection.profondeur = true;
    }
    // 3. Reference burden typed: the angle that reaches it, within the angle's limits; without a
    // face above 1.7 m there is none and the angle stays.
    if (edite(Champ::mesure_repere)) {
        if (k.hauteur_repere != 0.0f && k.repere_trouve) {
            const double a = std::atan((k.recul_repere + v_.distance - v_.mesure_repere) / k.hauteur_repere);
            const float degres = static_cast<float>(a / std::numbers::pi * 180.0);
            if (std::isfinite(degres)) v_.angle = std::fmin(std::fmax(degres, 0.0f), ANGLE_MAX);
        }
        v_.selection.angle = true;
    } else if (v_.surprofondeur > -1.7f) {
        v_.mesure_repere = repere_calcule(k, v_.distance, v_.angle);
    }
    // 4. Subdrilling typed: the depth follows it; otherwise the subdrilling follows the depth.
    if (edite(Champ::surprofondeur)) {
        if (v_.surprofondeur > 0.0f) {
            v_.profondeur = profondeur_liee();
            v_.selection.profondeur = true;
        }
    } else {
        v_.surprofondeur = static_cast<float>(std::cos(radians(v_.angle)) * v_.profondeur - k.ht_max);
    }
    // 5. The other typed values are selected for all profiles.
    if (edite(Champ::bourrage)) v_.selection.bourrage = true;
    if (edite(Champ::distance)) v_.selection.distance = true;
    if (edite(Champ::tolerance)) v_.selection.pourcentage = true;
    if (edite(Champ::banquette)) v_.selection.banquette = true;
    // 6. Every field not being edited shows its value.
    for (int i = 0; i < NB_CHAMPS; ++i) {
        const Champ c = static_cast<Champ>(i);
        if (edite(c) || (c == Champ::tolerance && v_.banquette <= 0.0f)) continue;
        ecrire(c);
    }
}

void Saisie_forage::ranger_valeurs(Etat_collection& etat, Mesures_profil& m) const {
    Valeurs_forage& f = etat.profil.forage;
    // Another hole brings its measured burden, which the dialog does not show.
    if (v_.num_trou != f.num_trou || !etat.profil.avec_forage)
        f.banquette_mesuree = contexte_.table_trous[Etat_collection::trou_valide(v_.num_trou)].banquette_mesuree;
    f.num_trou = v_.num_trou;
    f.distance = v_.distance;
    f.angle = v_.angle;
    f.diametre = v_.diametre;
    f.profondeur = v_.profondeur;
    f.banquette = v_.banquette;
    f.pourcentage = v_.pourcentage;
    f.bourrage = v_.bourrage;
    m.surprofondeur = v_.surprofondeur;
    etat.profil.avec_forage = v_.avec_forage;
    if (v_.modifie) etat.profil_modifie = true;
}

void Saisie_forage::ranger_trou(Etat_collection& etat) {
    Valeurs_forage& f = etat.profil.forage;
    const int k = etat.profil_courant;
    const bool k_valide = k >= 0 && k < static_cast<int>(etat.trou_du_profil.size());
    if (etat.profil.avec_forage && f.distance > 0.0f) {
        if (k_valide) etat.trou_du_profil[k] = f.num_trou;
    } else {
        if (k_valide) etat.trou_du_profil[k] = 0;
        f.distance = 0.0f;
        // No hole is shown, so none is written: the hole number left in the values (1 after a
        // number outside 1..49) would otherwise write another profile's hole into this block.
        etat.profil.avec_forage = false;
    }
}

}  // namespace orvaline
