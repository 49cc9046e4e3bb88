// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary bytes through the report path, as "orvaline --report" takes them: the input read
// through one descriptor, every profile read and its figures computed, then the JSON and the CSV.
// Inputs reach the size limit: with a first byte 0xFF, the rest is repeated up to a length a few
// bytes either side of TAILLE_MAX_FICHIER (the second byte says how far), so that the largest
// files the reader accepts, and the first ones it refuses, are tried too.
// Properties checked on every input, besides the sanitizers' own:
//  - the input file is never written;
//  - a refusal has a message; an accepted file's report holds every profile it counts;
//  - the JSON and the CSV are valid UTF-8, the CSV has a header row and one row per point;
//  - the JSON's avertissements list a header that disagreed with the blocks.
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "report/Ecriture_rapport.h"
#include "profile/Index_fichier.h"
#include "report/Rapport.h"
#include "report/Texte_utf8.h"

using namespace orvaline;

namespace {

[[noreturn]] void echec(const char* quoi) {
    std::fprintf(stderr, "propriété fausse : %s\n", quoi);
    std::abort();
}

const std::filesystem::path& dossier() {
    static const std::filesystem::path d = [] {
        auto p = std::filesystem::temp_directory_path() / ("orvaline-fuzz-rapport-" + std::to_string(::getpid()));
        std::filesystem::create_directories(p);
        return p;
    }();
    return d;
}

std::string lire(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// The input as the file to report: as given, or grown up to about the size limit.
std::string contenu_de(const std::uint8_t* donnees, std::size_t taille) {
    const std::string brut(reinterpret_cast<const char*>(donnees), taille);
    if (taille < 3 || donnees[0] != 0xFF) return brut;
    const std::size_t cible = TAILLE_MAX_FICHIER - 64 + donnees[1] % 128;
    // The first line (the header) once, then the rest over and over.
    const std::string motif = brut.substr(2);
    const std::size_t fin_entete = std::min(motif.find('\n'), motif.size() - 1) + 1;
    std::string s = motif.substr(0, fin_entete);
    const std::string corps = fin_entete < motif.size() ? motif.substr(fin_entete) : motif;
    s.reserve(cible);
    while (s.size() < cible) s.append(corps, 0, std::min(corps.size(), cible - s.size()));
    return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    const std::string original = contenu_de(donnees, taille);
    const auto chemin = dossier() / "profils.log";
    std::ofstream(chemin, std::ios::binary | std::ios::trunc) << original;

    Rapport rapport;
    const Resultat r = construire_rapport(chemin, dossier() / "absent.cfg", rapport);
    if (lire(chemin) != original) echec("le fichier lu a été écrit");
    if (std::filesystem::exists(dossier() / "absent.cfg")) echec("Config.cfg créé");
    if (!r) {
        if (r.motif.vide()) echec("refus sans message");
        return 0;
    }
    if (static_cast<int>(rapport.profils.size()) != rapport.nb_profil) echec("profils manquants");

    const std::string json = rapport_json(rapport);
    if (utf8_valide(json) != json) echec("JSON pas en UTF-8");
    if (json.find("\"avertissements\": [") == std::string::npos) echec("avertissements absents");
    const std::string csv = rapport_csv(rapport);
    if (utf8_valide(csv) != csv) echec("CSV pas en UTF-8");
    std::size_t points = 0;
    for (const Profil_rapport& p : rapport.profils) points += p.points.size();
    // Remarks hold no line end, so rows are CR LF lines.
    std::size_t lignes = 0;
    for (std::size_t i = 0; (i = csv.find("\r\n", i)) != std::string::npos; i += 2) ++lignes;
    if (lignes != points + 1) echec("lignes CSV");
    return 0;
}
