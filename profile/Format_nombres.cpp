#include "Format_nombres.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>

namespace orvaline {

namespace {

constexpr int DECIMALES_RAPIDES = 9;
constexpr double LIMITE_RAPIDE = 1e9;

constexpr std::uint64_t puissance_10(int n) { return n == 0 ? 1 : 10 * puissance_10(n - 1); }

// |v| * 10^D rounded, then written with D decimals. For a float, that product is exact in a
// double (24 significant bits times 5^D fit in 53), so the rounding here is the exact one printf
// makes: to nearest, an exact half to the even neighbour. D is a constant so that the divisions
// compile to multiplications: a block writes some 300 numbers.
template <int D>
char* ecrire_fixe_rapide(char* p, double v) {
    constexpr std::uint64_t puissance = puissance_10(D);
    const double y = std::fabs(v) * static_cast<double>(puissance);
    std::uint64_t n = static_cast<std::uint64_t>(y);
    const double reste = y - static_cast<double>(n);
    // Without branches: which way a value rounds follows no pattern the processor could predict.
    n += static_cast<std::uint64_t>(reste > 0.5) | (static_cast<std::uint64_t>(reste == 0.5) & (n & 1));

    if (std::signbit(v)) *p++ = '-';
    p = std::to_chars(p, p + 24, n / puissance).ptr;
    if constexpr (D > 0) {
        *p++ = '.';
        std::uint64_t fraction = n % puissance;
        for (int i = D - 1; i >= 0; --i) {
            p[i] = static_cast<char>('0' + fraction % 10);
            fraction /= 10;
        }
        p += D;
    }
    return p;
}

using Ecrivain_fixe = char* (*)(char*, double);
constexpr Ecrivain_fixe ECRIVAINS_RAPIDES[DECIMALES_RAPIDES + 1] = {
    ecrire_fixe_rapide<0>, ecrire_fixe_rapide<1>, ecrire_fixe_rapide<2>, ecrire_fixe_rapide<3>,
    ecrire_fixe_rapide<4>, ecrire_fixe_rapide<5>, ecrire_fixe_rapide<6>, ecrire_fixe_rapide<7>,
    ecrire_fixe_rapide<8>, ecrire_fixe_rapide<9>};

}  // namespace

char* ecrire_fixe(char* p, double v, int decimales) {
    // The short way takes the values of a float of moderate size, which is what the files hold.
    if (decimales >= 0 && decimales <= DECIMALES_RAPIDES && std::fabs(v) < LIMITE_RAPIDE &&
        static_cast<double>(static_cast<float>(v)) == v)
        return ECRIVAINS_RAPIDES[decimales](p, v);
    auto [fin, ec] = std::to_chars(p, p + TAILLE_FIXE_MAX, v, std::chars_format::fixed, decimales);
    if (ec != std::errc()) {
        *p = '0';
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

// The form the files hold, "-12.5": at most 7 digits in all, so that the digits make an integer
// that a float holds exactly, and a power of ten a float holds exactly too (up to 10^10). One
// float division then rounds once, which is the correctly rounded value from_chars gives.
// Anything else (an exponent, more digits, no digit after the point) is left to from_chars.
bool lire_decimal_court(std::string_view& t, float& v) {
    constexpr float PUISSANCES[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f, 1e7f};
    std::size_t i = 0;
    const bool negatif = i < t.size() && t[i] == '-';
    if (negatif) ++i;
    std::uint32_t m = 0;
    int chiffres = 0, decimales = 0;
    const std::size_t debut_entier = i;
    for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i, ++chiffres) m = m * 10 + static_cast<std::uint32_t>(t[i] - '0');
    if (i == debut_entier || i == t.size() || t[i] != '.') return false;
    ++i;
    const std::size_t debut_fraction = i;
    for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i, ++chiffres) m = m * 10 + static_cast<std::uint32_t>(t[i] - '0');
    decimales = static_cast<int>(i - debut_fraction);
    if (decimales == 0 || chiffres > 7) return false;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E' || t[i] == '.')) return false;
    const float x = static_cast<float>(m) / PUISSANCES[decimales];
    v = negatif ? -x : x;
    t.remove_prefix(i);
    return true;
}

}  // namespace

bool lire_float(std::string_view& s, float& v) {
    std::string_view t = s;
    sauter_blancs(t);
    // from_chars takes no '+': a plus sign is scanf's, and must not be followed by another sign.
    if (!t.empty() && t.front() == '+') {
        t.remove_prefix(1);
        if (!t.empty() && (t.front() == '-' || t.front() == '+')) return false;
    }
    if (lire_decimal_court(t, v)) {
        s = t;
        return true;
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
