// Entry point: the report command line, or the window (optionally on a profile file).
#include <QApplication>
#include <iostream>

#include "Ligne_commande.h"
#include "ORVALINEApp.h"

int main(int argc, char** argv) {
    if (orvaline::est_ligne_commande_rapport(argc, argv))
        return orvaline::executer_ligne_commande(argc, argv, std::cout, std::cerr);

    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("orvaline"));
    std::optional<QString> fichier;
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() > 1) fichier = arguments.at(1);
    return ORVALINEApp().executer(app, fichier);
}
