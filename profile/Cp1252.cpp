// SPDX-License-Identifier: GPL-3.0-or-later
#include "profile/Cp1252.h"

#include <array>
#include <cstdint>

#include "profile/Profil.h"

namespace orvaline {

namespace {

// Code points of bytes 0x80..0x9F; 0 marks the unassigned ones.
constexpr std::array<char32_t, 32> haut_80 = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Expects a code point the caller has already vetted: surrogates and values past U+10FFFF are not
// refused here. U+20AC takes the three-byte branch and gives E2 82 AC.
void ajouter_utf8(std::string& s, char32_t c) {
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (c >> 18));
        s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// windows-1252 byte of c, or -1 when there is none.
int octet_cp1252(char32_t c) {
    // Code points 0x80..0x9F are left out of this shortcut: they are control characters in
    // Unicode, whereas those bytes stand for other characters here, so they end at -1.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
    for (std::size_t i = 0; i < haut_80.size(); ++i)
        if (haut_80[i] != 0 && haut_80[i] == c) return static_cast<int>(0x80 + i);
    return -1;
}

// Decodes one UTF-8 character at the front of s; false (one byte consumed) on an invalid sequence.
bool decoder(std::string_view& s, char32_t& c) {
    // s must not be empty; the loop in utf8_vers_cp1252 ensures it.
    const auto o = static_cast<unsigned char>(s[0]);
    int suite = 0;
    char32_t min = 0;
    if (o < 0x80) { c = o; s.remove_prefix(1); return true; }
    // min is the smallest value that needs this length, so an overlong form is refused below: C0
    // 80 decodes to 0, under 0x80.
    if ((o & 0xE0) == 0xC0) { suite = 1; c = o & 0x1F; min = 0x80; }
    else if ((o & 0xF0) == 0xE0) { suite = 2; c = o & 0x0F; min = 0x800; }
    else if ((o & 0xF8) == 0xF0) { suite = 3; c = o & 0x07; min = 0x10000; }
    else { s.remove_prefix(1); return false; }
    // Only the lead byte is dropped when the sequence is cut short or broken, so a valid character
    // right after it is still decoded.
    if (s.size() <= static_cast<std::size_t>(suite)) { s.remove_prefix(1); return false; }
    for (int i = 1; i <= suite; ++i) {
        const auto b = static_cast<unsigned char>(s[static_cast<std::size_t>(i)]);
        if ((b & 0xC0) != 0x80) { s.remove_prefix(1); return false; }
        c = (c << 6) | (b & 0x3F);
    }
    s.remove_prefix(static_cast<std::size_t>(suite) + 1);
    // The whole sequence is already consumed here: the surrogate ED A0 80 yields one "?", not
    // three.
    if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
    return true;
}

}  // namespace

std::string cp1252_vers_utf8(std::string_view octets) {
    std::string s;
    s.reserve(octets.size());
    for (char ch : octets) {
        const auto o = static_cast<unsigned char>(ch);
        char32_t c = o;
        if (o >= 0x80 && o < 0xA0) c = haut_80[o - 0x80] ? haut_80[o - 0x80] : 0xFFFD;
        ajouter_utf8(s, c);
    }
    return s;
}

std::string utf8_vers_cp1252(std::string_view utf8) {
    std::string s;
    s.reserve(utf8.size());
    while (!utf8.empty()) {
        char32_t c = 0;
        // decoder consumes at least one byte even when it fails, so the loop ends.
        const int o = decoder(utf8, c) ? octet_cp1252(c) : -1;
        s += (o < 0) ? '?' : static_cast<char>(o);
    }
    return s;
}

std::string nettoyer_remarque(std::string_view utf8) {
    // Converting first makes one byte of each character, so the cut below cannot split one.
    std::string s = utf8_vers_cp1252(utf8);
    for (char& ch : s) {
        const auto o = static_cast<unsigned char>(ch);
        if (o < 0x20 || o == 0x7F) ch = ' ';
    }
    const auto debut = s.find_first_not_of(' ');
    if (debut == std::string::npos) return {};
    s.erase(0, debut);
    // Leading blanks are gone by now and take no room; trailing ones are trimmed after the cut,
    // which may expose a blank at the new end.
    if (s.size() > static_cast<std::size_t>(MAX_REMARQUE)) s.resize(MAX_REMARQUE);
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
}

}  // namespace orvaline
