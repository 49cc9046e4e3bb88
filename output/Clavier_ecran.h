// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The on-screen keyboard for typing a capture's name: "onboard", started directly (no shell)
// when it is installed, and closed only if we started it.

#include <QString>
#include <memory>
#include <vector>

class QProcess;

class Clavier_ecran {
public:
    explicit Clavier_ecran(QString programme = QStringLiteral("onboard"));
    ~Clavier_ecran();

    // Starts the keyboard when the program is found on the PATH and ours is not already running.
    void demarrer();
    // Asks the keyboard we started to end; without waiting for it.
    void fermer();
    bool actif() const;

private:
    QString programme_;
    std::unique_ptr<QProcess> processus_;
    // Keyboards told to end, owned until they have: a deleteLater needs an event loop that may
    // never run again (the command line, the end of the program), and the object leaked.
    std::vector<std::unique_ptr<QProcess>> en_fermeture_;
};
