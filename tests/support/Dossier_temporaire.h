// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A private temporary folder, made with mkdtemp and removed with everything in it at the end, with
// whole-file writes and reads; and the test fixture that keeps one for the length of a test.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace orvaline::essai {

class Dossier_temporaire {
public:
    Dossier_temporaire();
    ~Dossier_temporaire();
    Dossier_temporaire(const Dossier_temporaire&) = delete;
    Dossier_temporaire& operator=(const Dossier_temporaire&) = delete;

    const std::filesystem::path& chemin() const { return chemin_; }
    std::filesystem::path chemin(const std::string& nom) const { return chemin_ / nom; }
    // Writes the bytes given to the file nom of the folder (replaced when it exists).
    std::filesystem::path ecrire(const std::string& nom, const std::string& contenu) const;
    // The whole content of a file, empty when it cannot be read.
    static std::string lire(const std::filesystem::path& p);

private:
    std::filesystem::path chemin_;
};

// A test with its own folder.
class Essai_dossier : public ::testing::Test {
protected:
    std::filesystem::path chemin(const std::string& nom) const { return dossier.chemin(nom); }
    std::filesystem::path ecrire(const std::string& nom, const std::string& contenu) const {
        return dossier.ecrire(nom, contenu);
    }
    static std::string contenu_de(const std::filesystem::path& p) { return Dossier_temporaire::lire(p); }

    Dossier_temporaire dossier;
};

}  // namespace orvaline::essai
