// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two face searches of the profile view, computed from the face geometry instead of read back
// from the screen: the first column, rightwards from x0 + 1, where the drawn face line lies (top
// surface, face line and its one-pixel copy, floor line), and for the cursor also a point marker.
//
// Rasterisation rule (what a non-antialiased one-pixel pen covers):
// - a segment covers both end pixels; a horizontal segment every column between them; an x-major
//   segment (|dx| >= |dy|), for each column x, the row round(y(x)); a y-major segment, for each
//   row y, the column round(x(y)); halves round up;
// - a point marker is three ellipses of half-size k = 4, 1, 2, painted in that order, each a white
//   fill inside a red outline: on the row dy from the centre the outline is the two pixels at
//   +-w(dy), or the whole row when |dy| = k, with w = 4, 4, 3, 2, 1 (k = 4), 1, 0 (k = 1) and
//   2, 2, 1 (k = 2) for |dy| = 0, 1, ...
// The face search looks at the face line alone: it counts wherever it lies, also under a marker.
// The cursor search looks at the picture painted in drawing order, later items over earlier ones
// (a marker's fill hides the line drawn before it, the next segment is drawn over the marker).

#include <cstdint>
#include <vector>

#include "geometry/Trace_raie.h"

namespace orvaline {

enum class Pixel : std::uint8_t { blanc, noir, rouge };

// The pixels the rule above gives a segment, from a to b. A window that draws the face line with
// these points makes the searches agree with its picture exactly; a line drawn by another
// rasteriser agrees within one pixel except on stretches flatter than about 1 in 2, where the
// rounding conventions of two rasterisers may place a row change a few columns apart.
std::vector<Point_ecran> pixels_segment(Point_ecran a, Point_ecran b);

// Row y, columns 0..W-1, on a white background: the face line alone, or with avec_marqueurs the
// whole picture in drawing order.
std::vector<Pixel> peindre_rangee(const std::vector<Element_trace>& elements, int y, int W, bool avec_marqueurs);

// First column x = x0 + 1, x0 + 2, ... < W of row y that is black (or, with arret_marqueur, black or
// red). Returns W when there is none.
int chercher_face(const std::vector<Element_trace>& elements, int y, int x0, int W, bool arret_marqueur);

}  // namespace orvaline
