// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/Ecriture_resume.h"

#include <cmath>

#include "report/Ecriture_rapport.h"
#include "report/Rapport_chargement.h"
#include "report/Texte_utf8.h"

namespace orvaline {

namespace {

// The fields of one profile's row, by name, with "" for a figure that does not exist; texte for a
// field written as a string (the fixed French texts, without quotes or backslashes).
struct Champ {
    // Serves both as the JSON key and as the CSV column heading, so renaming one here changes both
    // outputs.
    const char* nom;
    std::string valeur;
    bool texte = false;
};

std::string nombre_si(bool present, double v) { return present ? nombre_json(v) : std::string(); }

// The same fields come out in the same order whatever l holds; only their values may be empty. The
// CSV relies on this to keep its rows aligned with the header, and the order here is the column
// order.
std::vector<Champ> champs(const Ligne_resume& l) {
    const bool fo = l.avec_forage, b = l.avec_banquettes, x = l.avec_extremes, pr = l.avec_proposition();
    // An infinite clearance has no number to print: portee is then left empty and portee_illimitee
    // is "true". Without a loading both are empty, which keeps the two cases apart.
    const bool ch = l.avec_chargement, illimitee = ch && std::isinf(l.portee.metres);
    return {
        {"num_profil", std::to_string(l.num_profil)},
        {"num_trou", fo ? std::to_string(l.num_trou) : std::string()},
        {"avec_forage", fo ? "true" : "false"},
        {"banquette_sommet", nombre_si(fo, l.banquette_sommet)},
        {"banquette_min", nombre_si(x, l.banquette_min)},
        {"position_min", nombre_si(x, l.position_min)},
        {"banquette_max", nombre_si(x, l.banquette_max)},
        {"position_max", nombre_si(x, l.position_max)},
        {"banquette_moyenne", nombre_si(b, l.banquette_moyenne)},
        {"banquette_pied", nombre_si(b, l.banquette_pied)},
        {"surprofondeur", nombre_si(fo, l.surprofondeur)},
        {"hauteur_front", nombre_json(l.hauteur_front)},
        {"surface_profil", nombre_si(b, l.surface)},
        {"nb_points", std::to_string(l.nb_points)},
        {"nb_hors_tolerance", std::to_string(l.nb_hors_tolerance)},
        {"proposition_distance", nombre_si(pr, l.proposition_distance)},
        {"proposition_angle", nombre_si(pr, l.proposition_angle)},
        {"proposition_profondeur", nombre_si(pr, l.proposition_profondeur)},
        {"proposition_banquette_min", nombre_si(pr, l.proposition_min)},
        {"proposition_banquette_max", nombre_si(pr, l.proposition_max)},
        {"proposition_hors_tolerance", pr ? std::to_string(l.proposition_hors_tolerance) : std::string()},
        {"sans_proposition", texte_sans_proposition(l.sans_proposition), true},
        {"masse_bouchons", nombre_si(ch, l.masse_bouchons)},
        {"nb_bouchons", ch ? std::to_string(l.nb_bouchons) : std::string()},
        {"portee", nombre_si(ch && !illimitee, l.portee.metres)},
        {"portee_illimitee", ch ? (illimitee ? "true" : "false") : std::string()},
        {"cause", ch ? texte_cause(l.portee.cause) : std::string(), true},
        {"dans_limite", ch ? (l.dans_limite ? "true" : "false") : std::string()},
    };
}

}  // namespace

// The opening brace is not indented, so the text can follow a key on the same line. With a retrait
// of two spaces, the members start at column four, the profile objects at six, and the closing
// brace returns to two.
std::string resume_json(const Resume& r, const std::string& retrait) {
    const std::string ligne = "\n" + retrait + "  ";
    std::string s = "{" + ligne + "\"profils\": [";
    for (std::size_t i = 0; i < r.lignes.size(); ++i) {
        s += (i ? "," : "") + ligne + "  {";
        bool premier = true;
        for (const Champ& c : champs(r.lignes[i])) {
            // Emptiness is tested before texte, so a missing text gives null and not a pair of
            // quotes. Texts are not escaped here.
            const std::string valeur = c.valeur.empty() ? "null" : c.texte ? "\"" + c.valeur + "\"" : c.valeur;
            s += std::string(premier ? "" : ", ") + "\"" + c.nom + "\": " + valeur;
            premier = false;
        }
        s += "}";
    }
    // Without profiles the list closes at once as "[],"; otherwise the bracket takes a line of its
    // own.
    s += r.lignes.empty() ? "]," : ligne + "],";
    // r.pire is an index into lignes, negative when there is none; what is written is that row's
    // num_profil, so index 0 may give "1".
    const std::string pire =
        r.pire < 0 ? "null" : std::to_string(r.lignes[static_cast<std::size_t>(r.pire)].num_profil);
    const std::string portee = r.plus_grande_portee < 0
                                   ? "null"
                                   : std::to_string(r.lignes[static_cast<std::size_t>(r.plus_grande_portee)].num_profil);
    s += ligne + "\"nb_profil\": " + std::to_string(r.lignes.size()) + "," + ligne +
         "\"nb_points\": " + std::to_string(r.nb_points) + "," + ligne +
         "\"nb_hors_tolerance\": " + std::to_string(r.nb_hors_tolerance) + "," + ligne +
         "\"nb_sans_forage\": " + std::to_string(r.nb_sans_forage) + "," + ligne +
         "\"surface_totale\": " + nombre_json(r.surface_totale) + "," + ligne + "\"pire_profil\": " + pire + "," +
         ligne + "\"masse_explosif\": " + nombre_json(r.masse_explosif) + "," + ligne +
         "\"profil_plus_grande_portee\": " + portee;
    return s + "\n" + retrait + "}";
}

// With no reports the result is the header row alone.
std::string resume_csv(const std::vector<Rapport>& rapports) {
    std::string s = "fichier";
    // A default row is enough for the headings, since champs gives every name whatever the flags;
    // a field added there gets its column without a change here.
    for (const Champ& c : champs(Ligne_resume{})) s += std::string(",") + c.nom;
    s += "\r\n";
    for (const Rapport& r : rapports) {
        // The name as the JSON gives it: bytes that are no UTF-8 become U+FFFD.
        const std::string fichier = champ_csv(utf8_valide(r.fichier));
        // The summary is computed anew for each report, so no total runs across files.
        for (const Ligne_resume& l : resume_rapport(r).lignes) {
            s += fichier;
            // Only the texts may hold a comma and need quoting; the other values are plain
            // numbers, "true", "false" or empty.
            for (const Champ& c : champs(l)) s += "," + (c.texte ? champ_csv(c.valeur) : c.valeur);
            s += "\r\n";
        }
    }
    return s;
}

}  // namespace orvaline
