#include "Format_nombres.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>

namespace orvaline {

namespace {

// The values of the files are floats of moderate size written with one, two or six decimals,
// some 30,000 of them when apply-to-all writes every profile, where to_chars cost a third of
// the batch (bench/README.md). For a float below 1e9 and at most 9 decimals, |v| * 10^d is
// exact in a double (24 significant bits times 5^d fit in 53), so rounding it to an integer,
// half to even, is the rounding printf makes. nullptr when v is not such a value.
char* ecrire_fixe_float(char* p, double v, int decimales) {
    static constexpr double puissances[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
    if (decimales < 0 || decimales > 9 || !(std::fabs(v) < 1e9) || static_cast<double>(static_cast<float>(v)) != v)
        return nullptr;
    const double y = std::fabs(v) * puissances[decimales];
    auto n = static_cast<std::uint64_t>(y);
    const double reste = y - static_cast<double>(n);
    // Without branches: which way a value rounds follows no pattern a processor could predict.
    n += static_cast<std::uint64_t>(reste > 0.5) | (static_cast<std::uint64_t>(reste == 0.5) & (n & 1));
    // Written in place from its last digit; n < 10^18, and the integer part has a digit at least.
    if (std::signbit(v)) *p++ = '-';
    int chiffres = decimales + 1;
    for (auto limite = static_cast<std::uint64_t>(puissances[decimales]) * 10; n >= limite && chiffres < 19; limite *= 10)
        ++chiffres;
    char* const fin = p + chiffres + (decimales > 0 ? 1 : 0);
    char* q = fin;
    for (int i = 0; i < decimales; ++i, n /= 10) *--q = static_cast<char>('0' + n % 10);
    if (decimales > 0) *--q = '.';
    do *--q = static_cast<char>('0' + n % 10);
    while ((n /= 10) != 0);
    return fin;
}

}  // namespace

char* ecrire_fixe(char* p, double v, int decimales) {
    if (char* fin = ecrire_fixe_float(p, v, decimales)) return fin;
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

// The files' own numbers, "30.3" or "-1234.5": at most seven digits around an optional point and
// no exponent. m / 10^d with m < 2^24 and d <= 7 is one correctly rounded float division of two
// exact floats, the value from_chars gives; the batch that reads all 99 profiles spent a seventh
// of its time in from_chars. false for anything else, which from_chars then reads.
bool lire_decimal_court(std::string_view t, float& x, std::size_t& lus) {
    static constexpr float puissances[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f, 1e7f};
    std::uint32_t m = 0;
    int chiffres = 0, decimales = 0;
    std::size_t i = 0;
    for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i, ++chiffres) m = m * 10 + static_cast<std::uint32_t>(t[i] - '0');
    if (i < t.size() && t[i] == '.')
        for (++i; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i, ++chiffres, ++decimales)
            m = m * 10 + static_cast<std::uint32_t>(t[i] - '0');
    if (chiffres == 0 || chiffres > 7 || (i < t.size() && (t[i] == 'e' || t[i] == 'E'))) return false;
    x = static_cast<float>(m) / puissances[decimales];
    lus = i;
    return true;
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
    if (std::size_t lus = 0; format == std::chars_format::general && lire_decimal_court(t, x, lus)) {
        v = negatif ? -x : x;
        s = t.substr(lus);
        return true;
    }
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

}  // namespace orvaline
