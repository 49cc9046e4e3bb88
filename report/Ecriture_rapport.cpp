// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/Ecriture_rapport.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "profile/Cp1252.h"
#include "geometry/Tolerance.h"
#include "report/Rapport_chargement.h"
#include "report/Rapport_proposition.h"
#include "report/Ecriture_resume.h"
#include "report/Texte_utf8.h"

namespace orvaline {

// Turns a Rapport into text, as JSON, as CSV with a row per point, or as a CSV summary. Numbers of
// both the JSON and the point rows go through nombre_json; the JSON is assembled by Objet from the
// points up to the whole profile, and ajouter_json adds the file's own members and the summary.
// For several files, Texte_rapports::texte makes the text of one file, ajouter joins it to what
// was already sent out, and fin closes the whole, in that order. The joining relies on how the
// texts begin and end: a header row closed by "\r\n" in CSV, a final "\n" in JSON.
std::string nombre_json(double v) {
    if (!std::isfinite(v)) return "null";
    char tampon[400];  // room for the largest double in fixed notation
    // to_chars writes a point whatever the locale and adds no terminating zero, so the string is
    // built up to r.ptr.
    const auto r = std::to_chars(tampon, tampon + sizeof tampon, v, std::chars_format::fixed, DECIMALES_RAPPORT);
    std::string s(tampon, r.ptr);
    // Trailing zeros, then a bare point, go: 2.3000 -> 2.3, 3.0000 -> 3.
    s.erase(s.find_last_not_of('0') + 1);
    // The point is what stops the removal of zeros: 100.0000 becomes "100." and then "100". With
    // no decimals asked for, 100 would shrink to "1", so DECIMALES_RAPPORT must stay above 0.
    if (s.back() == '.') s.pop_back();
    if (s == "-0") s = "0";  // a value that rounds to zero has no sign
    return s;
}

namespace {

// Bytes from 0x80 up are copied unchanged, so the text must already be valid UTF-8; the callers
// convert it with cp1252_vers_utf8 or utf8_valide first.
std::string chaine_json(std::string_view utf8) {
    std::string s = "\"";
    for (char c : utf8) {
        // Where char is signed, the bytes of an accented letter are negative and would pass for
        // control characters in the test below.
        const auto o = static_cast<unsigned char>(c);
        if (c == '"') s += "\\\"";
        else if (c == '\\') s += "\\\\";
        else if (o < 0x20) {
            char u[8];
            std::snprintf(u, sizeof u, "\\u%04x", o);
            s += u;
        } else s += c;
    }
    return s + "\"";
}

// Builds the members of one JSON object on one line or over indented lines.
class Objet {
public:
    // An empty retrait gives one line. Otherwise it is the indentation of the closing brace, and
    // the members stand two spaces deeper.
    explicit Objet(std::string retrait) : retrait_(std::move(retrait)) {}
    // valeur must be finished JSON, quotes included, and nom is not escaped. Returning the object
    // lets the calls be chained; members come out in the order of the calls.
    Objet& champ(const char* nom, const std::string& valeur) {
        const bool premier = texte_.empty();
        if (!premier) texte_ += ",";
        if (!retrait_.empty()) texte_ += "\n" + retrait_ + "  ";
        else if (!premier) texte_ += " ";
        texte_ += std::string("\"") + nom + "\": " + valeur;
        return *this;
    }
    Objet& nombre(const char* nom, double v) { return champ(nom, nombre_json(v)); }
    // An absent value is written as null and its key kept, so a reader finds the same keys in
    // every profile.
    Objet& nombre_si(bool present, const char* nom, double v) { return champ(nom, present ? nombre_json(v) : "null"); }
    Objet& entier(const char* nom, int v) { return champ(nom, std::to_string(v)); }
    Objet& entier_si(bool present, const char* nom, int v) { return champ(nom, present ? std::to_string(v) : "null"); }
    Objet& booleen(const char* nom, bool v) { return champ(nom, v ? "true" : "false"); }
    std::string fin() const { return "{" + texte_ + (retrait_.empty() ? "" : "\n" + retrait_) + "}"; }

private:
    std::string retrait_;
    // Empty means that no member was added yet, which is how champ knows whether a comma is due.
    std::string texte_;
};

// Without burdens the four members are left out here, whereas profil_json writes null for what it
// lacks.
std::string point_json(const Point_rapport& p, bool avec_banquettes) {
    Objet o("");
    o.nombre("ht", p.ht).nombre("hd", p.hd).champ("remarque", chaine_json(cp1252_vers_utf8(p.remarque)));
    if (avec_banquettes) {
        o.nombre("profondeur_verticale", p.ligne.profondeur_verticale)
            .nombre("position", p.ligne.profondeur)
            .nombre("banquette", p.ligne.banquette)
            .booleen("hors_tolerance", p.ligne.hors_tolerance);
    }
    return o.fin();
}

std::string profil_json(const Profil_rapport& p) {
    const Valeurs_forage& f = p.forage;
    const Mesures_profil& m = p.mesures;
    // The extremes need both flags: a profile can have burdens and still no minimum or maximum to
    // give.
    const bool fo = p.avec_forage, b = p.avec_banquettes, x = p.avec_banquettes && p.avec_extremes;
    std::string points = "[";
    for (std::size_t i = 0; i < p.points.size(); ++i)
        points += (i ? ",\n        " : "\n        ") + point_json(p.points[i], b);
    // The bracket is brought back under its key, six spaces in; a profile without points gives
    // "[]" on one line.
    points += p.points.empty() ? "]" : "\n      ]";

    // These four spaces must match those ajouter_json writes before each profile, or the closing
    // brace is out of line.
    Objet o("    ");
    o.entier("num_profil", p.num_profil)
        .entier("nb_points", p.nb_points)
        .booleen("plusieurs_raies", p.plusieurs_raies)
        .booleen("avec_forage", fo)
        .entier_si(fo, "num_trou", f.num_trou)
        .nombre("distance", f.distance)
        .nombre_si(fo, "angle", f.angle)
        .nombre_si(fo, "diametre", f.diametre)
        .nombre_si(fo, "profondeur", f.profondeur)
        .nombre_si(fo, "banquette", f.banquette)
        .entier_si(fo, "pourcentage", f.pourcentage)
        .nombre_si(fo, "banquette_mesuree", f.banquette_mesuree)
        .nombre_si(fo, "bourrage", f.bourrage)
        .nombre("hauteur_front", p.hauteur_front)
        .nombre_si(fo, "profondeur_verticale", m.profondeur_verticale)
        .nombre_si(fo, "surprofondeur", m.surprofondeur)
        .nombre_si(x, "banquette_min", m.banquette_min)
        .nombre_si(x, "position_min", m.position_min)
        .entier_si(x, "indice_min", m.indice_min)
        .nombre_si(x, "banquette_max", m.banquette_max)
        .nombre_si(x, "position_max", m.position_max)
        .entier_si(x, "indice_max", m.indice_max)
        .nombre_si(b, "banquette_moyenne", m.banquette_moyenne)
        .nombre_si(b, "banquette_pied", m.banquette_pied)
        .nombre_si(b, "surface_profil", m.surface_profil)
        .champ("proposition", proposition_json(p.proposition))
        .champ("sans_proposition", sans_proposition_json(p.proposition))
        .champ("chargement", chargement_json(p.chargement, decimal_fichier(f.bourrage)))
        .champ("points", points);
    return o.fin();
}

}  // namespace

// Quotes are added where a comma, a quote or a line end requires them, and inner quotes are
// doubled: 3" haut becomes "3"" haut".
std::string champ_csv(const std::string& v) {
    if (v.find_first_of(",\"\r\n") == std::string::npos) return v;
    std::string s = "\"";
    for (char c : v) s += c == '"' ? std::string("\"\"") : std::string(1, c);
    return s + "\"";
}

namespace {

// What was found and repaired while reading, one French sentence each.
std::string avertissements_json(const Rapport& r) {
    std::string s = "[";
    for (std::size_t i = 0; i < r.avertissements.size(); ++i)
        s += (i ? ", " : "") + chaine_json(utf8_valide(r.avertissements[i]));
    return s + "]";
}

}  // namespace

namespace {

// The report's text appended to s in place: a whole file's text is a few megabytes, and building
// it from pieces joined into new strings copied it several times over.
void ajouter_json(const Rapport& r, std::string& s) {
    // The name is the file system's bytes: JSON takes it as UTF-8, whatever is not becomes U+FFFD.
    s += "{\n  \"fichier\": " + chaine_json(utf8_valide(r.fichier)) + ",\n  \"nb_profil\": " +
         std::to_string(r.nb_profil) + ",\n  \"avertissements\": " + avertissements_json(r) + ",\n  \"reglages_tir\": " + reglages_json(r.reglages) +
         ",\n  \"profils\": [";
    for (std::size_t i = 0; i < r.profils.size(); ++i) {
        s += i ? ",\n    " : "\n    ";
        s += profil_json(r.profils[i]);
    }
    s += r.profils.empty() ? "]" : "\n  ]";
    s += ",\n  \"resume\": ";
    s += resume_json(resume_rapport(r), "  ");
    s += "\n}\n";
}

void ajouter_csv(const Rapport& r, bool avec_fichier, std::string& s) {
    // The comma is part of the prefix, so without the file column the rows need no other change.
    const std::string fichier = avec_fichier ? champ_csv(utf8_valide(r.fichier)) + "," : std::string();
    s += std::string(avec_fichier ? "fichier," : "") +
         "num_profil,num_trou,indice,ht,hd,remarque,profondeur_verticale,position,banquette,hors_tolerance\r\n";
    for (const Profil_rapport& p : r.profils) {
        for (std::size_t i = 0; i < p.points.size(); ++i) {
            const Point_rapport& pt = p.points[i];
            s += fichier + std::to_string(p.num_profil) + "," + (p.avec_forage ? std::to_string(p.forage.num_trou) : "") + "," +
                 std::to_string(i) + "," + nombre_json(pt.ht) + "," + nombre_json(pt.hd) + "," +
                 champ_csv(cp1252_vers_utf8(pt.remarque)) + ",";
            // The row already ends in a comma here: the three commas of the other branch leave
            // four empty fields, and the row keeps its ten columns.
            if (p.avec_banquettes)
                s += nombre_json(pt.ligne.profondeur_verticale) + "," + nombre_json(pt.ligne.profondeur) + "," +
                     nombre_json(pt.ligne.banquette) + "," + (pt.ligne.hors_tolerance ? "true" : "false");
            else
                s += ",,,";
            s += "\r\n";
        }
    }
}

}  // namespace

std::string rapport_json(const Rapport& r) {
    std::string s;
    ajouter_json(r, s);
    return s;
}

std::string rapport_csv(const Rapport& r, bool avec_fichier) {
    std::string s;
    ajouter_csv(r, avec_fichier, s);
    return s;
}

// What dans held is dropped, so one string can serve for file after file. A format other than the
// two CSV ones gives JSON.
void Texte_rapports::texte(const Rapport& r, std::string& dans) const {
    dans.clear();
    if (format_ == "csv-resume") dans += resume_csv({r});
    else if (format_ == "csv") ajouter_csv(r, plusieurs_, dans);
    else ajouter_json(r, dans);
}

void Texte_rapports::ajouter(std::string_view texte, const std::function<void(std::string_view)>& sortir) {
    // Counts the texts passed in, not the files tried; fin uses the count to know whether an array
    // was opened.
    const bool premier = nb_++ == 0;
    // Every file after the first without its header row.
    if (format_ == "csv-resume" || (format_ == "csv" && plusieurs_)) {
        // The header row goes up to and including the first "\r\n", so no column name may contain
        // one.
        if (!premier) texte.remove_prefix(std::min(texte.size(), texte.find("\r\n") + 2));
        sortir(texte);
    } else if (!plusieurs_) {
        sortir(texte);
    } else {
        // Two files A and B give "[\n" A ",\n" B, and fin adds "\n]\n". The separator goes before
        // a text because the last file isn't known in advance.
        sortir(premier ? "[\n" : ",\n");
        texte.remove_suffix(1);  // its line end
        sortir(texte);
    }
}

// To be sent out after the last ajouter. With no text added, no "[" was written, so nothing is
// closed.
std::string Texte_rapports::fin() const { return nb_ > 0 && plusieurs_ && format_ == "json" ? "\n]\n" : ""; }

}  // namespace orvaline
