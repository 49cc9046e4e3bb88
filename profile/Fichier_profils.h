#pragma once
// The open profile file: reads one profile at a time, rewrites it atomically, removes and copies profiles.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Config.h"
#include "Etat_collection.h"
#include "Lecture_disque.h"
#include "Resultat.h"

namespace orvaline {

class Fichier_profils {
public:
    Fichier_profils() = default;

    // Opens and checks the whole file (header, capacities, every point and drilling line) and
    // indexes its blocks. A refused file is left untouched and no file is open afterwards; the
    // message names the limit or the line.
    Resultat ouvrir(const std::filesystem::path& chemin);
    void fermer();
    bool fichier_ouvert() const { return ouvert_; }
    const std::filesystem::path& chemin() const { return chemin_; }

    // Header value as it stands in the file.
    int nb_profil_fichier() const;

    // Reads profile etat.profil_courant into etat.profil (repairing the header first when it
    // disagrees with the number of blocks, in which case profile 1 is read). Completes an older
    // drilling block from the default stemming height and rewrites the file at once. Only the
    // block is read from the disk; the index is rebuilt first when the file changed on disk.
    // Without an open file: Erreur::aucun_fichier, nothing read (no message is due).
    // A failed rewrite is reported in the result while the profile is still read (profil_lu).
    Resultat lire_profil(Etat_collection& etat, Config& config);

    // The open command's sequence: reset trou_du_profil, read every profile once, then profile 1.
    Resultat lire_tous(Etat_collection& etat, Config& config);

    // Rewrites the file with the block of etat.profil_courant replaced by the current profile
    // (k = 0 or beyond the blocks: copy-only, header nb_profil). Atomic: on failure the file is
    // unchanged. A profile holding a value that could not be read back (not finite, hole outside
    // 0..49) is not written.
    Resultat ecrire_profil(Etat_collection& etat);
    Resultat ecrire_profil(Etat_collection& etat, int k);

    // Rewrites the file once with each listed block k replaced by its text and the header
    // nb_profil: the same bytes as one ecrire_profil per block, in a single atomic rewrite.
    // The texts are texte_bloc of profiles that defaut_ecriture accepts. Only the blocks kept
    // are read from the disk. Defined in Reecriture_groupee.cpp.
    Resultat ecrire_blocs(int nb_profil, const std::vector<std::pair<int, std::string_view>>& blocs);

    // Rewrites the file without block k; header decreased by one into etat.nb_profil. A k that
    // is not a block of the file changes nothing.
    Resultat retirer_profil(Etat_collection& etat, int k);

    // Copies the open file to destination (atomically), then opens the copy as the profile file.
    Resultat copier(const std::filesystem::path& destination);

    // When set, writes go through this hook instead of the real atomic writer (tests inject failures).
    // Hooks see the final path and the complete new content.
    using Ecrivain = std::function<Resultat(const std::filesystem::path&, const std::string&)>;
    void definir_ecrivain(Ecrivain e) { ecrivain_ = std::move(e); }

private:
    struct Bloc {
        std::uint64_t debut = 0;  // offset of the line after the previous FIN_PROFIL (or the header)
        std::uint64_t fin = 0;    // offset just past the FIN_PROFIL line
        int ligne = 0;            // number of the block's first line in the file
    };

    Resultat indexer();                 // read + check the whole file, rebuild blocs_
    Resultat indexer_si_change();       // rebuild when the file on disk changed since the index
    Resultat indexer_contenu(const std::string& contenu);  // check contenu, rebuild blocs_ from it
    // The pieces of the file a grouped rewrite keeps, read through the index (Reecriture_groupee.cpp).
    bool lire_pieces_gardees(const std::vector<bool>& remplace, std::string& lu, std::vector<std::string_view>& pieces);
    void noter_date();                  // state of the file as indexed
    Resultat charger(std::string& contenu) const;           // the whole file
    Resultat ecrire(const std::filesystem::path& cible, const std::string& contenu);
    Resultat remplacer_contenu(const std::string& contenu);  // atomic rewrite + reindex
    // Rewrites the header with the number of blocks when they disagree (profile 1 is then current).
    void reparer_entete(Etat_collection& etat, Resultat& res);

    std::filesystem::path chemin_;
    bool ouvert_ = false;
    int entete_ = 0;
    std::vector<Bloc> blocs_;
    Etat_disque indexe_;     // the file as indexed (size and time tell a change)
    Etat_disque sur_disque_;  // the file as last seen at its path
    Lecture_disque lecture_;  // blocks are read through it
    Ecrivain ecrivain_;
};

}  // namespace orvaline
