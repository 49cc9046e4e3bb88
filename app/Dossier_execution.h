// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The per-user runtime folder Qt asks for (XDG_RUNTIME_DIR). A shell without a desktop session
// (cron, ssh, CI) has none, and Qt then writes a warning line to standard error and makes a folder
// of its own under TMPDIR that stays there: the commands without a window provide a private folder
// instead, removed when they end, and removed at a later start when the run was killed.

#include <string>

class Dossier_execution {
public:
    // Removes the folders that killed runs left under TMPDIR (or /tmp), then creates a 0700
    // folder there and sets XDG_RUNTIME_DIR to it, only when the variable is unset or empty; a
    // folder already given is left to Qt as it is.
    Dossier_execution();
    ~Dossier_execution();
    Dossier_execution(const Dossier_execution&) = delete;
    Dossier_execution& operator=(const Dossier_execution&) = delete;

    const std::string& chemin() const { return chemin_; }  // empty when none was made

private:
    std::string chemin_;
};
