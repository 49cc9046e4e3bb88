// SPDX-License-Identifier: GPL-3.0-or-later
#include "profile/Format_nombres.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace orvaline {

char* ecrire_fixe(char* p, double v, int decimales) {
    // to_chars rounds the exact binary value half to even, as printf does.
    if (decimales < 0) decimales = 0;
    if (decimales > 60) decimales = 60;
    const auto [fin, ec] = std::to_chars(p, p + TAILLE_FIXE_MAX, v, std::chars_format::fixed, decimales);
    if (ec != std::errc()) {
        *p = '0';  // not finite: the writers never let such a value through
        return p + 1;
    }
    return fin;
}

void ajouter_fixe(std::string& s, double v, int decimales) {
    char tampon[TAILLE_FIXE_MAX];
    s.append(tampon, ecrire_fixe(tampon, v, decimales));
}

std::string fixe(double v, int decimales) {
    std::string s;
    ajouter_fixe(s, v, decimales);
    return s;
}

namespace {

bool est_chiffre_hexa(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

// A number from_chars found out of a float's range: too small (a negative exponent, or only a
// fraction) reads as zero, as strtof gives it; too large is refused.
bool trop_petit(std::string_view nombre) {
    const std::size_t e = nombre.find_first_of("eEpP");
    if (e != std::string_view::npos) return e + 1 < nombre.size() && nombre[e + 1] == '-';
    const std::size_t chiffre = nombre.find_first_of("123456789abcdefABCDEF");
    const std::size_t point = nombre.find('.');
    return point != std::string_view::npos && chiffre != std::string_view::npos && chiffre > point;
}

}  // namespace

bool lire_float(std::string_view& s, float& v) {
    std::string_view t = s;
    sauter_blancs(t);
    bool negatif = false;
    // from_chars takes no '+' and no "0x": both are scanf's.
    if (!t.empty() && (t.front() == '+' || t.front() == '-')) {
        negatif = t.front() == '-';
        t.remove_prefix(1);
    }
    auto format = std::chars_format::general;
    if (t.size() > 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X') &&
        (est_chiffre_hexa(t[2]) || (t[2] == '.' && t.size() > 3 && est_chiffre_hexa(t[3])))) {
        format = std::chars_format::hex;
        t.remove_prefix(2);
    }
    if (t.empty() || t.front() == '+' || t.front() == '-') return false;
    float x = 0.0f;
    const auto [fin, ec] = std::from_chars(t.data(), t.data() + t.size(), x, format);
    if (ec == std::errc::result_out_of_range && fin != t.data() &&
        trop_petit(t.substr(0, static_cast<std::size_t>(fin - t.data()))))
        x = 0.0f;
    else if (ec != std::errc() || !std::isfinite(x))
        return false;
    t.remove_prefix(static_cast<std::size_t>(fin - t.data()));
    v = negatif ? -x : x;
    s = t;
    return true;
}

bool lire_entier(std::string_view& s, int& v) {
    std::string_view t = s;
    sauter_blancs(t);
    bool negatif = false;
    if (!t.empty() && (t.front() == '+' || t.front() == '-')) {
        negatif = t.front() == '-';
        t.remove_prefix(1);
        if (!t.empty() && (t.front() == '+' || t.front() == '-')) return false;
    }
    int base = 10;
    if (t.size() >= 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X')) {
        // "0x" alone reads as 0 followed by "x", as scanf does.
        if (t.size() > 2 && est_chiffre_hexa(t[2])) {
            base = 16;
            t.remove_prefix(2);
        }
    } else if (!t.empty() && t[0] == '0') {
        base = 8;
    }
    long long x = 0;
    const auto [fin, ec] = std::from_chars(t.data(), t.data() + t.size(), x, base);
    if (ec != std::errc()) return false;
    if (negatif) x = -x;
    if (x < std::numeric_limits<int>::min() || x > std::numeric_limits<int>::max()) return false;
    t.remove_prefix(static_cast<std::size_t>(fin - t.data()));
    v = static_cast<int>(x);
    s = t;
    return true;
}

float au_dixieme(float v) {
    const std::string texte = fixe(v, 1);
    std::string_view reste = texte;
    float lu = v;
    return lire_float(reste, lu) ? lu : v;
}

}  // namespace orvaline
