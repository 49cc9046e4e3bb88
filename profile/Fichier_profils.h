// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The open profile file: reads one profile at a time, rewrites it atomically, removes and copies profiles.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "profile/Config.h"
#include "profile/Ecriture_atomique.h"
#include "profile/Etat_collection.h"
#include "profile/Index_fichier.h"
#include "profile/Lecture_disque.h"
#include "profile/Reecriture.h"
#include "profile/Resultat.h"

namespace orvaline {

class Fichier_profils {
public:
    Fichier_profils() = default;

    // Opens and checks the whole file (its size before it is read, header, capacities, structure,
    // every point and drilling line) and indexes its blocks. A refused file is left untouched and
    // no file is open afterwards; the message names the limit or the line.
    Resultat ouvrir(const std::filesystem::path& chemin);
    // The same checks on a file's text already read (the command line reads its input through
    // one descriptor): the file is held in memory, never looked at on the disk again, and its
    // rewrites (header repair, completed stemming) change only that text. nom is for messages.
    Resultat ouvrir_texte(std::string contenu, const std::filesystem::path& nom);
    void fermer();
    bool fichier_ouvert() const { return ouvert_; }
    const std::filesystem::path& chemin() const { return chemin_; }

    // Header value as it stands in the file.
    int nb_profil_fichier() const;

    // Reads profile etat.profil_courant into etat.profil (repairing the header first when it
    // disagrees with the number of blocks, in which case profile 1 is read). Completes an older
    // drilling block from the default stemming height and rewrites the file at once. The block is
    // taken from the file's text as last read, which is read and checked again first when the
    // file on disk changed (size, time or identity).
    // Without an open file: Erreur::aucun_fichier, nothing read (no message is due).
    // A failed rewrite is reported in the result while the profile is still read (profil_lu).
    Resultat lire_profil(Etat_collection& etat, Config& config);

    // lire_profil without looking at the disk first: the block is taken from the text as it was
    // last brought up to the disk (actualiser). For a batch that reads every profile in a row and
    // checks the disk once at its start; a change made on disk meanwhile is found by the
    // rewrite, which then refuses to write.
    Resultat lire_profil_du_texte(Etat_collection& etat, Config& config) { return lire_texte(etat, config, {}); }
    // Brings the text up to the file on disk when its state changed since it was read.
    Resultat actualiser();

    // The open command's sequence: reset trou_du_profil, read every profile once, then profile 1.
    Resultat lire_tous(Etat_collection& etat, Config& config);

    // Rewrites the file with the block of etat.profil_courant replaced by the current profile
    // (k = 0 or beyond the blocks: copy-only, header nb_profil). Atomic: on failure the file is
    // unchanged. Every rewrite (this one, the removal, the batches, the header repair) is refused
    // with Erreur::fichier_change, nothing written, when the file on disk is no longer the one
    // last read or written (device, inode, size, modification time, and its bytes just before
    // the rename). A profile holding a value that could not be read back (not finite, hole
    // outside 0..49) is not written.
    Resultat ecrire_profil(Etat_collection& etat);
    Resultat ecrire_profil(Etat_collection& etat, int k);

    // Rewrites the file once with each listed block k replaced by its text and the header
    // nb_profil: the same bytes as one ecrire_profil per block, in a single atomic rewrite.
    // The texts are texte_bloc of profiles that defaut_ecriture accepts.
    Resultat ecrire_blocs(int nb_profil, const std::vector<Remplacement>& blocs);

    // Rewrites the file without block k; the header, the number of blocks left, goes into
    // etat.nb_profil. A k that is not a block of the file changes nothing.
    Resultat retirer_profil(Etat_collection& etat, int k);

    // Copies the open file to destination (atomically), then opens the copy as the profile file.
    Resultat copier(const std::filesystem::path& destination);
    // The same with the block of etat.profil_courant replaced by the current profile, for a change
    // the open file could not take: the copy is made from the text last read or written, never
    // from the file on disk, which another program may have changed since (the copy never holds
    // one version of the survey with a profile of another).
    Resultat copier_avec_profil(const std::filesystem::path& destination, const Etat_collection& etat);
    // Whether the file on disk is no longer the one last read or written: a rewrite would be refused.
    bool change_sur_disque() const;
    // Removes the working copies that rewrites killed before their rename left beside the open
    // file (only ours, and none a live writer holds: Copies_travail.h). Returns how many.
    int nettoyer_copies_abandonnees() const;

    // When set, writes go through this hook instead of the real atomic writer (tests inject failures).
    // Hooks see the final path and the complete new content.
    using Ecrivain = std::function<Resultat(const std::filesystem::path&, const std::string&)>;
    void definir_ecrivain(Ecrivain e) { ecrivain_ = std::move(e); }
    const Ecrivain& ecrivain() const { return ecrivain_; }

private:
    // The whole file read now, with its index: checked again unless it is contenu_ itself.
    Resultat relire(std::string& lu, Index_fichier& index, Etat_disque& etat) const;
    // Every rewrite of the profile file: a whole-file read, the header (by default the number of
    // blocks left) and the listed blocks replaced, one atomic write; then the new text is the
    // file's text. nb_remplaces, when given, gets how many blocks were replaced or removed.
    Resultat reecrire(std::optional<int> entete, const std::vector<Remplacement>& remplacements,
                      int* nb_remplaces = nullptr);
    // attendu: the state and bytes the target must still have; ecrit gets the new file's state.
    Resultat ecrire(const std::filesystem::path& cible, const std::string& contenu,
                    const Fichier_attendu* attendu = nullptr, Etat_disque* ecrit = nullptr);
    // lire_profil once the text is up to date; res carries what came before.
    Resultat lire_texte(Etat_collection& etat, Config& config, Resultat res);
    // Rewrites the header with the number of blocks when they disagree (profile 1 is then current).
    void reparer_entete(Etat_collection& etat, Resultat& res);

    std::filesystem::path chemin_;
    bool ouvert_ = false;
    bool en_memoire_ = false;  // opened from a text: the disk is neither read again nor written
    std::string contenu_;     // the file's text as last read or written
    Index_fichier index_;     // its blocks
    Etat_disque disque_;      // the file's state on the disk then
    Ecrivain ecrivain_;
};

}  // namespace orvaline
