// SPDX-License-Identifier: GPL-3.0-or-later
// Entry point: the command line parsed once, then the mode it asks for: the commands that need no
// window, or the window (optionally on a file).
#include <QApplication>
#include <QFile>
#include <iostream>

#include "report/Arguments.h"
#include "profile/Config.h"
#include "app/Dossier_execution.h"
#include "dxf/Export_dxf.h"
#include "etat/Messages_profil.h"
#include "output/Impression_pdf.h"
#include "report/Ligne_commande.h"
#include "app/ORVALINEApp.h"
#include "app/Polices_systeme.h"
#include "app/Traductions.h"

int main(int argc, char** argv) {
    const orvaline::Commande commande = orvaline::analyser_arguments(argc, argv);
    switch (commande.mode) {
        case orvaline::Mode_commande::rapport:
        case orvaline::Mode_commande::aide:
        case orvaline::Mode_commande::version: {
            // No window: the core application alone carries the translations, in the window's language.
            int argc_qt = 1;
            QCoreApplication app(argc_qt, argv);
            installer_traductions(app);
            return orvaline::executer_rapport(commande, std::cout, std::cerr, {}, 0, traduire_qt);
        }
        case orvaline::Mode_commande::pdf: {
            if (commande.refuse()) return orvaline::refuser_arguments(commande, std::cerr);
            // The pages are drawn without a window, whatever display there is.
            qputenv("QT_QPA_PLATFORM", "offscreen");
            // Qt's warning about a missing runtime folder would be a second line on standard error.
            const Dossier_execution dossier_execution;
            int argc_qt = 1;
            QApplication app(argc_qt, argv);
            // A file refused is told in the window's language.
            installer_traductions(app);
            const auto config = orvaline::Config::choisir_chemin(orvaline::dossier_programme(argv[0]),
                                                                 orvaline::Config::dossier_utilisateur());
            return orvaline::executer_pdf(commande, std::cerr, config);
        }
        case orvaline::Mode_commande::dxf: {
            // No window: a refused survey is told in the window's language.
            int argc_qt = 1;
            QCoreApplication app(argc_qt, argv);
            installer_traductions(app);
            const auto config = orvaline::Config::choisir_chemin(orvaline::dossier_programme(argv[0]),
                                                                 orvaline::Config::dossier_utilisateur());
            return orvaline::executer_dxf(commande, std::cerr, config, traduire_qt);
        }
        case orvaline::Mode_commande::fenetre:
            break;
    }

    const orvaline::Lancement_fenetre lancement = orvaline::lancement_fenetre(commande, std::cerr);
    if (lancement.code >= 0) return lancement.code;

    // Qt sees no argument of ours: a file named like one of its options stays a file.
    int argc_qt = 1;
    // fontconfig reads its configuration while Qt connects to the display.
    Polices_systeme polices;
    QApplication app(argc_qt, argv);
    polices.attendre();
    QCoreApplication::setApplicationName(QStringLiteral("orvaline"));
    std::optional<QString> fichier;
    if (lancement.fichier) fichier = QFile::decodeName(lancement.fichier->c_str());
    return ORVALINEApp().executer(app, fichier);
}
