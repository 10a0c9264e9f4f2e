// Cost of running a program that ends at once (/bin/true), as asm.bat is run
// while the window paints (the watched wait: output, stop requests, signals)
// against the plain blocking wait. The watched wait must see the end as soon
// as it happens, not at its next period.
#include <benchmark/benchmark.h>

#include "processus/ExecuteurPosix.h"

namespace {

void BM_AttenteBloquante(benchmark::State& etat) {
    for (auto _ : etat) {
        const kalvix::ResultatExecution r = kalvix::Executer({"/bin/true"});
        benchmark::DoNotOptimize(r.statut);
    }
}
BENCHMARK(BM_AttenteBloquante)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_AttenteSurveillee(benchmark::State& etat) {
    kalvix::OptionsExecution options;
    options.surSortie = [](std::string_view) {};
    options.pendantAttente = [] {};
    options.abandonner = [] { return false; };
    options.heriterEntree = false;
    for (auto _ : etat) {
        const kalvix::ResultatExecution r = kalvix::Executer({"/bin/true"}, options);
        benchmark::DoNotOptimize(r.statut);
    }
}
BENCHMARK(BM_AttenteSurveillee)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
