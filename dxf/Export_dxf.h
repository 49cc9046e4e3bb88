// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The DXF drawing of a whole survey file: "orvaline --dxf OUT.dxf FILE.log" and the window's
// "Exporter en DXF…". The survey is read once, through one descriptor, and never written; the
// drawing replaces only a regular file that is no survey (or a free name), at once.

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "dxf/Dessin_dxf.h"
#include "profile/Reglages_tir.h"
#include "profile/Resultat.h"
#include "profile/Texte_message.h"
#include "report/Arguments.h"

namespace orvaline {

// The drawing of every profile of fichier, read as the report reads it. config: "Config.cfg" for
// the default stemming height (only read). Each hole's inert decks come from its loading under
// reglages; without settings (refused ones) the column below the stemming is drawn whole. What
// was repaired while reading goes to avertissements.
Resultat construire_dessin(const std::filesystem::path& fichier, const std::filesystem::path& config,
                           Dessin_plan& dessin, const std::optional<Reglages_tir>& reglages = Reglages_tir{},
                           std::vector<std::string>* avertissements = nullptr);

// Writes the drawing of fichier to sortie. "" on success, otherwise the reason on one line,
// naming the file concerned (a refused survey's reason worded by traduire).
struct Bilan_dxf {
    std::string erreur;
    std::vector<std::string> avertissements;
    bool ok() const { return erreur.empty(); }
};
Bilan_dxf exporter_dxf(const std::filesystem::path& fichier, const std::filesystem::path& sortie,
                       const std::filesystem::path& config, const std::optional<Reglages_tir>& reglages,
                       const Traduction& traduire = source_francaise);

// Runs "--dxf" with the default blast settings: errors and warnings to err, one line each; 0 on
// success, 2 on any error.
int executer_dxf(const Commande& a, std::ostream& err, const std::filesystem::path& config,
                 const Traduction& traduire = source_francaise);

}  // namespace orvaline
