#include "Tolerance.h"

namespace orvaline {

Bornes_tolerance bornes_tolerance(float banquette, int pourcentage) {
    const float f = static_cast<float>(pourcentage) / 100.0f;
    return {banquette * (1.0f - f), banquette * (1.0f + f)};
}

bool hors_tolerance(float b, float banquette, int pourcentage) {
    const Bornes_tolerance t = bornes_tolerance(banquette, pourcentage);
    return b < t.basse || b > t.haute;
}

}  // namespace orvaline
