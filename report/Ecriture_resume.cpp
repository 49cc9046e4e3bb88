#include "Ecriture_resume.h"

#include "Ecriture_rapport.h"

namespace orvaline {

namespace {

// The fields of one profile's row, by name, with "" for a figure that does not exist.
struct Champ {
    const char* nom;
    std::string valeur;
};

std::string nombre_si(bool present, double v) { return present ? nombre_json(v) : std::string(); }

std::vector<Champ> champs(const Ligne_resume& l) {
    const bool fo = l.avec_forage, b = l.avec_banquettes, x = l.avec_extremes;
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
    };
}

}  // namespace

std::string resume_json(const Resume& r, const std::string& retrait) {
    const std::string ligne = "\n" + retrait + "  ";
    std::string s = "{" + ligne + "\"profils\": [";
    for (std::size_t i = 0; i < r.lignes.size(); ++i) {
        s += (i ? "," : "") + ligne + "  {";
        bool premier = true;
        for (const Champ& c : champs(r.lignes[i])) {
            s += std::string(premier ? "" : ", ") + "\"" + c.nom + "\": " + (c.valeur.empty() ? "null" : c.valeur);
            premier = false;
        }
        s += "}";
    }
    s += r.lignes.empty() ? "]," : ligne + "],";
    const std::string pire =
        r.pire < 0 ? "null" : std::to_string(r.lignes[static_cast<std::size_t>(r.pire)].num_profil);
    s += ligne + "\"nb_profil\": " + std::to_string(r.lignes.size()) + "," + ligne +
         "\"nb_points\": " + std::to_string(r.nb_points) + "," + ligne +
         "\"nb_hors_tolerance\": " + std::to_string(r.nb_hors_tolerance) + "," + ligne +
         "\"nb_sans_forage\": " + std::to_string(r.nb_sans_forage) + "," + ligne +
         "\"surface_totale\": " + nombre_json(r.surface_totale) + "," + ligne + "\"pire_profil\": " + pire;
    return s + "\n" + retrait + "}";
}

std::string resume_csv(const std::vector<Rapport>& rapports) {
    std::string s = "fichier";
    for (const Champ& c : champs(Ligne_resume{})) s += std::string(",") + c.nom;
    s += "\r\n";
    for (const Rapport& r : rapports) {
        const std::string fichier = champ_csv(r.fichier);
        for (const Ligne_resume& l : resume_rapport(r).lignes) {
            s += fichier;
            for (const Champ& c : champs(l)) s += "," + c.valeur;
            s += "\r\n";
        }
    }
    return s;
}

}  // namespace orvaline
