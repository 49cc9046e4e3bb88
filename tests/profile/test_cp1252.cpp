// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "profile/Cp1252.h"

using namespace orvaline;

// Checks the conversions between CP1252 and UTF-8, and the cleaning of a typed remark into the
// CP1252 text that is stored. What has no counterpart is replaced, not dropped.
TEST(Cp1252, ConvertsBothWays) {
    const struct {
        const char* cp1252;
        const char* utf8;
    } cas[] = {
        {"abc", "abc"},
        {"\xE9\x63lat\xE9", "\xC3\xA9" "cl" "at\xC3\xA9"},  // éclaté
        {"\x80", "\xE2\x82\xAC"},                           // euro sign
        {"\x9C", "\xC5\x93"},                               // oe ligature
    };
    for (const auto& c : cas) {
        EXPECT_EQ(cp1252_vers_utf8(c.cp1252), c.utf8);
        EXPECT_EQ(utf8_vers_cp1252(c.utf8), c.cp1252);
    }
    // These cases lose information, so each is checked in one direction only.
    EXPECT_EQ(cp1252_vers_utf8("\x81"), "\xEF\xBF\xBD");        // unassigned byte
    EXPECT_EQ(utf8_vers_cp1252("\xE4\xB8\xAD" "a"), "?a");      // CJK character
    // Only the broken lead byte becomes a question mark; the letter after it is kept.
    EXPECT_EQ(utf8_vers_cp1252("\xC3" "a"), "?a");              // broken sequence
    EXPECT_EQ(utf8_vers_cp1252("\xF0\x9F\x98\x80"), "?");       // emoji
}

TEST(Cp1252, TypedRemarksAreMadeSafeForAPointLine) {
    const struct {
        std::string saisie;
        std::string rangee;
    } cas[] = {
        {"surplomb", "surplomb"},
        {"bloc\tinstable\r\nici", "bloc instable  ici"},
        {"  fissure ", "fissure"},
        {"d\xC3\xA9" "bris \xE2\x86\x92 pied", "d\xE9" "bris ? pied"},
        {std::string("a\0b", 3), "a b"},
        {"\t \n", ""},
        {std::string(200, 'x'), std::string(149, 'x')},
    };
    // Each control character becomes one space, so CR LF gives two, and the ends are trimmed: tab,
    // space, newline ends up empty. 200 characters are cut to 149.
    for (const auto& c : cas) EXPECT_EQ(nettoyer_remarque(c.saisie), c.rangee);
}
