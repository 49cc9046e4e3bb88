// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The report as text: one JSON object, or CSV with one row per point.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "report/Rapport.h"

namespace orvaline {

// Numbers with decimals are rounded to this many places: 0.1 mm for lengths, positions and
// burdens (m), 0.0001 m2 for areas, 0.0001 degree or mm for the angle and the diameter.
inline constexpr int DECIMALES_RAPPORT = 4;

// UTF-8 JSON: fichier (its bytes that are not UTF-8 as U+FFFD), nb_profil, avertissements, profils (figures and points), resume (Ecriture_resume.h). Burden figures are null when the
// profile has no burden (distance 0), min and max null when no point lies above the hole bottom.
// Numbers as nombre_json writes them; hors_tolerance by the rule of Tolerance.h.
std::string rapport_json(const Rapport& r);

// UTF-8 CSV, comma separated, CR LF rows, RFC 4180 quoting: a header row, then one row per point.
// With avec_fichier, the file's name as given comes first in every row (reports of several files).
std::string rapport_csv(const Rapport& r, bool avec_fichier = false);

// The report of one or several files, written one file at a time so that no more than one file's
// figures are held: one file gives rapport_json or rapport_csv; several give a JSON array of their
// objects in the order given, or one CSV header and every file's rows led by the file's name;
// "csv-resume" gives one header and a row per profile (resume_csv).
class Texte_rapports {
public:
    Texte_rapports(std::string format, bool plusieurs) : format_(std::move(format)), plusieurs_(plusieurs) {}
    // One file's text as the first file of the report gives it, in place of what dans held (its
    // room is kept, so that a buffer used again is not allocated again). It depends on no other
    // file, so the files' texts can be made on several threads at once.
    void texte(const Rapport& r, std::string& dans) const;
    // Hands to sortir, in one or two pieces, what the next file reported adds to the report, from
    // its texte().
    void ajouter(std::string_view texte, const std::function<void(std::string_view)>& sortir);
    // The text that closes the report ("" when no file was reported).
    std::string fin() const;

private:
    std::string format_;
    bool plusieurs_;
    int nb_ = 0;
};

// A CSV field, quoted as RFC 4180 asks when it holds a comma, a quote or a line end.
std::string champ_csv(const std::string& v);

// v rounded to DECIMALES_RAPPORT places, without trailing zeros or a bare point, and without the
// sign of a value that rounds to zero: a burden of 2.30 m is "2.3", 3 m is "3", 1.83333 is
// "1.8333". "null" when v is not finite.
std::string nombre_json(double v);

}  // namespace orvaline
