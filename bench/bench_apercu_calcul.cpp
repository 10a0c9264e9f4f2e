// Cost of the preview's per-redraw work on a full 160-character message: the
// computation of one frame, and the filter run on every keystroke.

#include <benchmark/benchmark.h>

#include <string>

#include "config/ParametresOsd.h"
#include "preview/Apercu.h"
#include "preview/FiltreMessage.h"

namespace {

using namespace kalvix;

// 160 characters with lower case, accents and punctuation, as typed.
std::string MessageTape() {
    std::string message;
    const std::string motif = "R\xE9glage 27 mhz, ant\xE8ne ok ! ";
    while (message.size() < kLongueurMaxMessageDefilant) message += motif;
    message.resize(kLongueurMaxMessageDefilant);
    return message;
}

void BM_CalculerApercuDefilement(benchmark::State& state) {
    ParametresOsd parametres;
    parametres.choixMessage = 0;
    parametres.messageDefilant = FiltrerMessage(MessageTape());
    EtatDefilement etat{0, 172};
    for (auto _ : state) {
        Apercu apercu = CalculerApercu(parametres, etat.debutFenetre, ',');
        benchmark::DoNotOptimize(apercu);
        AvancerDefilement(etat);
    }
}
BENCHMARK(BM_CalculerApercuDefilement);

void BM_CalculerApercuMessageFixe(benchmark::State& state) {
    ParametresOsd parametres;
    parametres.choixMessage = 3;
    parametres.messageDefilant = FiltrerMessage(MessageTape());
    for (auto _ : state) {
        Apercu apercu = CalculerApercu(parametres, 0);
        benchmark::DoNotOptimize(apercu);
    }
}
BENCHMARK(BM_CalculerApercuMessageFixe);

void BM_FiltrerMessage160(benchmark::State& state) {
    const std::string message = MessageTape();
    for (auto _ : state) {
        std::string filtre = FiltrerMessage(message);
        benchmark::DoNotOptimize(filtre);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(message.size()));
}
BENCHMARK(BM_FiltrerMessage160);

}  // namespace

BENCHMARK_MAIN();
