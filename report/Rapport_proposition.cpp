// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/Rapport_proposition.h"

#include "report/Ecriture_rapport.h"

namespace orvaline {

// Writes a profile's hole proposal as one-line JSON, or the reason there is none. Both functions
// branch on existe(), so for the same proposal exactly one of them returns "null" and a reader
// finds either the figures or the reason.
std::string proposition_json(const Proposition_forage& p) {
    if (!p.existe()) return "null";
    const Trou_evalue& t = p.propose;
    const auto booleen = [](bool v) { return std::string(v ? "true" : "false"); };
    // hors_tolerance_actuel keeps two cases apart: null when there is no current hole to count
    // for, 0 when there is one and none of its points is out of tolerance.
    return "{\"trou_actuel\": " + booleen(p.trou_actuel) + ", \"dans_tolerance\": " + booleen(p.dans_tolerance) +
           ", \"distance\": " + nombre_json(t.distance) + ", \"angle\": " + nombre_json(t.angle) +
           ", \"profondeur\": " + nombre_json(t.profondeur) + ", \"banquette_min\": " + nombre_json(t.banquette_min) +
           ", \"banquette_max\": " + nombre_json(t.banquette_max) + ", \"nb_points\": " + std::to_string(t.nb_points) +
           ", \"trop_faibles\": " + std::to_string(t.trop_faibles) + ", \"trop_fortes\": " +
           std::to_string(t.trop_fortes) + ", \"hors_tolerance\": " + std::to_string(t.hors_tolerance()) +
           ", \"hors_tolerance_actuel\": " +
           (p.avec_trou_actuel ? std::to_string(p.actuel.hors_tolerance()) : std::string("null")) + "}";
}

std::string sans_proposition_json(const Proposition_forage& p) {
    // The texts are UTF-8 without quotes or backslashes.
    return p.existe() ? "null" : "\"" + std::string(texte_sans_proposition(p.raison)) + "\"";
}

}  // namespace orvaline
