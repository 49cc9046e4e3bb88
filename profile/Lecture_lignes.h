// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Walks the lines of a text held in memory: CR LF and LF alike, lines of any length, and a last
// line without its line end still counts as a line.

#include <cstddef>
#include <string>
#include <string_view>

namespace orvaline {

class Lecture_lignes {
public:
    explicit Lecture_lignes(std::string_view texte, int premier_numero = 1)
        : texte_(texte), numero_(premier_numero - 1) {}

    // Next line without its line end (one CR before the LF is dropped). False at the end.
    bool suivante(std::string_view& ligne) {
        if (position_ >= texte_.size()) return false;
        const std::size_t fin = texte_.find('\n', position_);
        const std::size_t bout = (fin == std::string_view::npos) ? texte_.size() : fin;
        ligne = texte_.substr(position_, bout - position_);
        if (!ligne.empty() && ligne.back() == '\r') ligne.remove_suffix(1);
        position_ = (fin == std::string_view::npos) ? texte_.size() : fin + 1;
        ++numero_;
        return true;
    }

    int numero() const { return numero_; }              // number of the line last returned
    std::size_t position() const { return position_; }  // offset just past it, line end included

private:
    std::string_view texte_;
    std::size_t position_ = 0;
    int numero_;  // the files are bounded (TAILLE_MAX_FICHIER), far below INT_MAX lines
};

// A key line as it is compared: trailing blanks and CR dropped ("FIN_PROFIL \r" is "FIN_PROFIL").
inline std::string_view sans_blancs_finals(std::string_view ligne) {
    while (!ligne.empty() && (ligne.back() == ' ' || ligne.back() == '\t' || ligne.back() == '\r'))
        ligne.remove_suffix(1);
    return ligne;
}

// Appends the lines of texte to sortie, each ended with CR LF as the writers end them; returns
// how many lines.
int copier_lignes(std::string& sortie, std::string_view texte);

}  // namespace orvaline
