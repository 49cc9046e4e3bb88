// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Press-and-hold repeat: the step runs at once, again 500 ms later, then every 100 ms until
// the button is released. Driven by a timer the window provides, so the window stays live.

#include <functional>

namespace orvaline {

// A single-shot timer: armer(ms) (re)starts it, and its owner calls echeance() when it fires.
class Minuterie {
public:
    virtual ~Minuterie() = default;
    virtual void armer(int ms) = 0;
    virtual void arreter() = 0;
};

class Repetition_maintien {
public:
    static constexpr int premier_delai_ms = 500;
    static constexpr int delai_ms = 100;

    explicit Repetition_maintien(Minuterie& minuterie) : minuterie_(minuterie) {}

    // Starts a hold: runs pas once now and arms the first delay. bouton_tenu, when given, is
    // asked before every further step so that a release the window never saw still ends it.
    void commencer(std::function<void()> pas, std::function<bool()> bouton_tenu = {});
    // The timer fired: one more step while the hold lasts.
    void echeance();
    // The button was released.
    void arreter();
    bool actif() const { return actif_; }

private:
    Minuterie& minuterie_;
    std::function<void()> pas_;
    std::function<bool()> tenu_;
    bool actif_ = false;
};

}  // namespace orvaline
