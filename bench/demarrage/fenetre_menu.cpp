// SPDX-License-Identifier: GPL-3.0-or-later
// The second reference of the start-up measure: the bare window with what any working window
// has, a menu bar and a line of text, so that the cost of Qt's fonts and menu bar shows apart.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow w;
    w.setWindowTitle(QStringLiteral("Fenetre menu"));
    for (const char* titre : {"Fichier", "Orvaline", "Fenêtre"}) w.menuBar()->addMenu(QString::fromUtf8(titre));
    w.setCentralWidget(new QLabel(QStringLiteral("Mesure du pied de front"), &w));
    w.resize(800, 790);
    w.show();
    return app.exec();
}
