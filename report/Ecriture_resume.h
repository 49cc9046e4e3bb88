// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The summary as text: the report's "resume" member in JSON, and one CSV row per profile.

#include <string>
#include <vector>

#include "report/Resume_rapport.h"

namespace orvaline {

// The JSON object of the summary, its lines indented by retrait: per profile the hole (null
// without drilling values), the burden figures (null without them; min and max also null without
// a point above the hole bottom), subdrilling, face height, surface and the points out of
// tolerance, then the proposed hole (crest burden, angle, depth, smallest and largest burden,
// points out of tolerance; null without a proposal, whose reason "sans_proposition" gives), the
// hole's loading (charge with decks, decks, clearance, cause, within the limit; null without it),
// then the totals, the number of the worst profile (null when none has burdens), the total charge
// and the profile of largest clearance (null when no hole has a charge).
std::string resume_json(const Resume& r, const std::string& retrait);

// UTF-8 CSV, CR LF rows: a header row, then one row per profile of every report, the file's name
// in the first column as the JSON writes it (valid UTF-8). Empty fields where the JSON has null.
std::string resume_csv(const std::vector<Rapport>& rapports);

}  // namespace orvaline
