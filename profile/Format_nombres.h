#pragma once
// Numbers of the text files: a dot as decimal separator whatever the locale, read the way the
// recorded files were written (scanf-like), written the way printf writes them.

#include <cstddef>
#include <string>
#include <string_view>

namespace orvaline {

// printf("%.<decimales>f") of v, locale-free ("%1.1f" -> fixe(v, 1), "%f" -> fixe(v, 6)).
std::string fixe(double v, int decimales);
// The same text appended to s, or written at p (which has room for TAILLE_FIXE_MAX characters);
// returns the end of what was written.
inline constexpr std::size_t TAILLE_FIXE_MAX = 400;  // the largest finite double in fixed notation
void ajouter_fixe(std::string& s, double v, int decimales);
char* ecrire_fixe(char* p, double v, int decimales);

// Skips spaces and tabs at the front of s.
inline void sauter_blancs(std::string_view& s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
}

// Reads a float at the front of s after optional blanks: sign, digits, point, exponent.
// Only finite values are accepted (nan and inf are refused). Advances s past the number.
bool lire_float(std::string_view& s, float& v);

// Reads a signed integer at the front of s after optional blanks: "0x" hexadecimal,
// a leading "0" octal, else decimal. Refuses values that do not fit an int. Advances s.
bool lire_entier(std::string_view& s, int& v);

// Removes a leading literal from s; false (s unchanged) when s does not start with it.
inline bool consommer(std::string_view& s, std::string_view litteral) {
    if (!s.starts_with(litteral)) return false;
    s.remove_prefix(litteral.size());
    return true;
}

// True when s holds nothing but spaces and tabs.
inline bool que_des_blancs(std::string_view s) {
    sauter_blancs(s);
    return s.empty();
}

}  // namespace orvaline
