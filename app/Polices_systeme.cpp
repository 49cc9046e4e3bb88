// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Polices_systeme.h"

#include <fontconfig/fontconfig.h>

#include <system_error>

Polices_systeme::Polices_systeme() {
    // FcInit may meet Qt's own call: fontconfig keeps the first configuration loaded, atomically.
    try {
        fil_ = std::thread([] { FcInit(); });
    } catch (const std::system_error&) {
        // No thread: Qt loads the configuration when it first needs a font, as without this.
    }
}

Polices_systeme::~Polices_systeme() { attendre(); }

void Polices_systeme::attendre() {
    if (fil_.joinable()) fil_.join();
}
