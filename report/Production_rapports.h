// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The reports of several files made on every core and handed over one at a time, in the order given.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "report/Ecriture_rapport.h"
#include "profile/Reglages_tir.h"
#include "profile/Resultat.h"

namespace orvaline {

// What one file gives: its refusal, or the warnings of its reading and its text.
struct Rapport_fait {
    Resultat resultat;
    std::vector<std::string> avertissements;
    std::string texte;  // Texte_rapports::texte; its buffer is used again once recevoir returns
};

// Makes the report of each of fichiers (construire_rapport with config and reglages, then textes.texte) on
// nb_ouvriers threads, one per core when 0, and calls recevoir with each on the calling thread, in
// the order of fichiers. At most two files per thread are made ahead of the one recevoir waits
// for, so the memory held does not grow with the number of files.
void produire_rapports(const std::vector<std::string>& fichiers, const std::filesystem::path& config,
                       const Texte_rapports& textes, unsigned nb_ouvriers,
                       const std::function<void(const std::string& fichier, const Rapport_fait&)>& recevoir,
                       const Reglages_tir& reglages = Reglages_tir{});

}  // namespace orvaline
