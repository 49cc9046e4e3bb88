/*
 * Creates a randomly named folder under the system's temporary directory, writes and reads whole
 * files in it byte for byte, and deletes it on destruction.
 */
#pragma once
// A private temporary folder for a test, removed with everything in it at the end.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

namespace orvaline::essai {

class Dossier_essai {
public:
    Dossier_essai() {
        std::random_device rd;
        chemin_ = std::filesystem::temp_directory_path() / ("orvaline_geo_" + std::to_string(rd()));
        std::filesystem::create_directories(chemin_);
    }
    ~Dossier_essai() {
        // Taking ec makes remove_all report a failure there instead of throwing out of a
        // destructor.
        std::error_code ec;
        std::filesystem::remove_all(chemin_, ec);
    }
    // Two objects owning one path would let the first destroyed delete the folder under the other.
    Dossier_essai(const Dossier_essai&) = delete;
    Dossier_essai& operator=(const Dossier_essai&) = delete;

    std::filesystem::path ecrire(const std::string& nom, const std::string& contenu) const {
        const auto p = chemin_ / nom;
        std::ofstream(p, std::ios::binary) << contenu;
        return p;
    }
    static std::string lire(const std::filesystem::path& p) {
        std::ifstream f(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    }
    const std::filesystem::path& chemin() const { return chemin_; }

private:
    std::filesystem::path chemin_;
};

}  // namespace orvaline::essai
