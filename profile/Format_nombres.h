// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Numbers of the text files: a dot as decimal separator whatever the locale, read the way the
// recorded files were written (scanf-like), written the way printf writes them.

#include <cstddef>
#include <string>
#include <string_view>

namespace orvaline {

// printf("%.<decimales>f") of v, locale-free ("%1.1f" -> fixe(v, 1), "%f" -> fixe(v, 6)).
std::string fixe(double v, int decimales);
// The same text appended to s, or written at p, which has room for TAILLE_FIXE_MAX characters
// (decimales at most 60); returns the end of what was written.
inline constexpr std::size_t TAILLE_FIXE_MAX = 400;  // the largest finite double, 60 decimals
void ajouter_fixe(std::string& s, double v, int decimales);
char* ecrire_fixe(char* p, double v, int decimales);

// Skips spaces and tabs at the front of s.
inline void sauter_blancs(std::string_view& s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
}

// Reads a float at the front of s after optional blanks, as scanf's %f does: sign, digits,
// point, exponent, or a "0x" hexadecimal float. What follows the number is left in s. Only finite
// values are accepted (nan, inf and numbers too large for a float are refused); a number too
// small for a float reads as zero. Advances s past the number; a refusal leaves s as it was.
bool lire_float(std::string_view& s, float& v);

// v as a line written with one decimal keeps it: written with fixe(v, 1), then read back.
float au_dixieme(float v);

// Reads a signed integer at the front of s after optional blanks, as scanf's %i does: "0x"
// hexadecimal, a leading "0" octal, else decimal. Refuses values that do not fit an int.
// Advances s past the number; a refusal leaves s as it was.
bool lire_entier(std::string_view& s, int& v);

// Removes a leading literal from s; false (s unchanged) when s does not start with it.
inline bool consommer(std::string_view& s, std::string_view litteral) {
    if (!s.starts_with(litteral)) return false;
    s.remove_prefix(litteral.size());
    return true;
}

}  // namespace orvaline
