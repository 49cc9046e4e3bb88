// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The blast's settings of --report and --print-pdf: the settings file beside "Config.cfg", only
// read, with the command line's options over it.

#include <filesystem>
#include <string>

#include "profile/Reglages_tir.h"
#include "profile/Texte_message.h"
#include "report/Arguments.h"

namespace orvaline {

struct Reglages_commande {
    Reglages_tir reglages;  // meaningful when erreur is empty
    std::string erreur;     // why the settings are refused, naming the setting: nothing is to be written
    bool refuse() const { return !erreur.empty(); }
};

// The settings of "Reglages_tir.cfg" beside config (the defaults when it is missing; never
// created), then each of a.reglages over them. A setting of the file that an option gives is not
// read from the file, so a value refused there is no refusal when the option replaces it; any
// other refusal of the file, or a file that cannot be read, refuses the settings. The refusal is
// worded by traduire and names the file.
Reglages_commande reglages_commande(const Commande& a, const std::filesystem::path& config,
                                    const Traduction& traduire = source_francaise);

}  // namespace orvaline
