// Entry point: the report command line, or the window (optionally on a profile file).
#include <QApplication>
#include <iostream>

#include "Config.h"
#include "Impression_pdf.h"
#include "Ligne_commande.h"
#include "ORVALINEApp.h"

int main(int argc, char** argv) {
    if (orvaline::est_ligne_commande_rapport(argc, argv))
        return orvaline::executer_ligne_commande(argc, argv, std::cout, std::cerr);

    if (orvaline::est_ligne_commande_pdf(argc, argv)) {
        // The pages are drawn without a window, whatever display there is.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QApplication app(argc, argv);
        const auto config = orvaline::Config::choisir_chemin(orvaline::dossier_programme(argv[0]),
                                                             orvaline::Config::dossier_utilisateur());
        return orvaline::executer_ligne_commande_pdf(argc, argv, std::cerr, config);
    }

    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("orvaline"));
    std::optional<QString> fichier;
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() > 1) fichier = arguments.at(1);
    return ORVALINEApp().executer(app, fichier);
}
