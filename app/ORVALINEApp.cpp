#include "ORVALINEApp.h"

#include <QApplication>

#include "ORVALINEDlg.h"
#include "Traductions.h"

int ORVALINEApp::executer(QApplication& app, const std::optional<QString>& fichier) {
    installer_traductions(app);
    // Ties the windows to the installed desktop entry (its name and icon).
    QGuiApplication::setDesktopFileName(QStringLiteral("orvaline"));

    // The main window's own close ends the application, even with its modeless windows open.
    app.setQuitOnLastWindowClosed(false);
    ORVALINEDlg dlg;
    dlg.montrer_avant_fichier();
    QObject::connect(&dlg, &ORVALINEDlg::fermee, &app, [] { QCoreApplication::exit(0); });
    if (!dlg.demarrer(fichier)) return 1;
    dlg.show();
    const int code = app.exec();
    return dlg.quitte() ? 1 : code;
}
