// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/Fichier_essai.h"

#include <memory>

namespace orvaline::essai {

// Builds a one-profile survey text from number strings, and turns such a text into a Profil by
// writing it to a temporary file and reading it back through Fichier_profils.
std::string fichier_un_profil(const std::vector<std::pair<const char*, const char*>>& points, const Valeurs_figures& f) {
    std::string texte;
    // Pairs {"12.0","3.0"} and {"0.0","3.5"} become "12.0 3.0;0.0 3.5", the form bloc splits
    // again.
    for (const auto& [ht, hd] : points) texte += std::string(texte.empty() ? "" : ";") + ht + " " + hd;
    const Forage_texte forage{.distance = f.distance, .angle = f.angle, .diametre = "102.0", .profondeur = f.profondeur,
                              .banquette = f.banquette, .pourcentage = f.pourcentage, .banquette_mesuree = "0.00"};
    return fichier({bloc(1, texte, forage.texte())});
}

Profil lire_profil_texte(const std::string& texte) {
    // Declared first, so destroyed last: the folder outlives the objects using its files.
    Dossier_temporaire d;
    Fichier_profils f;
    Config cfg(d.chemin("Config.cfg"));
    auto etat = std::make_unique<Etat_collection>();
    const Resultat o = f.ouvrir(d.ecrire("essai.log", texte));
    EXPECT_TRUE(o.ok()) << o.message();
    const Resultat r = f.lire_tous(*etat, cfg);
    EXPECT_TRUE(r.ok()) << r.message();
    return etat->profil;
}

}  // namespace orvaline::essai
