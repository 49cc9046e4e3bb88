#pragma once
// Tolerance around the theoretical burden; the one rule for the view, tables, bench table and prints.

namespace orvaline {

struct Bornes_tolerance {
    float basse = 0.0f;  // banquette * (1 - pourcentage / 100)
    float haute = 0.0f;  // banquette * (1 + pourcentage / 100)
};

Bornes_tolerance bornes_tolerance(float banquette, int pourcentage);

// Out of tolerance when strictly below the low bound or strictly above the high bound:
// a burden exactly on a bound is within tolerance.
bool hors_tolerance(float b, float banquette, int pourcentage);

}  // namespace orvaline
