// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application object: creates the main window, runs its start-up, then runs it until it closes.

#include <QString>
#include <optional>

class QApplication;

class ORVALINEApp {
public:
    // Returns the exit status: 1 after the quit command or a cancelled first file dialog.
    int executer(QApplication& app, const std::optional<QString>& fichier = std::nullopt);
};
