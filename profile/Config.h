// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Config.cfg": the default stemming height, the program's only persistent setting.

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>

#include "profile/Message.h"

namespace orvaline {

// The largest "Config.cfg" read: its one line takes some twenty bytes. Anything larger, and
// anything that is no regular file (a FIFO, a device), is refused unread and the default used.
inline constexpr std::uint64_t TAILLE_MAX_CONFIG = 4096;

class Config {
public:
    Config() = default;
    explicit Config(std::filesystem::path chemin) : chemin_(std::move(chemin)) {}
    // A setting that is only read: a missing file gives the fresh default and is not created.
    static Config lecture_seule(std::filesystem::path chemin) {
        Config c(std::move(chemin));
        c.creer_ = false;
        return c;
    }

    // "Config.cfg" beside the executable when that folder can be written (the file is replaced
    // through a temporary copy beside it), else in the per-user configuration folder.
    static std::filesystem::path choisir_chemin(const std::filesystem::path& dossier_executable,
                                                const std::filesystem::path& dossier_utilisateur);
    // The per-user folder: $XDG_CONFIG_HOME/orvaline, else $HOME/.config/orvaline.
    static std::filesystem::path dossier_utilisateur();

    // Creates the file with "BOURAGE_DEFAUT = 0.5" when missing (and its folder), then reads
    // bourrage_defaut from "BOURAGE_DEFAUT = %f" (blanks optional). A line that does not match,
    // or a value that is not finite, keeps the value. False when the file can neither be read nor
    // created, or is no regular file of at most TAILLE_MAX_CONFIG bytes.
    // Whenever no value has been had from the file, 0.5 is used rather than 0, so that a stemming
    // of 0.00 is never written into a profile for want of a setting.
    bool lire_config();
    // The message, once, after the file could neither be read nor created and 0.50 was used: the
    // first call after that failure returns it, every later call an empty one.
    Message prendre_avertissement();
    // Writes "BOURAGE_DEFAUT = %.2f" without a line end (creating the folder when missing).
    // Returns false when it cannot be written.
    bool ecrire_config();

    float bourrage_defaut = 0.0f;
    const std::filesystem::path& chemin() const { return chemin_; }

private:
    static constexpr float valeur_secours = 0.5f;  // the value a fresh file holds
    bool echec_lecture(const Message& refus);
    bool echec_creation(const Message& ecriture);
    bool echec(Message m);

    std::filesystem::path chemin_;
    bool valeur_lue_ = false;  // a value was taken from the file
    bool creer_ = true;        // a missing file is created
    bool averti_ = false;      // the failure message was handed out
    Message avertissement_;
};

}  // namespace orvaline
