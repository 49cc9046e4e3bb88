// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the profile layer has to tell the operator, as a code and its arguments. One table words
// them (Texte_message.h), in French or in the language a translating function gives.

#include <string>

namespace orvaline {

// Why a file could not be read or written, or why a profile cannot be written.
enum class Cause {
    aucune,
    systeme,            // an uncommon errno, held in code_systeme
    introuvable_chemin, // ENOENT on a write: the file or a folder of its path is missing
    permission,         // EACCES, EPERM
    disque_plein,       // ENOSPC, EDQUOT
    lecture_seule,      // EROFS
    pas_un_dossier,     // ENOTDIR: a part of the path is no folder
    nom_trop_long,      // ENAMETOOLONG
    erreur_support,     // EIO
    introuvable,        // no file at the path of an input
    boucle_liens,       // symbolic links that loop
    lien_protege,       // another user's link in a sticky folder writable by all: not followed
    dossier,            // a folder (EISDIR)
    tube,               // a FIFO
    peripherique,       // a character or block device
    socket,
    pas_ordinaire,      // any other file that is not a regular one
    protege,            // a regular file without write permission
    point_invalide,     // point `valeur` of scan line `raie` is not finite
    trou_hors_limites,  // hole number `valeur` outside 0..`limite`
    pourcentage_hors_limites,  // percentage `valeur` outside 0..`limite`
    valeur_non_nombre,  // a drilling value is not finite
};

// What follows the sentence about the file on the disk.
enum class Suite { aucune, non_modifie, non_cree };

struct Message {
    enum class Code {
        aucun,                   // nothing to say
        ouverture_impossible,    // the file cannot be opened, no cause known
        ouverture_refusee,       // the file cannot be opened: cause
        memoire_insuffisante,    // the file cannot be read for want of memory
        fichier_vide,
        caracteres_controle,     // line `ligne` holds control characters
        retour_chariot_isole,    // line `ligne` holds a CR in the middle
        sans_nb_profil,          // the first line is not NB_PROFIL= and a number
        entete_hors_entier,      // the header's number does not fit an int; `limite` profiles
        trop_de_profils,         // line `ligne` ends profile `limite` + 1
        num_profil_dans_bloc,    // NUM_PROFIL at line `ligne` inside the block begun at `autre_ligne`
        fin_profil_manquante,    // the block begun at `autre_ligne` is cut at line `ligne`
        fichier_trop_grand,      // more than `valeur` MiB, more than `limite` profiles can hold
        forage_coupe,            // the drilling block ends before key `detail`, at line `ligne`
        ligne_forage_illisible,  // line `ligne` is not key `detail` and a number
        ligne_point_illisible,   // line `ligne` is not a point
        trou_hors_limites,       // hole `valeur` at line `ligne` is outside 0..`limite`
        valeur_hors_limites,     // value `valeur` of key `detail` at line `ligne` is outside 0..`limite`
        trop_de_points,          // scan line `raie` has more than `limite` points, at line `ligne`
        ecriture_impossible,     // file `detail` could not be written: cause
        profil_non_enregistrable,  // profile `profil` (0: the current one) cannot be written: cause
        profil_inexistant,       // profile `profil` is no block of the file
        aucun_fichier,           // no profile file is open
        reglages_secours,        // "Config.cfg" at `detail` neither read nor created (cause); 0.50 used
        reglages_secours_creation,  // the same, the cause being the creation's own failure
        reglage_tir_refuse,      // the blast's setting `detail` is refused (line `ligne` of its file, 0: typed)
        ligne_reglages_tir,      // line `ligne` of the blast's settings file is no setting
    };

    Code code = Code::aucun;
    Cause cause = Cause::aucune;
    int code_systeme = 0;   // the errno, with Cause::systeme
    int ligne = 0;          // a line of the file (from 1)
    int autre_ligne = 0;    // the line where the block concerned begins
    int raie = 0;           // a scan line (from 1)
    int profil = 0;         // a profile number, 0 when none is named
    long valeur = 0;        // the value read, or the point, as the code says
    long limite = 0;        // the limit it went beyond
    std::string detail{};   // data of the file: a key ("DISTANCE="), a file name or a path
    Suite suite = Suite::aucune;

    bool vide() const { return code == Code::aucun; }
};

// The French sentence (the table's source text); "" for Code::aucun.
std::string texte_francais(const Message& m);
// The French wording of a cause alone ("permission refusée", "c'est un dossier"...).
std::string cause_francaise(const Message& m);

}  // namespace orvaline
