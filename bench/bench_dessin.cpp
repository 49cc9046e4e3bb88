// SPDX-License-Identifier: GPL-3.0-or-later
// What an operator feels of the drawing, on the generated file of 99 x 150 points: moving to the
// next profile (read, pass, drawing on an 800 x 800 image), and the profile view drawn on an A4
// page image at 300 dpi.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <memory>

#include "views/Ecran_profil.h"
#include "views/Effacement.h"
#include "etat/Etat_application.h"
#include "etat/Lecture_profil.h"
#include "bench/Fichier_genere.h"

namespace {

const QSize client(800, 800);

// The generated file opened as the open command leaves it, with the window's drawing resources.
struct Vue_ouverte {
    orvaline::bench::Fichier_genere fichier;
    std::unique_ptr<Etat_application> etat = std::make_unique<Etat_application>();
    bool ok = false;

    Vue_ouverte() {
        Etat_application& e = *etat;
        e.ressources.creer_polices();
        e.ressources.creer_stylos();
        e.ressources.charger_bitmaps_demarrage(1184);
        e.cadre.largeur_fenetre = client.width();
        e.fichier.config = orvaline::Config(fichier.dossier() / "Config.cfg");
        Etat_fichier& f = e.fichier;
        ok = ouvrir_dans_etat(f, QString::fromStdString(fichier.chemin().string())).ok();
        e.vue.reperes.curseur_y = 400;
    }
};

// Next profile: the profile read from the file, the view's preparation, and its drawing with the
// tick's erase of the drawing area, on an image of the client's size.
void BM_Profil_suivant_dessine(benchmark::State& state) {
    Vue_ouverte v;
    if (!v.ok) state.SkipWithError("ouverture");
    Etat_application& e = *v.etat;
    orvaline::Etat_collection& c = e.fichier.collection;
    QImage image(client, QImage::Format_RGB32);
    image.fill(Qt::white);
    const Effacement effacement{{QRect(QPoint(0, 127), QPoint(client.width() - 1, client.height() - 1))}, false};
    for (auto _ : state) {
        c.profil_courant = c.profil_courant % c.nb_profil + 1;
        if (!e.fichier.fichier.lire_profil(c, e.fichier.config)) state.SkipWithError("lecture");
        Ecran_profil::preparer(e, client);
        QPainter p(&image);
        Ecran_profil::dessiner(p, {e.vue.plan, e.ressources, effacement}, client);
    }
    benchmark::DoNotOptimize(image.constBits());
}
BENCHMARK(BM_Profil_suivant_dessine)->Unit(benchmark::kMillisecond);

// The profile view of an 800 x 800 client drawn on an A4 page image at 300 dpi (2480 x 3508
// pixels, a scale of 3.1), the print layout erased whole first.
void BM_Vue_page_A4_300dpi(benchmark::State& state) {
    Vue_ouverte v;
    if (!v.ok) state.SkipWithError("ouverture");
    Etat_application& e = *v.etat;
    Ecran_profil::preparer(e, client, orvaline::Disposition_vue::impression);
    QImage page(2480, 3508, QImage::Format_RGB32);
    page.fill(Qt::white);
    for (auto _ : state) {
        QPainter p(&page);
        Ecran_profil::dessiner(p, {e.vue.plan, e.ressources, Effacement::tout(client)}, page.size());
    }
    benchmark::DoNotOptimize(page.constBits());
}
BENCHMARK(BM_Vue_page_A4_300dpi)->Unit(benchmark::kMillisecond);

}  // namespace
