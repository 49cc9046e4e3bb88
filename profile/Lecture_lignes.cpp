#include "Lecture_lignes.h"

#include <cstdint>
#include <cstring>

namespace orvaline {

std::size_t compter_sauts(std::string_view texte) {
    constexpr std::uint64_t un = 0x0101010101010101, bas = 0x7F7F7F7F7F7F7F7F;
    std::size_t n = 0, i = 0;
    for (; i + 8 <= texte.size(); i += 8) {
        std::uint64_t mot;
        std::memcpy(&mot, texte.data() + i, 8);
        const std::uint64_t x = mot ^ (un * '\n');
        const std::uint64_t nuls = ~(((x & bas) + bas) | x | bas);  // top bit set in exactly the LF bytes
        n += static_cast<std::size_t>(((nuls >> 7) * un) >> 56);
    }
    for (; i < texte.size(); ++i) n += texte[i] == '\n';
    return n;
}

int copier_lignes_crlf(std::string& sortie, std::string_view texte) {
    int nb = 0;
    std::size_t debut = 0;       // start of the lines not yet copied
    std::size_t position = 0;
    while (position < texte.size()) {
        const std::size_t fin = texte.find('\n', position);
        ++nb;
        if (fin != std::string_view::npos && fin > position && texte[fin - 1] == '\r') {
            position = fin + 1;  // already as written: stays in the run
            continue;
        }
        // A bare LF, or a last line without its end: the run so far, then the line with CR LF.
        sortie.append(texte.substr(debut, position - debut));
        std::string_view ligne = texte.substr(position, (fin == std::string_view::npos ? texte.size() : fin) - position);
        if (!ligne.empty() && ligne.back() == '\r') ligne.remove_suffix(1);
        sortie.append(ligne);
        sortie += "\r\n";
        position = debut = (fin == std::string_view::npos) ? texte.size() : fin + 1;
    }
    sortie.append(texte.substr(debut, position - debut));
    return nb;
}

}  // namespace orvaline
