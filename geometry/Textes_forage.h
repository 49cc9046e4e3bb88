// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts of the operator's dialogs, locale-free (a dot as decimal separator): the fifteen lines
// of the profile information window and the formats of the drilling-values fields. UTF-8.

#include <array>
#include <string>

#include "profile/Etat_collection.h"
#include "geometry/Mesures_profil.h"

namespace orvaline {

inline constexpr int NB_LIGNES_INFO = 15;
// What a window shows in place of a figure the profile does not have (no hole, no drilling values).
inline constexpr const char* SANS_VALEUR = "-";

// The lines in the window's order (profile number first, stemming height last); tabs separate a
// label from its value. Reads m as the last refresh left it (surprofondeur_courante first).
std::array<std::string, NB_LIGNES_INFO> lignes_info(const Etat_collection& etat, const Mesures_profil& m);

// printf formats of the fields: "%.2fm" (or "%.1fm"), "%.2f°" or "%.1f°", "%i%%-%.2fm".
std::string texte_metres(double v, int decimales = 2);
std::string texte_angle(float degres, int decimales);
std::string texte_tolerance(int pourcentage, float banquette);

}  // namespace orvaline
