#pragma once
// The two face searches of the profile view, computed from the face geometry instead of read back
// from the screen.
//
// Rasterisation rule (what a non-antialiased one-pixel pen covers, within one pixel):
// - a segment covers both end pixels; a horizontal segment covers every column between them; an
//   x-major segment (|dx| >= |dy|) covers, for each column x, the row round(y(x)); a y-major
//   segment covers, for each row y, the column round(x(y)) (halves round up);
// - a marker paints, for each of its three ellipses in the order 4, 1, 2, a white interior and a
//   red outline: on a row dy from the centre the ellipse spans w(dy) = round(k * sqrt(1 - (dy/k)^2))
//   each side; its outline covers from w(dy) inwards to one past the span of the next row outwards.
// Items are painted in drawing order onto one row, later items over earlier ones.

#include <cstdint>
#include <vector>

#include "Trace_raie.h"

namespace orvaline {

enum class Pixel : std::uint8_t { blanc, noir, rouge };

// Colours of row y, columns 0..W-1, as the face picture paints it on a white background.
std::vector<Pixel> peindre_rangee(const std::vector<Element_trace>& elements, int y, int W);

// First column x = x0 + 1, x0 + 2, ... < W of row y that is black (or, with arret_marqueur, black or
// red). Returns W when there is none.
int chercher_face(const std::vector<Element_trace>& elements, int y, int x0, int W, bool arret_marqueur);

}  // namespace orvaline
