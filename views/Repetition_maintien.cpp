// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/Repetition_maintien.h"

#include <utility>

namespace orvaline {

void Repetition_maintien::commencer(std::function<void()> pas, std::function<bool()> bouton_tenu) {
    arreter();
    pas_ = std::move(pas);
    tenu_ = std::move(bouton_tenu);
    actif_ = true;
    pas_();
    // The step may have ended the hold (a release processed from inside it).
    if (actif_) minuterie_.armer(premier_delai_ms);
}

void Repetition_maintien::echeance() {
    if (!actif_) return;
    if (tenu_ && !tenu_()) {
        arreter();
        return;
    }
    pas_();
    if (actif_) minuterie_.armer(delai_ms);
}

void Repetition_maintien::arreter() {
    if (!actif_) return;
    actif_ = false;
    minuterie_.arreter();
}

}  // namespace orvaline
