// SPDX-License-Identifier: GPL-3.0-or-later
// Opening, browsing, the metrics of one profile and apply-to-all on a file of 99 x 150 points,
// each against the baseline it is judged by.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <memory>
#include <vector>

#include "geometry/Appliquer_tous.h"
#include "profile/Bloc_profil.h"
#include "geometry/Calcul_mesures.h"
#include "geometry/Figures_profil.h"
#include "profile/Ecriture_atomique.h"
#include "bench/Fichier_genere.h"
#include "profile/Index_fichier.h"
#include "profile/Lecture_disque.h"
#include "geometry/Plan_profil.h"
#include "geometry/Proposition_forage.h"

using namespace orvaline;

namespace {

const bench::Fichier_genere& fichier_genere() {
    static const bench::Fichier_genere f;
    return f;
}

const Parametres_passe PASSE{800, 600, false, false, false};

// The generated file opened as the open command leaves it, with the view state of its passes.
struct Fichier_ouvert {
    std::unique_ptr<Etat_collection> etat = std::make_unique<Etat_collection>();
    Config config{fichier_genere().dossier() / "Config.cfg"};
    Fichier_profils f;
    Mesures_profil m;
    Reperes_vue vue;
    bool ok = false;

    Fichier_ouvert() { ok = f.ouvrir(fichier_genere().chemin()) && f.lire_tous(*etat, config); }
};

// What apply-to-all starts from: the generated file restored and opened, profile 1 shown with its
// figures.
std::unique_ptr<Fichier_ouvert> ouvrir_pour_lot(benchmark::State& state) {
    fichier_genere().restaurer();
    auto o = std::make_unique<Fichier_ouvert>();
    if (!o->ok) state.SkipWithError("ouverture");
    calculer_figures(*o->etat, o->m);
    return o;
}

// Baseline of opening: the file read once from the disk, its blocks found and each parsed once,
// in order.
void BM_Analyse_sequentielle(benchmark::State& state) {
    const auto& g = fichier_genere();
    auto profil = std::make_unique<Profil>();
    for (auto _ : state) {
        std::string contenu;
        Etat_disque etat;
        Index_fichier index;
        if (!lire_entree(g.chemin(), TAILLE_MAX_FICHIER, contenu, &etat) ||
            !indexer_fichier(contenu, index))
            state.SkipWithError("lecture");
        for (std::size_t b = 0; b < index.blocs.size(); ++b) {
            Forage_lu forage;
            int lus = 0;
            if (!lire_bloc(index.bloc(contenu, b), index.blocs[b].ligne, *profil, forage, lus))
                state.SkipWithError("bloc illisible");
        }
        benchmark::DoNotOptimize(profil->raie1().nb_points);
    }
}
BENCHMARK(BM_Analyse_sequentielle)->Unit(benchmark::kMillisecond);

// The open command: the file checked and indexed, every profile read once, then profile 1.
void BM_Ouverture(benchmark::State& state) {
    const auto& g = fichier_genere();
    auto etat = std::make_unique<Etat_collection>();
    Config config(g.dossier() / "Config.cfg");
    for (auto _ : state) {
        Fichier_profils f;
        if (!f.ouvrir(g.chemin()) || !f.lire_tous(*etat, config)) state.SkipWithError("ouverture");
        benchmark::DoNotOptimize(etat->profil.raie1().nb_points);
    }
}
BENCHMARK(BM_Ouverture)->Unit(benchmark::kMillisecond);

// The next-profile command: the profile read from the file, then the view's pass.
void BM_Profil_suivant(benchmark::State& state) {
    Fichier_ouvert o;
    if (!o.ok) state.SkipWithError("ouverture");
    auto& [etat, config, f, m, vue, ok] = o;
    for (auto _ : state) {
        etat->profil_courant = etat->profil_courant % etat->nb_profil + 1;
        if (!f.lire_profil(*etat, config)) state.SkipWithError("lecture");
        calculer_figures(*etat, m);
        disposer_profil(*etat, m, vue, PASSE);
        benchmark::DoNotOptimize(m.banquette_moyenne);
    }
}
BENCHMARK(BM_Profil_suivant)->Unit(benchmark::kMicrosecond);

// The metrics of one profile of 150 points: its figures, then one view pass (scale, layout, the
// cursor's face search, hole positions, each point's burden).
void BM_Mesures_profil(benchmark::State& state) {
    Fichier_ouvert o;
    if (!o.ok) state.SkipWithError("ouverture");
    auto& [etat, config, f, m, vue, ok] = o;
    vue.curseur_y = 400;
    for (auto _ : state) {
        calculer_figures(*etat, m);
        disposer_profil(*etat, m, vue, PASSE);
        benchmark::DoNotOptimize(m.banquette_moyenne);
    }
}
BENCHMARK(BM_Mesures_profil)->Unit(benchmark::kMicrosecond);

// Baseline of apply-to-all: one durable atomic rewrite of a file of the same size.
void BM_Reecriture_atomique(benchmark::State& state) {
    const auto& g = fichier_genere();
    const auto cible = g.dossier() / "copie.log";
    for (auto _ : state) {
        if (!ecrire_atomique(cible, g.contenu(), "copie.tmp")) state.SkipWithError("ecriture");
    }
}
BENCHMARK(BM_Reecriture_atomique)->Unit(benchmark::kMillisecond);

// "Appliquer à tous les profils" with every value selected: 99 reads and passes, one rewrite.
void BM_Appliquer_tous(benchmark::State& state) {
    const auto& g = fichier_genere();
    const auto o = ouvrir_pour_lot(state);
    auto& [etat, config, f, m, vue, ok] = *o;
    const Selection_appliquer tout{true, true, true, true, true, true};
    for (auto _ : state) {
        if (!appliquer_a_tous(f, *etat, config, m, tout)) state.SkipWithError("appliquer");
    }
    g.restaurer();
}
BENCHMARK(BM_Appliquer_tous)->Unit(benchmark::kMillisecond);

// Processor time of this thread, in milliseconds: what is left of a wall time is the wait for the disk.
double cpu_ms() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// The goal's ratio measured in pairs: each iteration runs apply-to-all and then one durable rewrite
// of a file of the same size, so that both meet the disk and the host in the same state (on a
// shared virtual machine the fsync and even the processor's speed vary by half from one second to
// the next). Reported: the medians of the pairs' ratio, of each side's wall time and of each side's
// processor time.
void BM_Appliquer_tous_rapport(benchmark::State& state) {
    using horloge = std::chrono::steady_clock;
    using ms = std::chrono::duration<double, std::milli>;
    const auto& g = fichier_genere();
    const auto o = ouvrir_pour_lot(state);
    auto& [etat, config, f, m, vue, ok] = *o;
    const Selection_appliquer tout{true, true, true, true, true, true};
    const auto cible = g.dossier() / "copie.log";
    std::vector<double> appliquer, reecriture, rapports, cpu_appliquer, cpu_reecriture;
    for (auto _ : state) {
        const double c0 = cpu_ms();
        const auto t0 = horloge::now();
        if (!appliquer_a_tous(f, *etat, config, m, tout)) state.SkipWithError("appliquer");
        const auto t1 = horloge::now();
        const double c1 = cpu_ms();
        if (!ecrire_atomique(cible, g.contenu(), "copie.tmp")) state.SkipWithError("ecriture");
        const auto t2 = horloge::now();
        const double c2 = cpu_ms();
        appliquer.push_back(ms(t1 - t0).count());
        reecriture.push_back(ms(t2 - t1).count());
        rapports.push_back(appliquer.back() / reecriture.back());
        cpu_appliquer.push_back(c1 - c0);
        cpu_reecriture.push_back(c2 - c1);
    }
    const auto mediane = [](std::vector<double> v) {
        if (v.empty()) return 0.0;
        std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
        return v[v.size() / 2];
    };
    state.counters["appliquer_ms"] = mediane(appliquer);
    state.counters["reecriture_ms"] = mediane(reecriture);
    state.counters["rapport"] = mediane(rapports);
    state.counters["cpu_appliquer_ms"] = mediane(cpu_appliquer);
    state.counters["cpu_reecriture_ms"] = mediane(cpu_reecriture);
    g.restaurer();
}
BENCHMARK(BM_Appliquer_tous_rapport)->Unit(benchmark::kMillisecond);

// For comparison: the same batch written as one durable rewrite per profile.
void BM_Appliquer_tous_profil_par_profil(benchmark::State& state) {
    const auto& g = fichier_genere();
    const auto o = ouvrir_pour_lot(state);
    auto& [etat, config, f, m, vue, ok] = *o;
    const Valeurs_appliquees v = Valeurs_appliquees::depuis(*etat, m);
    for (auto _ : state) {
        for (etat->profil_courant = 1; etat->profil_courant <= etat->nb_profil; ++etat->profil_courant) {
            if (!f.lire_profil(*etat, config)) state.SkipWithError("lecture");
            calculer_figures(*etat, m);
            Valeurs_forage& e = etat->profil.forage;
            e.distance = v.distance;
            e.angle = v.angle;
            e.profondeur = profondeur_pour_surprofondeur(v.surprofondeur, etat->profil.ht_max, v.angle);
            e.bourrage = v.bourrage;
            etat->profil.forage.pourcentage = static_cast<int>(v.pourcentage);
            etat->profil.forage.banquette = v.banquette;
            if (!f.ecrire_profil(*etat)) state.SkipWithError("ecriture");
        }
        etat->profil_courant = 1;
        f.lire_profil(*etat, config);
    }
    g.restaurer();
}
BENCHMARK(BM_Appliquer_tous_profil_par_profil)->Unit(benchmark::kMillisecond);

// The 99 profiles of the generated file with their figures (face height HT_0).
std::vector<Profil> profils_poses(benchmark::State& state) {
    Fichier_ouvert o;
    if (!o.ok) state.SkipWithError("ouverture");
    std::vector<Profil> profils;
    for (o.etat->profil_courant = 1; o.etat->profil_courant <= o.etat->nb_profil; ++o.etat->profil_courant) {
        if (!o.f.lire_profil(*o.etat, o.config)) state.SkipWithError("lecture");
        calculer_figures(*o.etat, o.m);
        profils.push_back(o.etat->profil);
    }
    return profils;
}

// The proposed hole of every profile of the file ("Proposer pour tous les profils" and the report).
void BM_Propositions_tous(benchmark::State& state) {
    const std::vector<Profil> profils = profils_poses(state);
    for (auto _ : state) {
        for (const Profil& p : profils) benchmark::DoNotOptimize(proposer_forage(p).propose.distance);
    }
    state.counters["profils"] = static_cast<double>(profils.size());
}
BENCHMARK(BM_Propositions_tous)->Unit(benchmark::kMillisecond);

// The goal's yardstick in the same run: each iteration runs the 99 proposals, then one view pass
// of every profile of the file (the view's figures of the whole file), back to back. Reported: the
// medians of each side's time and of the pairs' ratio.
void BM_Propositions_tous_passe(benchmark::State& state) {
    using horloge = std::chrono::steady_clock;
    using ms = std::chrono::duration<double, std::milli>;
    std::vector<Profil> profils = profils_poses(state);
    auto etat = std::make_unique<Etat_collection>();
    Mesures_profil m;
    Reperes_vue vue;
    std::vector<double> propositions, passes, rapports;
    for (auto _ : state) {
        const auto t0 = horloge::now();
        for (const Profil& p : profils) benchmark::DoNotOptimize(proposer_forage(p).propose.distance);
        const auto t1 = horloge::now();
        for (const Profil& p : profils) {
            etat->profil = p;
            calculer_figures(*etat, m);
            disposer_profil(*etat, m, vue, PASSE);
            benchmark::DoNotOptimize(m.banquette_moyenne);
        }
        const auto t2 = horloge::now();
        propositions.push_back(ms(t1 - t0).count());
        passes.push_back(ms(t2 - t1).count());
        rapports.push_back(propositions.back() / passes.back());
    }
    const auto mediane = [](std::vector<double> v) {
        if (v.empty()) return 0.0;
        std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
        return v[v.size() / 2];
    };
    state.counters["propositions_ms"] = mediane(propositions);
    state.counters["passes_ms"] = mediane(passes);
    state.counters["rapport"] = mediane(rapports);
}
BENCHMARK(BM_Propositions_tous_passe)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
