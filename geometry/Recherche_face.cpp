// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/Recherche_face.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace orvaline {

namespace {

void peindre(std::vector<Pixel>& rangee, int x1, int x2, Pixel couleur) {
    const int W = static_cast<int>(rangee.size());
    if (x1 > x2) std::swap(x1, x2);
    x1 = std::max(x1, 0);
    x2 = std::min(x2, W - 1);
    for (int x = x1; x <= x2; ++x) rangee[x] = couleur;
}

// round() with halves rounded up, as the rule in the header says.
int arrondir(double v) { return static_cast<int>(std::floor(v + 0.5)); }

void peindre_segment(std::vector<Pixel>& rangee, Point_ecran a, Point_ecran b, int y) {
    if (y < std::min(a.y, b.y) || y > std::max(a.y, b.y)) return;
    const int dx = b.x - a.x, dy = b.y - a.y;
    if (dy == 0) {
        peindre(rangee, a.x, b.x, Pixel::noir);
        return;
    }
    if (std::abs(dx) < std::abs(dy)) {
        const int x = arrondir(a.x + static_cast<double>(y - a.y) * dx / dy);
        peindre(rangee, x, x, Pixel::noir);
        return;
    }
    // x-major: the columns whose row rounds to y form one run; find it around the exact crossing.
    const double k = static_cast<double>(dy) / dx;
    const double xa = a.x + (y - 0.5 - a.y) / k, xb = a.x + (y + 0.5 - a.y) / k;
    const int lo = std::max(static_cast<int>(std::floor(std::min(xa, xb))) - 1, std::min(a.x, b.x));
    const int hi = std::min(static_cast<int>(std::ceil(std::max(xa, xb))) + 1, std::max(a.x, b.x));
    for (int x = lo; x <= hi; ++x)
        if (arrondir(a.y + (x - a.x) * k) == y) peindre(rangee, x, x, Pixel::noir);
}

// A point marker as a one-pixel pen paints its three ellipses (half-sizes 4, 1, 2, in that order)
// over a white brush: per ellipse, its half-width on the row dy from the centre for |dy| = 0, 1, ...
struct Ellipse_marqueur {
    int rayon;
    int demi_largeur[5];
};
constexpr Ellipse_marqueur ELLIPSES_MARQUEUR[] = {{4, {4, 4, 3, 2, 1}}, {1, {1, 0}}, {2, {2, 2, 1}}};

void peindre_marqueur(std::vector<Pixel>& rangee, Point_ecran c, int y) {
    const int dy = std::abs(y - c.y);
    for (const Ellipse_marqueur& e : ELLIPSES_MARQUEUR) {
        if (dy > e.rayon) continue;
        const int w = e.demi_largeur[dy];
        if (dy == e.rayon) {
            peindre(rangee, c.x - w, c.x + w, Pixel::rouge);
        } else {
            peindre(rangee, c.x - w + 1, c.x + w - 1, Pixel::blanc);
            peindre(rangee, c.x - w, c.x - w, Pixel::rouge);
            peindre(rangee, c.x + w, c.x + w, Pixel::rouge);
        }
    }
}

}  // namespace

std::vector<Point_ecran> pixels_segment(Point_ecran a, Point_ecran b) {
    std::vector<Point_ecran> pixels;
    const int dx = b.x - a.x, dy = b.y - a.y;
    const int n = std::max(std::abs(dx), std::abs(dy));
    pixels.reserve(static_cast<std::size_t>(n) + 1);
    if (n == 0) {
        pixels.push_back(a);
        return pixels;
    }
    for (int i = 0; i <= n; ++i) {
        if (std::abs(dx) >= std::abs(dy)) {
            const int x = a.x + (dx > 0 ? i : -i);
            pixels.push_back({x, arrondir(a.y + static_cast<double>(x - a.x) * dy / dx)});
        } else {
            const int y = a.y + (dy > 0 ? i : -i);
            pixels.push_back({arrondir(a.x + static_cast<double>(y - a.y) * dx / dy), y});
        }
    }
    return pixels;
}

std::vector<Pixel> peindre_rangee(const std::vector<Element_trace>& elements, int y, int W, bool avec_marqueurs) {
    std::vector<Pixel> rangee(static_cast<std::size_t>(std::max(W, 0)), Pixel::blanc);
    if (rangee.empty()) return rangee;
    for (const Element_trace& e : elements) {
        if (e.type == Element_trace::Type::segment) peindre_segment(rangee, e.a, e.b, y);
        else if (avec_marqueurs) peindre_marqueur(rangee, e.a, y);
    }
    return rangee;
}

int chercher_face(const std::vector<Element_trace>& elements, int y, int x0, int W, bool arret_marqueur) {
    const std::vector<Pixel> rangee = peindre_rangee(elements, y, W, arret_marqueur);
    const int debut = std::max(x0 + 1, 0);
    if (debut >= W) return W;
    // The first black pixel, or the first red one before it: memchr scans a row of bytes at once.
    const Pixel* const p = rangee.data() + debut;
    const auto n = static_cast<std::size_t>(W - debut);
    const Pixel* trouve = static_cast<const Pixel*>(std::memchr(p, static_cast<int>(Pixel::noir), n));
    if (arret_marqueur) {
        const std::size_t avant = trouve ? static_cast<std::size_t>(trouve - p) : n;
        if (const void* rouge = std::memchr(p, static_cast<int>(Pixel::rouge), avant)) trouve = static_cast<const Pixel*>(rouge);
    }
    return trouve ? static_cast<int>(trouve - rangee.data()) : W;
}

}  // namespace orvaline
