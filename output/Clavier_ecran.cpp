#include "Clavier_ecran.h"

#include <QProcess>
#include <QStandardPaths>

Clavier_ecran::Clavier_ecran(QString programme) : programme_(std::move(programme)) {}

Clavier_ecran::~Clavier_ecran() { fermer(); }

bool Clavier_ecran::actif() const { return processus_ && processus_->state() != QProcess::NotRunning; }

void Clavier_ecran::demarrer() {
    if (actif()) return;
    const QString chemin = QStandardPaths::findExecutable(programme_);
    if (chemin.isEmpty()) return;
    processus_ = std::make_unique<QProcess>();
    processus_->start(chemin, {});
}

void Clavier_ecran::fermer() {
    if (!processus_) return;
    QProcess* p = processus_.release();
    if (p->state() == QProcess::NotRunning) {
        delete p;
        return;
    }
    // The process object goes once the keyboard has ended, so nothing here waits for it.
    QObject::connect(p, &QProcess::finished, p, &QObject::deleteLater);
    p->terminate();
}
