// SPDX-License-Identifier: GPL-3.0-or-later
#include "profile/Config.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

#include "profile/Ecriture_atomique.h"
#include "profile/Format_nombres.h"
#include "profile/Lecture_disque.h"

namespace orvaline {

namespace {

constexpr const char* nom_fichier = "Config.cfg";
constexpr const char* nom_temporaire = "Config.cfg.tmp";
constexpr std::size_t ligne_utile = 99;  // the first 99 characters of the first line hold the setting

bool dossier_inscriptible(const std::filesystem::path& dossier) {
    return !dossier.empty() && ::access(dossier.c_str(), W_OK | X_OK) == 0;
}

Resultat ecrire(const std::filesystem::path& chemin, const std::string& contenu) {
    std::error_code ec;
    if (!chemin.parent_path().empty()) std::filesystem::create_directories(chemin.parent_path(), ec);
    return ecrire_atomique(chemin, contenu, nom_temporaire);
}

}  // namespace

std::filesystem::path Config::choisir_chemin(const std::filesystem::path& dossier_executable,
                                             const std::filesystem::path& dossier_utilisateur) {
    if (dossier_inscriptible(dossier_executable)) return dossier_executable / nom_fichier;
    return dossier_utilisateur / nom_fichier;
}

std::filesystem::path Config::dossier_utilisateur() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg && *xdg == '/') return std::filesystem::path(xdg) / "orvaline";
    const char* home = std::getenv("HOME");
    if (home && *home) return std::filesystem::path(home) / ".config" / "orvaline";
    return {};
}

bool Config::lire_config() {
    // Read like a survey: one descriptor, never blocked by a FIFO, a regular file of a few bytes.
    std::string contenu;
    Resultat lu = lire_entree(chemin_, TAILLE_MAX_CONFIG, contenu);
    if (!lu && lu.motif.cause == Cause::introuvable) {
        // Only a missing file is created: one that exists but cannot be read keeps its setting.
        if (!creer_) {
            if (!valeur_lue_ && bourrage_defaut == 0.0f) bourrage_defaut = valeur_secours;
            return true;
        }
        if (const Resultat r = ecrire(chemin_, "BOURAGE_DEFAUT = 0.5"); !r) return echec_creation(r.motif);
        lu = lire_entree(chemin_, TAILLE_MAX_CONFIG, contenu);
    }
    if (!lu) return echec_lecture(lu.motif);
    const std::string ligne = contenu.substr(0, std::min(contenu.find('\n'), ligne_utile));

    // "BOURAGE_DEFAUT = %f": the name exactly, blanks around "=" optional, a finite number.
    std::string_view s = ligne;
    float valeur = 0.0f;
    if (consommer(s, "BOURAGE_DEFAUT")) {
        sauter_blancs(s);
        if (consommer(s, "=") && lire_float(s, valeur)) {
            bourrage_defaut = valeur;
            valeur_lue_ = true;
        }
    }
    if (!valeur_lue_ && bourrage_defaut == 0.0f) bourrage_defaut = valeur_secours;
    return true;
}

bool Config::echec_lecture(const Message& refus) {
    // A file too large is refused without a cause of its own: it is told as the system's EFBIG.
    const bool trop_grand = refus.code == Message::Code::fichier_trop_grand;
    return echec({.code = Message::Code::reglages_secours,
                  .cause = trop_grand ? Cause::systeme : refus.cause,
                  .code_systeme = trop_grand ? EFBIG : refus.code_systeme});
}

bool Config::echec_creation(const Message& ecriture) {
    Message m = ecriture;
    m.code = Message::Code::reglages_secours_creation;
    return echec(std::move(m));
}

bool Config::echec(Message m) {
    if (!valeur_lue_ && bourrage_defaut == 0.0f) {
        bourrage_defaut = valeur_secours;
        if (!averti_) {
            m.detail = chemin_.string();
            avertissement_ = std::move(m);
        }
    }
    return false;
}

Message Config::prendre_avertissement() {
    if (!avertissement_.vide()) averti_ = true;
    return std::exchange(avertissement_, {});
}

bool Config::ecrire_config() {
    return ecrire(chemin_, "BOURAGE_DEFAUT = " + fixe(bourrage_defaut, 2)).ok();
}

}  // namespace orvaline
