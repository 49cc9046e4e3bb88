/*
 * Gives each test its own folder, whose path SetUp stores in dossier_ for chemin and ecrire to
 * build on, so an overriding SetUp must call this one first.
 */
#pragma once
// A temporary folder per test, removed afterwards, with helpers to write and read whole files.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

namespace orvaline::test {

class Dossier_temporaire : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device alea;
        // The random number keeps test processes running at once out of each other's folders.
        dossier_ = std::filesystem::temp_directory_path() / ("orvaline_test_" + std::to_string(alea()));
        std::filesystem::create_directories(dossier_);
    }
    void TearDown() override {
        std::error_code ec;
        // With ec, a failed removal doesn't throw out of the teardown.
        std::filesystem::remove_all(dossier_, ec);
    }

    std::filesystem::path chemin(const std::string& nom) const { return dossier_ / nom; }

    std::filesystem::path ecrire(const std::string& nom, const std::string& contenu) const {
        const auto p = chemin(nom);
        // Binary mode keeps "\r\n" byte for byte; an existing file is replaced.
        std::ofstream f(p, std::ios::binary);
        f << contenu;
        return p;
    }

    // A file that can't be opened reads as an empty string.
    static std::string contenu_de(const std::filesystem::path& p) {
        std::ifstream f(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    }

    std::filesystem::path dossier_;
};

}  // namespace orvaline::test
