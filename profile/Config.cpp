#include "Config.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <string>
#include <system_error>

#include "Ecriture_atomique.h"
#include "Format_nombres.h"
#include "Message_systeme.h"

namespace orvaline {

namespace {

constexpr const char* nom_fichier = "Config.cfg";
constexpr const char* nom_temporaire = "Config.cfg.tmp";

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
    std::ifstream f(chemin_, std::ios::binary);
    if (!f) {
        // Only a missing file is created: one that exists but cannot be read keeps its setting.
        const int code = errno;
        std::error_code ec;
        if (std::filesystem::exists(chemin_, ec) || ec) return echec_lecture(code);
        if (!creer_) {
            if (!valeur_lue_ && bourrage_defaut == 0.0f) bourrage_defaut = valeur_secours;
            return true;
        }
        if (const Resultat r = ecrire(chemin_, "BOURAGE_DEFAUT = 0.5"); !r) return echec_creation(r.motif);
        f.open(chemin_, std::ios::binary);
        if (!f) return echec_lecture(errno);
    }
    std::string ligne;
    std::getline(f, ligne);
    if (ligne.size() > 99) ligne.resize(99);  // the first 99 characters hold the setting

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

bool Config::echec_lecture(int code) {
    return echec({.code = Message::Code::reglages_secours, .cause = cause_systeme(code), .code_systeme = code});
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
