// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// fontconfig's set-up (its configuration files and font caches, about 10 ms) started on a second
// thread before the application connects to the display, so that the two run side by side
// instead of the set-up waiting for the window's first text.

#include <thread>

class Polices_systeme {
public:
    Polices_systeme();
    ~Polices_systeme();
    Polices_systeme(const Polices_systeme&) = delete;
    Polices_systeme& operator=(const Polices_systeme&) = delete;

    // Returns once the set-up is done (at once if no thread could be started: Qt then does it).
    void attendre();

private:
    std::thread fil_;
};
