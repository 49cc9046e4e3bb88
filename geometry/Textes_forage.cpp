// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/Textes_forage.h"

#include "geometry/Figures_profil.h"
#include "profile/Format_nombres.h"

namespace orvaline {

namespace {

// A value that rounds to zero is written without a sign: "-0.00" would read as a negative figure.
std::string sans_signe_nul(std::string s) {
    if (s.size() > 1 && s[0] == '-' && s.find_first_not_of("0.", 1) == std::string::npos) s.erase(0, 1);
    return s;
}

}  // namespace

std::string texte_metres(double v, int decimales) { return sans_signe_nul(fixe(v, decimales)) + "m"; }

std::string texte_angle(float degres, int decimales) { return sans_signe_nul(fixe(degres, decimales)) + "°"; }

std::string texte_tolerance(int pourcentage, float banquette) {
    const float metres = static_cast<float>(pourcentage) / 100.0f * banquette;
    return std::to_string(pourcentage) + "%-" + texte_metres(metres);
}

std::array<std::string, NB_LIGNES_INFO> lignes_info(const Etat_collection& etat, const Mesures_profil& m) {
    const Profil& p = etat.profil;
    const Valeurs_forage& f = p.forage;
    // Without drilling values the hole fields hold another profile's hole, and without a hole
    // there is no burden: those lines show no figure.
    const bool forage = p.avec_forage, trou = a_un_trou(p);
    const auto si = [](bool oui, const std::string& texte) { return oui ? texte : std::string(SANS_VALEUR); };
    return {
        "Numéro du profil \t\t: " + std::to_string(etat.profil_courant),
        "Banquette minimum \t\t: " + si(trou, texte_metres(m.banquette_min) + " à " + texte_metres(m.position_min)),
        "Banquette maximum \t\t: " + si(trou, texte_metres(m.banquette_max) + " à " + texte_metres(m.position_max)),
        "Banquette moyenne \t\t: " + si(trou, texte_metres(m.banquette_moyenne)),
        "Surface de profil \t\t: " + si(trou, fixe(m.surface_profil, 2) + "m²"),
        "Nombre de points mesurés \t: " + std::to_string(p.raie1().nb_points),
        "Hauteur du front \t\t: " + texte_metres(p.ht_max),
        "Profondeur verticale du trou \t: " + si(forage, texte_metres(m.profondeur_verticale)),
        "Profondeur du trou \t\t: " + si(forage, texte_metres(f.profondeur)),
        "Surprofondeur \t\t\t: " + si(forage, fixe(m.surprofondeur, 1) + "m"),
        "Banquette au sommet \t\t: " + si(forage, texte_metres(f.distance)),
        // The tolerance belongs to the hole: none shown for a profile without drilling values.
        (forage ? "Banquette théorique +-" + std::to_string(f.pourcentage) + "% \t: " + texte_metres(f.banquette)
                : "Banquette théorique \t: " + std::string(SANS_VALEUR)),
        "Angle de forage \t\t: " + si(forage, texte_angle(f.angle, 2)),
        "Banquette au pied \t\t: " + si(trou, texte_metres(m.banquette_pied)),
        "Hauteur de bourrage \t\t: " + si(forage, texte_metres(f.bourrage)),
    };
}

}  // namespace orvaline
