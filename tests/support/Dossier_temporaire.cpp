// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/Dossier_temporaire.h"

#include <stdlib.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace orvaline::essai {

// Keeps a folder on disk for as long as its object lives. mkdtemp writes the unique name over the
// X's of the template, so the template must be a mutable string, and a failure throws before any
// path is kept.
Dossier_temporaire::Dossier_temporaire() {
    std::string modele = (std::filesystem::temp_directory_path() / "orvaline_essai_XXXXXX").string();
    if (!mkdtemp(modele.data())) throw std::runtime_error("mkdtemp: " + modele);
    chemin_ = modele;
}

Dossier_temporaire::~Dossier_temporaire() {
    // With an error code, a failed removal is ignored instead of throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(chemin_, ec);
}

std::filesystem::path Dossier_temporaire::ecrire(const std::string& nom, const std::string& contenu) const {
    const auto p = chemin_ / nom;
    std::ofstream(p, std::ios::binary | std::ios::trunc) << contenu;
    return p;
}

std::string Dossier_temporaire::lire(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    // A file that failed to open gives an immediate end of stream, hence an empty string.
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

}  // namespace orvaline::essai
