#include "Format_nombres.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace orvaline {

std::string fixe(double v, int decimales) {
    char tampon[400];  // fits the largest finite double in fixed notation
    auto [fin, ec] = std::to_chars(tampon, tampon + sizeof tampon, v, std::chars_format::fixed, decimales);
    if (ec != std::errc()) return "0";
    return std::string(tampon, fin);
}

static bool est_blanc(char c) { return c == ' ' || c == '\t'; }

void sauter_blancs(std::string_view& s) {
    while (!s.empty() && est_blanc(s.front())) s.remove_prefix(1);
}

bool que_des_blancs(std::string_view s) {
    sauter_blancs(s);
    return s.empty();
}

bool consommer(std::string_view& s, std::string_view litteral) {
    if (!s.starts_with(litteral)) return false;
    s.remove_prefix(litteral.size());
    return true;
}

bool lire_float(std::string_view& s, float& v) {
    std::string_view t = s;
    sauter_blancs(t);
    // from_chars takes no '+': a plus sign is scanf's, and must not be followed by another sign.
    if (!t.empty() && t.front() == '+') {
        t.remove_prefix(1);
        if (!t.empty() && (t.front() == '-' || t.front() == '+')) return false;
    }
    float x = 0.0f;
    auto [fin, ec] = std::from_chars(t.data(), t.data() + t.size(), x, std::chars_format::general);
    if (ec != std::errc() || !std::isfinite(x)) return false;
    t.remove_prefix(static_cast<std::size_t>(fin - t.data()));
    v = x;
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
        if (t.size() > 2 && std::isxdigit(static_cast<unsigned char>(t[2]))) {
            base = 16;
            t.remove_prefix(2);
        }
    } else if (!t.empty() && t[0] == '0') {
        base = 8;
    }
    long long x = 0;
    auto [fin, ec] = std::from_chars(t.data(), t.data() + t.size(), x, base);
    if (ec != std::errc()) return false;
    if (negatif) x = -x;
    if (x < std::numeric_limits<int>::min() || x > std::numeric_limits<int>::max()) return false;
    t.remove_prefix(static_cast<std::size_t>(fin - t.data()));
    v = static_cast<int>(x);
    s = t;
    return true;
}

}  // namespace orvaline
