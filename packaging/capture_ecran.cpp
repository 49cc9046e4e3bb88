// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the main window on a sample file, as the operator first sees it on an 1184 x 864 panel,
// into a PNG picture for the software centre: capture_ecran SORTIE.png FICHIER.log
// Runs on the offscreen platform (the screen's size comes from ecran_1184x864.json).
#include <QApplication>
#include <QFile>
#include <QTimer>
#include <cstdio>

#include "app/Dossier_execution.h"
#include "app/ORVALINEDlg.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage : capture_ecran SORTIE.png FICHIER.log\n");
        return 2;
    }
    const Dossier_execution dossier_execution;  // no warning line in the build's output
    int argc_qt = 1;
    QApplication app(argc_qt, argv);
    ORVALINEDlg dlg;
    if (!dlg.demarrer(QFile::decodeName(argv[2]))) {
        std::fprintf(stderr, "capture_ecran : %s n'a pas pu être ouvert\n", argv[2]);
        return 1;
    }
    dlg.show();
    int code = 1;
    // The first passes run on the window's timers: the picture is taken once they have drawn.
    QTimer::singleShot(1500, &app, [&] {
        code = dlg.grab().save(QFile::decodeName(argv[1]), "PNG") ? 0 : 1;
        if (code != 0) std::fprintf(stderr, "capture_ecran : %s non écrit\n", argv[1]);
        QCoreApplication::exit(code);
    });
    app.exec();
    return code;
}
