// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A 64-bit FNV-1a digest of a file's content, written as 16 hex digits: how the write driver and
// its tests name a content in the journal.

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace orvaline::essai {

inline std::string empreinte(std::string_view contenu) {
    std::uint64_t h = 14695981039346656037ull;
    for (unsigned char c : contenu) h = (h ^ c) * 1099511628211ull;
    char texte[17];
    std::snprintf(texte, sizeof texte, "%016llx", static_cast<unsigned long long>(h));
    return texte;
}

}  // namespace orvaline::essai
