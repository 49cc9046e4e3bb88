// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The proposed hole of a profile in the JSON report.

#include <string>

#include "geometry/Proposition_forage.h"

namespace orvaline {

// One-line JSON object: whether the current hole is kept and lies within tolerance, the proposed
// crest burden, angle and depth, its smallest and largest burden, its points too small, too large
// and out of tolerance, and the current hole's points out of tolerance (null without a current
// hole). "null" when there is no proposal.
std::string proposition_json(const Proposition_forage& p);

// Why there is no proposal, as a JSON string; "null" when there is one.
std::string sans_proposition_json(const Proposition_forage& p);

}  // namespace orvaline
