#pragma once
// The report as text: one JSON object, or CSV with one row per point.

#include <string>

#include "Rapport.h"

namespace orvaline {

// UTF-8 JSON: fichier, nb_profil, profils (figures and points). Burden figures are null when the
// profile has no burden (distance 0), min and max null when no point lies above the hole bottom.
// Floats are written in the shortest form that reads back to the same single-precision value.
std::string rapport_json(const Rapport& r);

// UTF-8 CSV, comma separated, CR LF rows, RFC 4180 quoting: a header row, then one row per point.
std::string rapport_csv(const Rapport& r);

// Shortest decimal text that reads back to the same float ("null" when not finite).
std::string nombre_json(float v);

}  // namespace orvaline
