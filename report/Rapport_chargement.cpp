// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/Rapport_chargement.h"

#include <cmath>

#include "report/Ecriture_rapport.h"

namespace orvaline {

namespace {

// Turns a hole's computed loading and the blast's settings into one-line JSON objects by plain
// concatenation. chargement_json writes the figures and the decks, then calls portee_json twice,
// with decks and without, so both clearances keep the same member layout. Numbers go through
// nombre_json, and the causes are fixed words from texte_cause that need no escaping.
std::string booleen(bool v) { return v ? "true" : "false"; }

// "portee": ..., "portee_illimitee": ..., "cause": ...; nom_cause names the cause's member.
std::string portee_json(const std::string& nom, const char* nom_cause, const Portee_trou& p) {
    // JSON has no infinity, so an unbounded clearance is split in two: with nom "portee", infinite
    // metres give "portee": null and "portee_illimitee": true.
    const bool illimitee = std::isinf(p.metres);
    return "\"" + nom + "\": " + (illimitee ? std::string("null") : nombre_json(p.metres)) + ", \"" + nom +
           "_illimitee\": " + booleen(illimitee) + ", \"" + nom_cause + "\": \"" + texte_cause(p.cause) + "\"";
}

}  // namespace

const char* texte_cause(Cause_portee c) {
    switch (c) {
        case Cause_portee::eclatement_front: return "eclatement_front";
        case Cause_portee::cratere: return "cratere";
        case Cause_portee::ejection: return "ejection";
        case Cause_portee::aucune: break;
    }
    // Reached for aucune and for a value outside the enumeration. The switch has no default label,
    // so a compiler can still warn when a new cause is not handled.
    return "aucune";
}

std::string chargement_json(const Chargement_trou& c, double colonne_debut) {
    if (!c.avec_forage) return "null";
    std::string bouchons = "[";
    // The separator goes before each deck but the first; a hole without decks gives [].
    for (std::size_t i = 0; i < c.bouchons.size(); ++i)
        bouchons += std::string(i ? ", " : "") + "{\"debut\": " + nombre_json(c.bouchons[i].debut) +
                    ", \"fin\": " + nombre_json(c.bouchons[i].fin) + "}";
    bouchons += "]";
    // colonne_fin is derived here: a column starting at 2.5 m and 9.5 m long ends at 12 m.
    return "{\"charge_lineaire\": " + nombre_json(c.charge_lineaire) +
           ", \"colonne_debut\": " + nombre_json(colonne_debut) + ", \"colonne_fin\": " +
           nombre_json(colonne_debut + c.longueur_colonne) + ", \"longueur_colonne\": " +
           nombre_json(c.longueur_colonne) + ", \"masse\": " + nombre_json(c.masse) +
           ", \"masse_bouchons\": " + nombre_json(c.masse_bouchons) + ", \"longueur_bouchons\": " +
           nombre_json(c.longueur_bouchons) + ", \"bouchons\": " + bouchons +
           ", \"banquette_limite\": " + nombre_json(c.banquette_limite) + ", \"portee_cratere\": " +
           nombre_json(c.portee_cratere) + ", \"portee_ejection\": " + nombre_json(c.portee_ejection) + ", " +
           portee_json("portee", "cause", c.portee_bouchons) + ", " +
           portee_json("portee_sans_bouchons", "cause_sans_bouchons", c.portee) +
           ", \"dans_limite\": " + booleen(c.dans_limite()) + "}";
}

std::string reglages_json(const Reglages_tir& r) {
    return "{\"densite\": " + nombre_json(r.densite) + ", \"constante_k\": " + nombre_json(r.constante_k) +
           ", \"facteur_securite\": " + nombre_json(r.facteur_securite) + ", \"limite\": " + nombre_json(r.limite) +
           ", \"marge_bouchon\": " + nombre_json(r.marge_bouchon) + "}";
}

}  // namespace orvaline
