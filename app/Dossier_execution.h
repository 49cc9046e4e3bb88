#pragma once
// The per-user runtime folder Qt asks for (XDG_RUNTIME_DIR). A shell without a desktop session
// (cron, ssh, CI) has none, and Qt then writes a warning line to standard error: the commands
// without a window provide a private folder of their own instead, removed when they end.

#include <string>

class Dossier_execution {
public:
    // Creates a 0700 folder under TMPDIR (or /tmp) and sets XDG_RUNTIME_DIR to it, only when the
    // variable is unset or empty; a folder already given is left to Qt as it is.
    Dossier_execution();
    ~Dossier_execution();
    Dossier_execution(const Dossier_execution&) = delete;
    Dossier_execution& operator=(const Dossier_execution&) = delete;

    const std::string& chemin() const { return chemin_; }  // empty when none was made

private:
    std::string chemin_;
};
