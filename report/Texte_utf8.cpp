// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/Texte_utf8.h"

namespace orvaline {

namespace {

// Length of the well-formed sequence starting at s[i], or 0 (RFC 3629 table of valid bytes).
std::size_t sequence(std::string_view s, std::size_t i) {
    const auto o = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = o(i);
    if (c < 0x80) return 1;
    std::size_t n = 0;
    unsigned char bas = 0x80, haut = 0xBF;  // bounds of the second byte
    if (c >= 0xC2 && c <= 0xDF) n = 2;
    else if (c == 0xE0) n = 3, bas = 0xA0;
    else if (c == 0xED) n = 3, haut = 0x9F;  // no surrogates
    else if (c >= 0xE1 && c <= 0xEF) n = 3;
    else if (c == 0xF0) n = 4, bas = 0x90;
    else if (c == 0xF4) n = 4, haut = 0x8F;  // nothing past U+10FFFF
    else if (c >= 0xF1 && c <= 0xF3) n = 4;
    else return 0;
    if (i + n > s.size() || o(i + 1) < bas || o(i + 1) > haut) return 0;
    for (std::size_t k = 2; k < n; ++k)
        if (o(i + k) < 0x80 || o(i + k) > 0xBF) return 0;
    return n;
}

}  // namespace

std::string utf8_valide(std::string_view s) {
    std::string r;
    r.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        if (const std::size_t n = sequence(s, i)) {
            r.append(s.substr(i, n));
            i += n;
        } else {
            r += "\xEF\xBF\xBD";
            ++i;
        }
    }
    return r;
}

}  // namespace orvaline
