// Speed of the emulated board. Goals: one second of the board (50 fields)
// at least 200 times faster than real time; with the clock stop off, at
// least three times gpsim's instruction cycles per second on the same HEX.
// gpsim is timed in the same run on a command file of the same stimuli.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "emulation/Carte.h"
#include "emulation/LecteurHex.h"
#include "generator/GenererFichiers.h"

namespace {

namespace fs = std::filesystem;
using kalvix::Carte;
using kalvix::ImageProgramme;

// Both sides aim at this count, but only gpsim stops exactly on it: the emulator advances by whole
// fields and may run past, so its rate uses the cycles really executed.
constexpr uint64_t kCyclesComparaison = 20'000'000;

// The clock reading is taken once, in the static's initialiser, so every caller gets the same
// folder for the whole run. The first call creates it, even when that call is the clean-up in
// main.
fs::path Dossier() {
    static const fs::path dossier = [] {
        const fs::path d =
            fs::temp_directory_path() /
            ("kalvix-bench-emulation-" +
             std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
        fs::create_directories(d);
        return d;
    }();
    return dossier;
}

// The default firmware, generated and assembled by gpasm once per run.
const std::string& HexKalvix() {
    // A failed assembly is kept as an empty string and not retried, so each benchmark tests for
    // empty before using the HEX.
    static const std::string hex = [] {
        const fs::path d = Dossier();
        // The stream is a temporary, closed at the end of this statement, so the source is
        // complete on disk before gpasm opens it.
        std::ofstream(d / "Kalvix.ASM", std::ios::binary)
            << kalvix::GenererSource(kalvix::ParametresOsd{});
        const std::string commande =
            "cd '" + d.string() + "' && gpasm -p p16f84 -o kalvix.hex Kalvix.ASM > /dev/null 2>&1";
        if (std::system(commande.c_str()) != 0) return std::string();
        std::ifstream flux(d / "kalvix.hex", std::ios::binary);
        std::ostringstream contenu;
        contenu << flux.rdbuf();
        return contenu.str();
    }();
    return hex;
}

// Zero means not measured: main prints the ratio only when both rates are positive, so a filtered
// or skipped benchmark leaves it out.
double gCyclesParSecondeEmulateur = 0;
double gCyclesParSecondeGpsim = 0;

void UneSecondeDeCarte(benchmark::State& state) {
    if (HexKalvix().empty()) {
        state.SkipWithError("gpasm absent: pas de firmware");
        return;
    }
    // The board is built once, outside the timed loop, so its state carries on from one iteration
    // to the next and its construction is not counted.
    Carte carte(kalvix::LireHex(HexKalvix()),
                {kalvix::kDureeCycleDefautNs, static_cast<int>(state.range(0)), true});
    for (auto _ : state) {
        for (int i = 0; i < 50; ++i) benchmark::DoNotOptimize(carte.ExecuterTrame().pixels.data());
    }
    // One iteration is one second of the board, so iterations per second of measured time is the
    // speed-up over real time: 5 ms per iteration gives 200.
    state.counters["x_temps_reel"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(UneSecondeDeCarte)->Arg(0)->Arg(1)->Arg(7)->Unit(benchmark::kMillisecond);

// The PIC alone, clock stop off. saut_attentes 0: every instruction
// executed, polling loops included (plain interpreter speed, the figure
// compared with gpsim); 1: polling loops skipped up to the next input change.
void CyclesSansArretMesure(benchmark::State& state) {
    if (HexKalvix().empty()) {
        state.SkipWithError("gpasm absent: pas de firmware");
        return;
    }
    const ImageProgramme image = kalvix::LireHex(HexKalvix());
    uint64_t total = 0;
    double secondes = 0;
    for (auto _ : state) {
        const auto debut = std::chrono::steady_clock::now();
        // Each iteration starts a new board from cycle 0, otherwise the loop below would end at
        // once on the second pass. Its construction falls inside the timed span; reading the HEX
        // does not.
        Carte carte(image, {kalvix::kDureeCycleDefautNs, 1, false});
        carte.Pic().SauterAttentes(state.range(0) != 0);
        while (carte.Pic().Cycle() < kCyclesComparaison) carte.ExecuterTrame();
        total += carte.Pic().Cycle();
        const std::chrono::duration<double> duree = std::chrono::steady_clock::now() - debut;
        secondes += duree.count();
        state.SetIterationTime(duree.count());
    }
    const double debit = static_cast<double>(total) / secondes;
    // Only the run that executes the polling loops is kept for the ratio; the other would credit
    // the emulator with cycles it skipped.
    if (state.range(0) == 0) gCyclesParSecondeEmulateur = debit;
    state.counters["cycles_par_s"] = debit;
}
BENCHMARK(CyclesSansArretMesure)
    ->ArgName("saut_attentes")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// gpsim on the same HEX, same frame sync and selector, same number of cycles.
void Gpsim(benchmark::State& state) {
    if (HexKalvix().empty() || std::system("command -v gpsim > /dev/null 2>&1") != 0) {
        state.SkipWithError("gpsim ou gpasm absent");
        return;
    }
    const fs::path d = Dossier();
    // The frame sync starts at 0, goes to 1 one cycle before the end of the sync length and
    // repeats every field; the nanosecond constants are divided by the cycle length to give gpsim
    // cycles. Both selector pins are held at 0 by one shared stimulus. The break must come before
    // run, and quit ends the process so that the timed call returns.
    std::ofstream(d / "bench.stc")
        << "processor p16f84\nload kalvix.hex\n"
        << "stimulus asynchronous_stimulus\ninitial_state 0\nstart_cycle 0\nperiod "
        << kalvix::kDureeTrameNs / kalvix::kDureeCycleDefautNs << "\n{ "
        << kalvix::kDureeTopTrameNs / kalvix::kDureeCycleDefautNs - 1
        << ", 1 }\nname etrame\nend\nnode n_etrame\nattach n_etrame etrame porta2\n"
        << "stimulus asynchronous_stimulus\ninitial_state 0\nstart_cycle 0\n{ 1, 0 }\n"
        << "name masse\nend\nnode n6\nattach n6 masse portb6\nnode n7\nattach n7 masse portb7\n"
        << "break c " << kCyclesComparaison << "\nrun\nquit\n";
    const std::string commande =
        "cd '" + d.string() + "' && gpsim -i -c bench.stc > /dev/null 2>&1";
    double secondes = 0;
    for (auto _ : state) {
        // The span covers the shell, gpsim's start and its loading of the HEX as well as the
        // simulation; the high cycle count spreads that fixed cost.
        const auto debut = std::chrono::steady_clock::now();
        if (std::system(commande.c_str()) != 0) {
            // The literal is cut after the escape because a hexadecimal escape takes every hex
            // digit that follows, and the c of the next word is one.
            state.SkipWithError(
                "gpsim a \xE9"
                "chou\xE9");
            return;
        }
        const std::chrono::duration<double> duree = std::chrono::steady_clock::now() - debut;
        secondes += duree.count();
        state.SetIterationTime(duree.count());
    }
    // Each run stops at the same cycle, so the total is the constant times the iterations: 3 runs
    // make 60 million cycles, divided by their summed time.
    gCyclesParSecondeGpsim = static_cast<double>(kCyclesComparaison) *
                             static_cast<double>(state.iterations()) / secondes;
    state.counters["cycles_par_s"] = gCyclesParSecondeGpsim;
}
BENCHMARK(Gpsim)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (gCyclesParSecondeEmulateur > 0 && gCyclesParSecondeGpsim > 0) {
        std::printf("emulateur / gpsim (cycles par seconde, sans arret d'horloge) : %.1f\n",
                    gCyclesParSecondeEmulateur / gCyclesParSecondeGpsim);
    }
    // The error code overload reports a failed removal without throwing, so the clean-up cannot
    // change the exit status.
    std::error_code erreur;
    fs::remove_all(Dossier(), erreur);
    return 0;
}
