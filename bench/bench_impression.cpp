// SPDX-License-Identifier: GPL-3.0-or-later
// Printing the whole generated file (99 profiles of 150 points) to a PDF in memory: every page
// as "Imprimer tous les profils" draws it (summary, profile read, view prepared and drawn, bench
// page with every row over as many pages as it takes), through the same page painter as the
// printer, at 1200 dpi on A4; against the pages as they were printed before, one per profile with
// the bench table cut at the page's foot, in the same run.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <memory>

#include "etat/Etat_application.h"
#include "etat/Lecture_profil.h"
#include "bench/Fichier_genere.h"
#include "output/Hote_sans_fenetre.h"
#include "output/Impression.h"
#include "output/Impression_pdf.h"

namespace {

const QSize client = orvaline::CLIENT_PDF;

void imprimer(benchmark::State& state, bool complet) {
    orvaline::bench::Fichier_genere fichier;
    auto etat = std::make_unique<Etat_application>();
    Etat_application& e = *etat;
    orvaline::preparer_sans_fenetre(e, client);
    e.fichier.config = orvaline::Config(fichier.dossier() / "Config.cfg");
    Etat_fichier& f = e.fichier;
    if (!ouvrir_dans_etat(f, QString::fromStdString(fichier.chemin().string()))) state.SkipWithError("ouverture");

    Hote_sans_fenetre hote(client);
    Impression impression(e, hote);
    impression.pages_completes = complet;
    std::size_t octets = 0, pages = 0;
    for (auto _ : state) {
        QByteArray pdf;
        QBuffer tampon(&pdf);
        tampon.open(QIODevice::WriteOnly);
        const Bilan_impression bilan = orvaline::ecrire_pdf_tous(impression, tampon, QString());
        if (bilan.nb_profils != 99) state.SkipWithError("pages");
        tampon.close();
        octets = static_cast<std::size_t>(pdf.size());
        pages = bilan.profils_des_pages.size();
    }
    state.counters["octets_pdf"] = static_cast<double>(octets);
    state.counters["pages"] = static_cast<double>(pages);
}

void BM_Imprimer_99_profils_pdf(benchmark::State& state) { imprimer(state, true); }
void BM_Imprimer_99_profils_pdf_tronque(benchmark::State& state) { imprimer(state, false); }
BENCHMARK(BM_Imprimer_99_profils_pdf_tronque)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Imprimer_99_profils_pdf)->Unit(benchmark::kMillisecond);

}  // namespace
