// SPDX-License-Identifier: GPL-3.0-or-later
// "orvaline --report FILES... --output OUT" over 2,000 copies of the generated 99-profile file, with
// one thread and with two in the same iteration, each run in a child process of its own so that
// its peak resident memory is its own: the time ratio and the memory against one file's report.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "report/Arguments.h"
#include "bench/Fichier_genere.h"
#include "report/Ligne_commande.h"

using namespace orvaline;
namespace fs = std::filesystem;

namespace {

struct Mesure {
    double secondes = 0.0;
    double memoire_mo = 0.0;  // peak resident memory of the run
    double processeur = 0.0;  // processor time of the run, user and system, in seconds
    bool ok = false;
};

// The report of fichiers into sortie on ouvriers threads, in a child process; the output is
// removed afterwards, outside the time measured.
Mesure mesurer(const std::vector<std::string>& fichiers, const fs::path& sortie, const fs::path& config,
               unsigned ouvriers) {
    Mesure m;
    const auto debut = std::chrono::steady_clock::now();
    const pid_t fils = ::fork();
    if (fils < 0) return m;
    if (fils == 0) {
        std::vector<std::string> args = {"orvaline", "--report"};
        args.insert(args.end(), fichiers.begin(), fichiers.end());
        args.insert(args.end(), {"--output", sortie.string()});
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        std::ostringstream out, err;
        ::_exit(executer_rapport(analyser_arguments(static_cast<int>(argv.size()), argv.data()), out, err, config,
                                 ouvriers));
    }
    int statut = 0;
    struct rusage ru {};
    const bool fini = ::wait4(fils, &statut, 0, &ru) == fils;
    m.secondes = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
    m.memoire_mo = static_cast<double>(ru.ru_maxrss) / 1024.0;
    const auto secondes = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    m.processeur = secondes(ru.ru_utime) + secondes(ru.ru_stime);
    m.ok = fini && WIFEXITED(statut) && WEXITSTATUS(statut) == 0;
    std::error_code ec;
    fs::remove(sortie, ec);
    return m;
}

// The yardstick of the ratio: what two threads give on this host at this moment, a fixed sum
// computed on one thread, then split between two. The scheduler shares the processors between
// sessions (autogroup), so that a busy host may give a session's two threads no more than one.
double calcul_pur(unsigned fils) {
    constexpr long total = 600'000'000;
    const auto debut = std::chrono::steady_clock::now();
    {
        std::vector<std::jthread> t;
        for (unsigned k = 0; k < fils; ++k)
            t.emplace_back([n = total / fils] {
                double x = 0.0;
                for (long i = 0; i < n; ++i) x += static_cast<double>(i) * 1e-9;
                benchmark::DoNotOptimize(x);
            });
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
}

// state.range(0) names for the generated file (200 for a quick look, 2,000 for the figures) (hard links: each is read through its own name, as
// copies are, without filling the disk).
void BM_Rapport_fichiers_sortie(benchmark::State& state) {
    const bench::Fichier_genere g;
    const auto n = static_cast<std::size_t>(state.range(0));
    std::vector<std::string> fichiers;
    for (std::size_t i = 0; i < n; ++i) {
        const fs::path p = g.dossier() / ("copie_" + std::to_string(i) + ".log");
        fs::create_hard_link(g.chemin(), p);
        fichiers.push_back(p.string());
    }
    const fs::path sortie = g.dossier() / "rapport.json", config = g.dossier() / "Config.cfg";
    Mesure un_fichier, un, deux;
    double calcul_1 = 0.0, calcul_2 = 0.0;
    for (auto _ : state) {
        un_fichier = mesurer({fichiers.front()}, sortie, config, 2);
        un = mesurer(fichiers, sortie, config, 1);
        deux = mesurer(fichiers, sortie, config, 2);
        calcul_1 = calcul_pur(1);
        calcul_2 = calcul_pur(2);
        if (!un_fichier.ok || !un.ok || !deux.ok) state.SkipWithError("rapport");
        state.SetIterationTime(un.secondes + deux.secondes);
    }
    state.counters["s_1_fil"] = un.secondes;
    state.counters["s_2_fils"] = deux.secondes;
    state.counters["cpu_1_fil"] = un.processeur;
    state.counters["cpu_2_fils"] = deux.processeur;
    state.counters["rapport_2_sur_1"] = deux.secondes / un.secondes;
    state.counters["etalon_2_sur_1"] = calcul_2 / calcul_1;
    state.counters["Mo_1_fichier"] = un_fichier.memoire_mo;
    state.counters["Mo_1_fil"] = un.memoire_mo;
    state.counters["Mo_2_fils"] = deux.memoire_mo;
}
BENCHMARK(BM_Rapport_fichiers_sortie)->Arg(200)->Arg(2000)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
