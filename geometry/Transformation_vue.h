// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// World-to-screen transform of the profile view: one scale for both axes, pixels truncated toward zero.

namespace orvaline {

struct Point_ecran {
    int x = 0;
    int y = 0;
    bool operator==(const Point_ecran&) const = default;
};

struct Transformation_vue {
    float echelle = 1.0f;      // pixels per metre
    float hd_min = 0.0f;       // smallest HD of the profile, drawn at x = 640
    float plancher = 0.0f;     // height drawn 20 pixels above the client bottom
    int hauteur_client = 0;

    // x(HD) = trunc(640 - (HD - hd_min) * echelle)
    int x(float hd) const;
    // y(h) = trunc(hauteur_client - (h - plancher) * echelle) - 20
    int y(float h) const;
    // HD = (640 - x) / echelle + hd_min, the inverse used by the cursor and point editing.
    float hd(int x) const;

    bool operator==(const Transformation_vue&) const = default;
};

}  // namespace orvaline
