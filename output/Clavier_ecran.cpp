// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/Clavier_ecran.h"

#include <QProcess>
#include <QStandardPaths>

// Runs the keyboard as a child process: demarrer holds it in processus_, fermer asks it to end and
// moves it to en_fermeture_, and a later fermer or the destructor disposes of it.
Clavier_ecran::Clavier_ecran(QString programme) : programme_(std::move(programme)) {}

Clavier_ecran::~Clavier_ecran() {
    fermer();
    // The only wait, bounded, when the program ends: a keyboard deaf to the request is killed.
    for (auto& p : en_fermeture_)
        if (!p->waitForFinished(1000)) {
            p->kill();
            p->waitForFinished(1000);
        }
}

bool Clavier_ecran::actif() const { return processus_ && processus_->state() != QProcess::NotRunning; }

void Clavier_ecran::demarrer() {
    if (actif()) return;
    const QString chemin = QStandardPaths::findExecutable(programme_);
    if (chemin.isEmpty()) return;
    processus_ = std::make_unique<QProcess>();
    processus_->start(chemin, {});
}

void Clavier_ecran::fermer() {
    std::erase_if(en_fermeture_, [](const auto& p) { return p->state() == QProcess::NotRunning; });
    if (!processus_) return;
    // Emptying processus_ here lets demarrer start a new keyboard at once, even while the old one
    // is still ending.
    std::unique_ptr<QProcess> p = std::move(processus_);
    if (p->state() == QProcess::NotRunning) return;
    p->terminate();
    en_fermeture_.push_back(std::move(p));
}
