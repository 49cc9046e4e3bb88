#include "ORVALINEApp.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "ORVALINEDlg.h"

int ORVALINEApp::executer(QApplication& app, const std::optional<QString>& fichier) {
    // French texts are the source; English and German follow the system language when shipped.
    QTranslator traduction;
    if (traduction.load(QLocale(), QStringLiteral("orvaline"), QStringLiteral("_"), QStringLiteral(":/i18n")))
        app.installTranslator(&traduction);

    // The main window's own close ends the application, even with its modeless windows open.
    app.setQuitOnLastWindowClosed(false);
    ORVALINEDlg dlg;
    QObject::connect(&dlg, &ORVALINEDlg::fermee, &app, [] { QCoreApplication::exit(0); });
    if (!dlg.demarrer(fichier)) return 1;
    dlg.show();
    const int code = app.exec();
    return dlg.quitte() ? 1 : code;
}
