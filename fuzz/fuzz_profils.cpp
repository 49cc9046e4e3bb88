// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary bytes opened as a profile file, every profile read, as the open command does.
// Properties checked on every input, besides the sanitizers' own:
//  - a refused file is never written and keeps its bytes;
//  - an accepted file survives read -> write -> read: every profile written back in one rewrite
//    reads again with the same counts, remarks and values, each value as the format writes it
//    (0.1 m for scan line 1, six decimals for lines 2 and 3, the drilling table's decimals).
#include <unistd.h>

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "profile/Bloc_profil.h"
#include "profile/Config.h"
#include "profile/Etat_collection.h"
#include "profile/Fichier_profils.h"

using namespace orvaline;

namespace {

[[noreturn]] void echec(const char* quoi, int k = 0) {
    std::fprintf(stderr, "propriété fausse : %s (profil %d)\n", quoi, k);
    std::abort();
}

const std::filesystem::path& dossier() {
    static const std::filesystem::path d = [] {
        auto p = std::filesystem::temp_directory_path() / ("orvaline-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(p);
        return p;
    }();
    return d;
}

std::string lire(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

void ecrire(const std::filesystem::path& p, const std::string& contenu) {
    std::ofstream(p, std::ios::binary | std::ios::trunc) << contenu;
}

// The value as written with printf("%.*f") and read back: the format's own rounding.
float arrondi(float v, int decimales) {
    char texte[512];
    const int n = std::snprintf(texte, sizeof texte, "%.*f", decimales, static_cast<double>(v));
    float x = 0.0f;
    std::from_chars(texte, texte + n, x);
    return x;
}

struct Lu {
    Profil profil;
    Entree_trou entree;
};

void comparer(const Lu& avant, const Etat_collection& apres, int k) {
    const Profil& a = avant.profil;
    const Profil& b = apres.profil;
    if (a.plusieurs_raies != b.plusieurs_raies) echec("plusieurs_raies", k);
    for (int r = 0; r < 3; ++r) {
        if (a.raies[r].nb_points != b.raies[r].nb_points) echec("nombre de points", k);
        const int decimales = r == 0 ? 1 : 6;
        for (int i = 0; i < a.raies[r].nb_points; ++i) {
            const Point_profil& pa = a.raies[r].points[i];
            const Point_profil& pb = b.raies[r].points[i];
            if (arrondi(pa.ht, decimales) != pb.ht || arrondi(pa.hd, decimales) != pb.hd) echec("point", k);
            if (r == 0 && remarque_ecrivable(pa.remarque) != pb.remarque) echec("remarque", k);
        }
    }
    if (a.avec_forage != b.avec_forage) echec("avec_forage", k);
    if (!a.avec_forage) return;
    const Valeurs_forage& fa = a.forage;
    const Valeurs_forage& fb = b.forage;
    const Entree_trou& e = avant.entree;
    if (fa.num_trou != fb.num_trou || fa.pourcentage != fb.pourcentage) echec("trou ou pourcentage", k);
    if (arrondi(e.distance, 1) != fb.distance || arrondi(e.angle, 1) != fb.angle ||
        arrondi(e.diametre, 1) != fb.diametre || arrondi(e.profondeur, 1) != fb.profondeur ||
        arrondi(fa.banquette, 1) != fb.banquette || arrondi(e.banquette_mesuree, 2) != fb.banquette_mesuree ||
        arrondi(e.bourrage, 2) != fb.bourrage)
        echec("valeurs de forage", k);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    const std::string original(reinterpret_cast<const char*>(donnees), taille);
    const auto chemin = dossier() / "profils.log";
    std::filesystem::remove(dossier() / "Config.cfg");
    ecrire(chemin, original);

    // Writes go straight to the file (no sync: the atomic writer has its own tests) and are counted.
    int ecritures = 0;
    auto ecrivain = [&ecritures](const std::filesystem::path& p, const std::string& contenu) {
        ++ecritures;
        ecrire(p, contenu);
        return Resultat{};
    };
    Config config(dossier() / "Config.cfg");
    auto etat = std::make_unique<Etat_collection>();
    Fichier_profils f;
    f.definir_ecrivain(ecrivain);

    if (!f.ouvrir(chemin)) {
        if (f.lire_tous(*etat, config).erreur != Erreur::aucun_fichier) echec("un fichier refusé se lit");
        if (ecritures != 0 || lire(chemin) != original) echec("un fichier refusé a été écrit");
        return 0;
    }
    const Resultat tous = f.lire_tous(*etat, config);
    if (!tous) echec("lire_tous refuse un fichier accepté");

    // Each profile read, kept, and its block written as apply-to-all writes it: right after its read.
    std::vector<Lu> lus;
    std::string textes;
    std::vector<std::size_t> bornes{0};
    for (int k = 1; k <= etat->nb_profil; ++k) {
        etat->profil_courant = k;
        if (!f.lire_profil(*etat, config).profil_lu) echec("profil illisible", k);
        if (!defaut_ecriture(*etat).vide()) echec("un profil lu ne peut pas s'écrire", k);
        lus.push_back({etat->profil, etat->valeurs_trou(etat->profil.forage.num_trou)});
        ajouter_texte_bloc(textes, *etat, k);
        bornes.push_back(textes.size());
    }
    std::vector<Remplacement> blocs;
    for (int k = 1; k <= etat->nb_profil; ++k)
        blocs.push_back({k, std::string_view(textes).substr(bornes[k - 1], bornes[k] - bornes[k - 1])});
    if (!f.ecrire_blocs(etat->nb_profil, blocs)) echec("réécriture refusée");

    Fichier_profils relu;
    relu.definir_ecrivain(ecrivain);
    const int avant = ecritures;
    if (!relu.ouvrir(chemin)) echec("le fichier réécrit est refusé");
    auto etat2 = std::make_unique<Etat_collection>();
    if (!relu.lire_tous(*etat2, config) || ecritures != avant) echec("le fichier réécrit se réécrit encore");
    if (etat2->nb_profil != etat->nb_profil) echec("nombre de profils");
    // Read back from a fresh opening, and through the places the rewrite kept for its new text.
    for (int k = 1; k <= etat2->nb_profil; ++k) {
        etat2->profil_courant = etat->profil_courant = k;
        if (!relu.lire_profil(*etat2, config).profil_lu) echec("profil réécrit illisible", k);
        comparer(lus[static_cast<std::size_t>(k - 1)], *etat2, k);
        if (!f.lire_profil(*etat, config).profil_lu) echec("profil réécrit illisible par l'index gardé", k);
        comparer(lus[static_cast<std::size_t>(k - 1)], *etat, k);
    }
    return 0;
}
