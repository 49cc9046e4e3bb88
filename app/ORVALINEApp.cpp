// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ORVALINEApp.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <functional>

#include "app/ORVALINEDlg.h"
#include "app/Traductions.h"

namespace {

// Runs an action once, just after the window's first paint (or after 300 ms if the window system
// never has it painted), then goes; the window owns it.
class Apres_premier_affichage : public QObject {
public:
    Apres_premier_affichage(QWidget& fenetre, std::function<void()> action)
        : QObject(&fenetre), action_(std::move(action)) {
        fenetre.installEventFilter(this);
        QTimer::singleShot(300, this, [this] { lancer(); });
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        // After the paint: the frame is flushed before the next turn of the event loop.
        if (e->type() == QEvent::Paint) QTimer::singleShot(0, this, [this] { lancer(); });
        return false;
    }

private:
    void lancer() {
        if (!action_) return;
        parent()->removeEventFilter(this);
        const auto action = std::move(action_);
        action_ = nullptr;
        action();
        deleteLater();
    }
    std::function<void()> action_;
};

}  // namespace

int ORVALINEApp::executer(QApplication& app, const std::optional<QString>& fichier) {
    installer_traductions(app);
    // Ties the windows to the installed desktop entry (its name and icon).
    QGuiApplication::setDesktopFileName(QStringLiteral("orvaline"));

    // The menu bar is part of the window's fixed pixel layout, on every desktop: never moved to a
    // global menu, which also spares the session-bus query for one before the window is built.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    // The main window's own close ends the application, even with its modeless windows open.
    app.setQuitOnLastWindowClosed(false);
    ORVALINEDlg dlg;
    QObject::connect(&dlg, &ORVALINEDlg::fermee, &app, [] { QCoreApplication::exit(0); });
    if (!fichier) {
        // The file dialog comes first: cancelling it ends the program before the window is seen.
        if (!dlg.demarrer(fichier)) return 1;
        dlg.show();
    } else {
        // A file given asks no question that could end the program: the window is on screen with
        // its start screen first, and the file and the side windows open right after its first
        // paint, instead of keeping the window back while they are read and built.
        dlg.preparer_demarrage();
        dlg.show();
        auto* suite = new Apres_premier_affichage(dlg, [&dlg, fichier] {
            if (!dlg.finir_demarrage(fichier)) QCoreApplication::exit(1);
        });
        Q_UNUSED(suite);
    }
    const int code = app.exec();
    return dlg.quitte() ? 1 : code;
}
