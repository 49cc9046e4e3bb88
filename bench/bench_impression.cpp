// Printing the whole generated file (99 profiles of 150 points) to a PDF in memory: every page
// as "Imprimer tous les profils" draws it (profile read, view prepared and drawn, bench page),
// through the same page painter as the printer, at 1200 dpi on A4.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <memory>

#include "Etat_application.h"
#include "Lecture_profil.h"
#include "Fichier_genere.h"
#include "Hote_sans_fenetre.h"
#include "Impression.h"
#include "Impression_pdf.h"

namespace {

const QSize client = orvaline::CLIENT_PDF;

void BM_Imprimer_99_profils_pdf(benchmark::State& state) {
    orvaline::bench::Fichier_genere fichier;
    auto etat = std::make_unique<Etat_application>();
    Etat_application& e = *etat;
    orvaline::preparer_sans_fenetre(e, client);
    e.fichier.config = orvaline::Config(fichier.dossier() / "Config.cfg");
    Etat_fichier& f = e.fichier;
    if (!ouvrir_dans_etat(f, QString::fromStdString(fichier.chemin().string()))) state.SkipWithError("ouverture");

    Hote_sans_fenetre hote(client);
    Impression impression(e, hote);
    std::size_t octets = 0;
    for (auto _ : state) {
        QByteArray pdf;
        QBuffer tampon(&pdf);
        tampon.open(QIODevice::WriteOnly);
        const Bilan_impression bilan = orvaline::ecrire_pdf_tous(impression, tampon, QString());
        if (bilan.profils_des_pages.size() != 99) state.SkipWithError("pages");
        tampon.close();
        octets = static_cast<std::size_t>(pdf.size());
    }
    state.counters["octets_pdf"] = static_cast<double>(octets);
}
BENCHMARK(BM_Imprimer_99_profils_pdf)->Unit(benchmark::kMillisecond);

}  // namespace
