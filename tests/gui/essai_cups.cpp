// SPDX-License-Identifier: GPL-3.0-or-later
// Prints every profile of a profile file to a named printer through QPrinter's native path, as
// "Imprimer tous les profils" does, for the print-server test. Usage: essai_cups PRINTER FILE.log JOB
#include <QApplication>
#include <QPrinter>
#include <QPrinterInfo>
#include <cstdio>
#include <memory>

#include "etat/Etat_application.h"
#include "etat/Lecture_profil.h"
#include "output/Hote_sans_fenetre.h"
#include "output/Impression.h"
#include "output/Impression_pdf.h"

// Checks the arguments, the printer and the file in turn, then prints without a window. Returns 2
// when one of these checks fails, 1 when the number of profiles printed differs from the number in
// the file, 0 otherwise.
int main(int argc, char** argv) {
    // Must be set before QApplication is built, since Qt picks its platform plugin there. A value
    // already in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage : essai_cups IMPRIMANTE FICHIER.log TRAVAIL\n");
        return 2;
    }
    const QString imprimante_nom = QString::fromLocal8Bit(argv[1]);
    if (QPrinterInfo::printerInfo(imprimante_nom).isNull()) {
        std::fprintf(stderr, "imprimante inconnue : %s\n", argv[1]);
        return 2;
    }
    auto etat = std::make_unique<Etat_application>();
    const QSize client(800, 790);
    Hote_sans_fenetre hote(client);
    // The state is prepared for the same client size as the host, before a file is opened in it.
    orvaline::preparer_sans_fenetre(*etat, client);
    Etat_fichier& f = etat->fichier;
    // The settings path is the profile file's name with .cfg added.
    f.config = orvaline::Config(std::string(argv[2]) + ".cfg");
    if (!ouvrir_dans_etat(f, QString::fromLocal8Bit(argv[2]))) {
        std::fprintf(stderr, "lecture impossible : %s\n", argv[2]);
        return 2;
    }

    QPrinter imprimante(QPrinter::HighResolution);
    imprimante.setOutputFormat(QPrinter::NativeFormat);
    imprimante.setPrinterName(imprimante_nom);
    imprimante.setPageOrientation(QPageLayout::Portrait);
    imprimante.setDocName(QString::fromLocal8Bit(argv[3]));
    Impression impression(*etat, hote);
    const Bilan_impression bilan = impression.imprimer_pages(imprimante, Pages::tous);
    std::printf("pages %zu\n", bilan.profils_des_pages.size());
    // Compares profiles, not the page count printed above.
    return bilan.nb_profils == f.collection.nb_profil ? 0 : 1;
}
