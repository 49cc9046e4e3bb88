// SPDX-License-Identifier: GPL-3.0-or-later
// The reference of the start-up measure: a bare Qt program that shows one 800 x 790 widget.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget w;
    w.setWindowTitle(QStringLiteral("Fenetre nue"));
    w.resize(800, 790);
    w.show();
    return app.exec();
}
