#include "Lecture_lignes.h"

namespace orvaline {

bool Lecture_lignes::suivante(std::string_view& ligne) {
    if (position_ >= texte_.size()) return false;
    const std::size_t fin = texte_.find('\n', position_);
    const std::size_t bout = (fin == std::string_view::npos) ? texte_.size() : fin;
    ligne = texte_.substr(position_, bout - position_);
    if (!ligne.empty() && ligne.back() == '\r') ligne.remove_suffix(1);
    position_ = (fin == std::string_view::npos) ? texte_.size() : fin + 1;
    ++numero_;
    return true;
}

}  // namespace orvaline
