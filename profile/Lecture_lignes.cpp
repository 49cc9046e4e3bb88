#include "Lecture_lignes.h"

namespace orvaline {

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
