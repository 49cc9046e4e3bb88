// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/Texte_profil.h"

namespace orvaline::essai {

// Assembles survey text from the inside out: drilling lines go into a profile block, and blocks go
// under a counting header. Values are copied as given, without parsing or rounding, and every
// generated line ends with CR LF.
std::string Forage_texte::texte() const {
    std::string s = "VALEUR_FORAGE=1\r\nNUM_TROU=" + std::to_string(trou) + "\r\nDISTANCE=" + distance +
                    "\r\nANGLE=" + angle + "\r\nDIAMETRE=" + diametre + "\r\nPROFONDEUR=" + profondeur +
                    "\r\nBANQUETTE=" + banquette + "\r\nPOURCENTAGE=" + pourcentage +
                    "\r\nBANQUETTE_MESUREE=" + banquette_mesuree + "\r\n";
    if (!bourrage.empty()) s += "BOURRAGE=" + bourrage + "\r\n";
    return s;
}

std::string lignes(std::initializer_list<std::string> l) {
    std::string s;
    for (const auto& x : l) s += x + "\r\n";
    return s;
}

std::string bloc(int numero, std::string_view points, std::string_view forage) {
    std::string s = "NUM_PROFIL=" + std::to_string(numero) + "\r\nNUM_RAIE=1\r\n";
    while (!points.empty()) {
        const auto fin = points.find(';');
        const std::string_view p = points.substr(0, fin);
        // In "12.0 3.0;11.0 3.1" the first point splits at index 4 into "HT=12.0\tHD=3.0\t". Each
        // point needs its space: without one, blanc + 1 wraps to 0 and both fields get the whole
        // text.
        const auto blanc = p.find(' ');
        s += "HT=";
        s += p.substr(0, blanc);
        s += "\tHD=";
        s += p.substr(blanc + 1);
        s += "\t\r\n";
        // The last point has no semicolon, so the view is emptied explicitly; npos + 1 would wrap
        // to 0 and loop forever.
        points = fin == std::string_view::npos ? std::string_view() : points.substr(fin + 1);
    }
    s += forage;
    return s + "FIN_PROFIL\r\n";
}

// Point lines get only their CR LF here; tabs and remarks must already be in them.
std::string bloc_lignes(int numero, const std::vector<std::string>& points, std::string_view forage) {
    std::string s = "NUM_PROFIL=" + std::to_string(numero) + "\r\nNUM_RAIE=1\r\n";
    for (const auto& p : points) s += p + "\r\n";
    s += forage;
    return s + "FIN_PROFIL\r\n";
}

std::string fichier(const std::vector<std::string>& blocs) {
    std::string s = "NB_PROFIL=" + std::to_string(blocs.size()) + "\r\n";
    for (const auto& b : blocs) s += b;
    return s;
}

}  // namespace orvaline::essai
