// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Profile files as text, built from their parts: blocks of points, drilling values, whole files.
// Every value is the text the file holds, so that figures are computed on the file's own decimals
// and a test can compare a rewritten file byte for byte.

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace orvaline::essai {

// The drilling lines of one block, VALEUR_FORAGE=1 first.
struct Forage_texte {
    int trou = 1;
    std::string distance = "3.0";
    std::string angle = "0.0";
    std::string diametre = "89.0";
    std::string profondeur = "11.0";
    std::string banquette = "3.0";
    std::string pourcentage = "10";
    std::string banquette_mesuree = "2.80";
    std::string bourrage = "2.50";  // empty: the older block, without a BOURRAGE line

    std::string texte() const;
};

// The drilling block of a profile without drilling values.
inline constexpr std::string_view sans_forage = "VALEUR_FORAGE=0\r\n";

// Lines joined with CR LF, the last one ended too.
std::string lignes(std::initializer_list<std::string> l);

// A profile block: scan line 1 from "HT HD;HT HD..." (crest first), each point written
// "HT=..\tHD=..\t", then the drilling lines given.
std::string bloc(int numero, std::string_view points, std::string_view forage = sans_forage);

// A profile block from its point lines as written, for lines a test shapes itself.
std::string bloc_lignes(int numero, const std::vector<std::string>& points, std::string_view forage = sans_forage);

// A whole file: the NB_PROFIL header counting the blocks, then the blocks.
std::string fichier(const std::vector<std::string>& blocs);

}  // namespace orvaline::essai
