// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cstdint>
#include <random>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <string>

#include "profile/Format_nombres.h"

using namespace orvaline;

namespace {

// valeur and reste count only when lu is true; reste is what must be left in the view after the
// number.
struct Cas_float {
    const char* texte;
    bool lu;
    float valeur;
    const char* reste;
};

struct Cas_entier {
    const char* texte;
    bool lu;
    int valeur;
};

}  // namespace

TEST(Format_nombres, FloatsReadLikeTheRecordedFiles) {
    // Reading stops at the first character that cannot continue the number. "0x1.8p1 m" is 1.5
    // times 2, so 3, and leaves " m"; "0x" has no hexadecimal digit, so only the 0 is taken and
    // "x" stays. Too small a number becomes 0, but one beyond the float range, such as 1e39, is
    // refused.
    const Cas_float cas[] = {
        {"12.3", true, 12.3f, ""},     {"-0.5", true, -0.5f, ""},   {"+4.25", true, 4.25f, ""},
        {"  7", true, 7.0f, ""},       {"1.5e2\tHD", true, 150.0f, "\tHD"}, {"2.E-1", true, 0.2f, ""},
        {".5", true, 0.5f, ""},        {"3.", true, 3.0f, ""},      {"nan", false, 0, ""},
        {"-inf", false, 0, ""},        {"infinity", false, 0, ""},  {"1e60", false, 0, ""},
        {"", false, 0, ""},            {"abc", false, 0, ""},       {"+-1", false, 0, ""},
        // scanf's forms from_chars does not take alone: hexadecimal, and too small for a float.
        {"0x1.8p1 m", true, 3.0f, " m"}, {"-0X10", true, -16.0f, ""}, {"1e-60", true, 0.0f, ""},
        {"0x", true, 0.0f, "x"},       {"1e39", false, 0, ""},
    };
    for (const auto& c : cas) {
        std::string_view s = c.texte;
        float v = -99.0f;
        EXPECT_EQ(lire_float(s, v), c.lu) << c.texte;
        if (c.lu) {
            EXPECT_FLOAT_EQ(v, c.valeur) << c.texte;
            EXPECT_EQ(s, c.reste) << c.texte;
        } else {
            EXPECT_EQ(s, c.texte) << "a refused number leaves the text as it was";
        }
    }
}

TEST(Format_nombres, IntegersTakeHexAndOctal) {
    // The prefix sets the base: 0x1F is 16 + 15 = 31 and 017 is 8 + 7 = 15. "08" gives 0 because 8
    // is not an octal digit and reading stops there. The lowest int is written as a subtraction
    // because 2147483648 alone does not fit in an int.
    const Cas_entier cas[] = {
        {"12", true, 12}, {"-7", true, -7},     {"+3", true, 3},   {"0x1F", true, 31}, {"0X10", true, 16},
        {"017", true, 15}, {"0", true, 0},      {" 42", true, 42}, {"08", true, 0},    {"x1", false, 0},
        {"", false, 0},   {"99999999999", false, 0}, {"--1", false, 0}, {"12.5", true, 12},
        {"2147483647", true, 2147483647}, {"2147483648", false, 0}, {"-2147483648", true, -2147483647 - 1},
    };
    for (const auto& c : cas) {
        std::string_view s = c.texte;
        int v = -99;
        EXPECT_EQ(lire_entier(s, v), c.lu) << c.texte;
        if (c.lu) {
            EXPECT_EQ(v, c.valeur) << c.texte;
        }
    }
}

TEST(Format_nombres, FixedDecimalsLikePrintf) {
    // 2.675 has no exact double; the nearest one lies just below it, hence 2.67 and not 2.68.
    const struct {
        double v;
        int dec;
        const char* attendu;
    } cas[] = {
        {12.34f, 1, "12.3"}, {0.0, 1, "0.0"},   {-0.5f, 1, "-0.5"}, {0.5, 2, "0.50"},
        {2.675, 2, "2.67"},  {3.0, 6, "3.000000"}, {1234.5678, 2, "1234.57"},
    };
    for (const auto& c : cas) EXPECT_EQ(fixe(c.v, c.dec), c.attendu) << c.v;
}

// Exact halves go to the even neighbour, negatives that round to zero keep their sign, and values
// of every size are written as printf writes them.
TEST(Format_nombres, FixedDecimalsMatchPrintfOnHalvesSignsAndSizes) {
    // 0.25f and 0.75f are exact, so with one decimal they are true halves and give 0.2 and 0.8.
    // 0.05f lies slightly above 0.05 and gives 0.1, while -0.04f gives -0.0.
    const double valeurs[] = {0.25f, 0.75f, -0.25f, 0.125f, 0.375f, -0.04f, -0.0, 0.05f, 2.675f, 9.95f,
                              99.95f, 0.1f, 1e-7f, 123456.789f, 999999.94f, 1e9f - 64.0f, 1e9f, -3.4e38f,
                              16777216.5, 0.1, 2.5, 1e300, 1e-300};
    for (double v : valeurs) {
        for (int dec : {0, 1, 2, 6, 9, 12}) {
            // 1e300 needs 301 digits, and with the point, 12 decimals and the final zero that
            // makes 315 bytes.
            char attendu[512];
            std::snprintf(attendu, sizeof attendu, "%.*f", dec, v);
            EXPECT_EQ(fixe(v, dec), attendu) << v << " " << dec;
            // The starting "x" shows that ajouter_fixe appends and does not overwrite what the
            // string holds.
            std::string s = "x";
            ajouter_fixe(s, v, dec);
            EXPECT_EQ(s, std::string("x") + attendu);
        }
    }
}

// Decimals are the correctly rounded float, bit for bit, and stop where from_chars stops: short
// forms, the longest short form, longer ones, a negative zero, odd endings.
TEST(Format_nombres, DecimalsReadExactlyAsFromChars) {
    // 8388608.5 is 2^23 + 0.5, halfway between two neighbouring floats, and must go to the even
    // one, 8388608. "7.25e" has no exponent digits, so the "e" is left unread, and "12.5.3" stops
    // at its second point.
    const char* const textes[] = {"0.1",       "30.3",       "-1234.567", "999999.9",   "16777.217", "0.0000001",
                                  "1234567.8", "8388608.5",  "3.4028235", "0.30000001", "-0.0",      "12.5.3",
                                  "7.25e",     "1.5E1\tHD",  "0.5\tHD=1", "00000.01",   "9.999999",  "-7.0000005"};
    for (const char* t : textes) {
        std::string_view s = t;
        float v = -99.0f, attendu = 0.0f;
        const auto [fin, ec] = std::from_chars(t, t + std::char_traits<char>::length(t), attendu);
        ASSERT_EQ(ec, std::errc()) << t;
        ASSERT_TRUE(lire_float(s, v)) << t;
        EXPECT_EQ(v, attendu) << t;
        // -0.0 == 0.0 is true, so the comparison above would miss a lost sign.
        EXPECT_EQ(std::signbit(v), std::signbit(attendu)) << t;
        EXPECT_EQ(s, std::string_view(fin)) << t;
    }
    // Every length and point position of the short forms, on random digits.
    std::mt19937 alea(2026);
    // The seed is fixed, so a failure comes back with the same text. Length, sign and tail follow
    // n modulo 8, 3 and 5: every combination of the three returns each 120 turns, 2500 times in
    // all.
    for (int n = 0; n < 300000; ++n) {
        // The point falls between 0 (before the first digit) and chiffres (after the last). The
        // cast comes before the subtraction because the generator's values are unsigned and could
        // not become -1.
        const int chiffres = 1 + n % 8, point = static_cast<int>(alea() % (chiffres + 2)) - 1;  // -1: no point
        std::string t = (n % 3 == 0) ? "-" : "";
        for (int i = 0; i < chiffres; ++i) {
            if (i == point) t += '.';
            t += static_cast<char>('0' + alea() % 10);
        }
        if (point == chiffres) t += '.';
        t += (n % 5 == 0) ? "\tHD=1" : "";
        std::string_view s = t;
        float v = -99.0f, attendu = 0.0f;
        // Skips the minus sign; the expected value is negated afterwards, which also turns a zero
        // into -0.0.
        const char* debut = t.data() + (t[0] == '-');
        const auto [fin, ec] = std::from_chars(debut, t.data() + t.size(), attendu);
        ASSERT_EQ(ec, std::errc()) << t;
        if (t[0] == '-') attendu = -attendu;
        ASSERT_TRUE(lire_float(s, v)) << t;
        // Comparing bits tells -0.0 from 0.0. ASSERT stops at the first difference instead of
        // reporting thousands.
        ASSERT_EQ(std::bit_cast<std::uint32_t>(v), std::bit_cast<std::uint32_t>(attendu)) << t;
        ASSERT_EQ(s, std::string_view(fin)) << t;
    }
}
