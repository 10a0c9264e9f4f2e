// The live emulation's chain, step by step, on the calling thread: source
// generated in memory, gpasm in a private folder, HEX read, board loaded
// and its first fields run. Over a series of edits that each change the
// firmware: median and 95th percentile of the whole, and of each step, so
// that gpasm's share of the latency is stated (bench/ui/bench_direct gives
// the latency up to the picture painted on the screen).

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <vector>

#include "direct/AssembleurGpasm.h"
#include "direct/ChaineDirecte.h"

namespace {

using namespace kalvix;

// Processor time of the children that have ended (gpasm), in ms.
double MsProcesseurEnfants() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    const auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

double Quantile(std::vector<double> v, double q) {
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<std::size_t>(q * double(v.size())))];
}

void ChaineParEtape(benchmark::State& etat) {
    AssembleurGpasm gpasm;
    if (gpasm.Trouver().empty()) {
        etat.SkipWithError("gpasm absent");
        return;
    }
    ChaineDirecte chaine(gpasm);
    std::vector<double> total, source, assemblage, emulation;
    const double processeurAvant = MsProcesseurEnfants();
    int i = 0;
    for (auto _ : etat) {
        DemandeDirecte demande;
        demande.combinaison = 1;
        demande.parametres.posHor = 10 + i % 20;
        demande.parametres.posVert = 20 + i % 100;
        demande.parametres.messages[0] = std::string(1 + i % 11, static_cast<char>('A' + i % 26));
        ++i;
        const ResultatDirect r = chaine.Construire(demande, [] { return false; });
        if (r.issue != IssueDirecte::Pret) {
            etat.SkipWithError(r.message.c_str());
            return;
        }
        source.push_back(r.msSource);
        assemblage.push_back(r.msAssemblage);
        emulation.push_back(r.msEmulation);
        total.push_back(r.msSource + r.msAssemblage + r.msEmulation);
    }
    etat.counters["mediane_ms"] = Quantile(total, 0.5);
    etat.counters["p95_ms"] = Quantile(total, 0.95);
    etat.counters["source_ms"] = Quantile(source, 0.5);
    etat.counters["gpasm_ms"] = Quantile(assemblage, 0.5);
    etat.counters["emulation_ms"] = Quantile(emulation, 0.5);
    // gpasm's own processor time, which the machine's load does not lengthen.
    etat.counters["gpasm_cpu_ms"] =
        (MsProcesseurEnfants() - processeurAvant) / static_cast<double>(total.size());
    etat.counters["part_gpasm_pct"] = 100 * Quantile(assemblage, 0.5) / Quantile(total, 0.5);
}
BENCHMARK(ChaineParEtape)->Iterations(60)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
