// The packer's time per font (goal: at most 5 ms), and its tables for 1,000
// random edits of the built-in font (one to five glyphs redrawn) against the
// lower bound, reported as counters of BM_MilleEditions:
//   bench_police --benchmark_filter=MilleEditions

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

#include "police/Empaquetage.h"
#include "tests/support/PolicesEssai.h"

namespace {

std::vector<kalvix::Police> Editions(int nombre) {
    std::mt19937 alea(2026);
    std::vector<kalvix::Police> polices;
    for (int i = 0; i < nombre; ++i) polices.push_back(kalvix::test::EditionAleatoire(alea));
    return polices;
}

void BM_EmpaqueterPoliceIntegree(benchmark::State& etat) {
    for (auto _ : etat) benchmark::DoNotOptimize(kalvix::Empaqueter(kalvix::PoliceIntegree()));
}
BENCHMARK(BM_EmpaqueterPoliceIntegree)->Unit(benchmark::kMicrosecond);

// The packer's own layout of the built-in glyphs, and the bound.
void BM_EmpaqueterPoliceIntegreeAuPlusCourt(benchmark::State& etat) {
    for (auto _ : etat) {
        const auto table = kalvix::EmpaqueterAuPlusCourt(kalvix::PoliceIntegree());
        etat.counters["longueur"] = static_cast<double>(table.rangees.size());
    }
    etat.counters["borne"] = kalvix::BorneInferieure(kalvix::PoliceIntegree());
}
BENCHMARK(BM_EmpaqueterPoliceIntegreeAuPlusCourt)->Unit(benchmark::kMicrosecond);

void BM_EmpaqueterPoliceEditee(benchmark::State& etat) {
    const std::vector<kalvix::Police> polices = Editions(64);
    std::size_t i = 0;
    for (auto _ : etat) benchmark::DoNotOptimize(kalvix::Empaqueter(polices[i++ % polices.size()]));
}
BENCHMARK(BM_EmpaqueterPoliceEditee)->Unit(benchmark::kMicrosecond);

void BM_BorneInferieure(benchmark::State& etat) {
    const std::vector<kalvix::Police> polices = Editions(64);
    std::size_t i = 0;
    for (auto _ : etat)
        benchmark::DoNotOptimize(kalvix::BorneInferieure(polices[i++ % polices.size()]));
}
BENCHMARK(BM_BorneInferieure)->Unit(benchmark::kMicrosecond);

void BM_MilleEditions(benchmark::State& etat) {
    const std::vector<kalvix::Police> polices = Editions(1000);
    for (auto _ : etat) {
        double longueurs = 0, bornes = 0;
        int ecartMax = 0, aLaBorne = 0, tiennent = 0, plusLongue = 0, plusCourte = 1000;
        for (const kalvix::Police& police : polices) {
            const int longueur = static_cast<int>(kalvix::Empaqueter(police).rangees.size());
            const int borne = kalvix::BorneInferieure(police);
            longueurs += longueur;
            bornes += borne;
            ecartMax = std::max(ecartMax, longueur - borne);
            aLaBorne += longueur == borne;
            tiennent += longueur <= kalvix::kLignesTableMax;
            plusLongue = std::max(plusLongue, longueur);
            plusCourte = std::min(plusCourte, longueur);
        }
        etat.counters["longueur_moyenne"] = longueurs / 1000;
        etat.counters["borne_moyenne"] = bornes / 1000;
        etat.counters["ecart_max"] = ecartMax;
        etat.counters["a_la_borne"] = aLaBorne;
        etat.counters["tiennent"] = tiennent;
        etat.counters["plus_courte"] = plusCourte;
        etat.counters["plus_longue"] = plusLongue;
    }
}
BENCHMARK(BM_MilleEditions)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
