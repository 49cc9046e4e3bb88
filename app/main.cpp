// Entry point: the commands that need no window first, then the window (optionally on a file).
#include <QApplication>
#include <QFile>
#include <iostream>

#include "Config.h"
#include "Dossier_execution.h"
#include "Impression_pdf.h"
#include "Ligne_commande.h"
#include "ORVALINEApp.h"
#include "Traductions.h"

int main(int argc, char** argv) {
    // Commands without a window, each recognised by its option; a new one is one more test here,
    // before the window's arguments are checked (they refuse every other option).
    if (orvaline::est_ligne_commande_rapport(argc, argv))
        return orvaline::executer_ligne_commande(argc, argv, std::cout, std::cerr);

    if (orvaline::est_ligne_commande_pdf(argc, argv)) {
        // The pages are drawn without a window, whatever display there is.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // Qt's warning about a missing runtime folder would be a second line on standard error.
        const Dossier_execution dossier_execution;
        int argc_qt = 1;
        QApplication app(argc_qt, argv);
        // A file refused is told in French, unless LANGUAGE asks for English or German.
        if (const QString langue = langue_explicite(); langue != QLatin1String("fr")) installer_langue(app, langue);
        const auto config = orvaline::Config::choisir_chemin(orvaline::dossier_programme(argv[0]),
                                                             orvaline::Config::dossier_utilisateur());
        return orvaline::executer_ligne_commande_pdf(argc, argv, std::cerr, config);
    }

    const orvaline::Lancement_fenetre lancement = orvaline::analyser_lancement_fenetre(argc, argv, std::cerr);
    if (lancement.code >= 0) return lancement.code;

    // Qt sees no argument of ours: a file named like one of its options stays a file.
    int argc_qt = 1;
    QApplication app(argc_qt, argv);
    QCoreApplication::setApplicationName(QStringLiteral("orvaline"));
    std::optional<QString> fichier;
    if (lancement.fichier) fichier = QFile::decodeName(lancement.fichier->c_str());
    return ORVALINEApp().executer(app, fichier);
}
