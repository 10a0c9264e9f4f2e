// The packer's time per font (goal: at most 5 ms), and its tables for 1,000
// random edits of the built-in font (one to five glyphs redrawn) against the
// lower bound, reported as counters of BM_MilleEditions:
//   bench_police --benchmark_filter=MilleEditions
// Near the limit, where the quick layout may pass $0FF and the exact search
// runs, the same for 200 fonts whose bound is 249 or 250 rows:
//   bench_police --benchmark_filter=PresDeLaLimite

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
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

// Edits of the built-in font redrawn glyph after glyph until the lower bound
// comes within a row of the limit (249 or 250 rows): fonts that may or may
// not fit, where the quick layout is often a row or two too long and the
// exact search decides.
std::vector<kalvix::Police> PresDeLaLimite(int nombre) {
    std::vector<kalvix::Police> polices;
    for (int graine = 0; static_cast<int>(polices.size()) < nombre; ++graine) {
        std::mt19937 alea(static_cast<unsigned>(graine));
        kalvix::Police police = kalvix::PoliceIntegree();
        for (int essai = 0; essai < 1000; ++essai) {
            if (kalvix::BorneInferieure(police) >= kalvix::kLignesTableMax - 1) break;
            kalvix::Police edition = police;
            auto& glyphe = edition.glyphes[std::uniform_int_distribution<std::size_t>(0, 41)(alea)];
            for (uint8_t& rangee : glyphe)
                rangee = static_cast<uint8_t>(std::uniform_int_distribution<int>(0, 31)(alea));
            if (kalvix::BorneInferieure(edition) <= kalvix::kLignesTableMax) police = edition;
        }
        if (kalvix::BorneInferieure(police) >= kalvix::kLignesTableMax - 1)
            polices.push_back(police);
    }
    return polices;
}

// The packer's time on such fonts, the two of the tests among them.
void BM_EmpaqueterPresDeLaLimite(benchmark::State& etat) {
    std::vector<kalvix::Police> polices = PresDeLaLimite(62);
    polices.push_back(kalvix::test::PoliceQuiTientDansUnAutreOrdre());
    polices.push_back(kalvix::test::PoliceALaBorneQuiNeTientPas());
    std::size_t i = 0;
    for (auto _ : etat) benchmark::DoNotOptimize(kalvix::Empaqueter(polices[i++ % polices.size()]));
}
BENCHMARK(BM_EmpaqueterPresDeLaLimite)->Unit(benchmark::kMicrosecond);

// 200 such fonts: how many fit, how many are laid at their bound, the
// slowest.
void BM_DeuxCentsPresDeLaLimite(benchmark::State& etat) {
    const std::vector<kalvix::Police> polices = PresDeLaLimite(200);
    for (auto _ : etat) {
        int tiennent = 0, aLaBorne = 0, ecartMax = 0, bornesQuiTiennent = 0;
        double plusLent = 0;
        for (const kalvix::Police& police : polices) {
            const auto debut = std::chrono::steady_clock::now();
            const int longueur = static_cast<int>(kalvix::Empaqueter(police).rangees.size());
            const std::chrono::duration<double, std::milli> duree =
                std::chrono::steady_clock::now() - debut;
            plusLent = std::max(plusLent, duree.count());
            const int borne = kalvix::BorneInferieure(police);
            tiennent += longueur <= kalvix::kLignesTableMax;
            bornesQuiTiennent += borne <= kalvix::kLignesTableMax;
            aLaBorne += longueur == borne;
            ecartMax = std::max(ecartMax, longueur - borne);
        }
        etat.counters["tiennent"] = tiennent;
        etat.counters["borne_sous_la_limite"] = bornesQuiTiennent;
        etat.counters["a_la_borne"] = aLaBorne;
        etat.counters["ecart_max"] = ecartMax;
        etat.counters["plus_lent_ms"] = plusLent;
    }
}
BENCHMARK(BM_DeuxCentsPresDeLaLimite)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
