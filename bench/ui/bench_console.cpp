// The console of asm.bat under a flood: a real script writes 40 MB of lines,
// or one line of 1 MB, or keeps writing from an orphan after its end.
// Goals: the whole run in time proportional to the output, memory bounded
// (peak resident size growth well under 100 MB), and the event loop served
// all along (longest gap between two turns, in ms, under 250).
// Counters: longest gap, peak resident memory growth (MB).

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <fstream>
#include <string>

#include "ui/console/InterpreteurAssemblage.h"

namespace {

long PicMemoireKo() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

void Deluge(benchmark::State& etat, const char* script) {
    QTemporaryDir dossier;
    { std::ofstream(dossier.filePath(QStringLiteral("asm.bat")).toStdString()) << script; }
    const long avant = PicMemoireKo();
    qint64 plusLongEcart = 0;
    for (auto _ : etat) {
        QWidget proprietaire;
        QElapsedTimer depuisTour;
        depuisTour.start();
        QTimer tour;
        QObject::connect(&tour, &QTimer::timeout,
                         [&] { plusLongEcart = std::max(plusLongEcart, depuisTour.restart()); });
        tour.start(1);
        kalvix::InterpreteurAssemblage interpreteur(&proprietaire, false);
        interpreteur.ExecuterEtAttendre(dossier.path().toStdString(), "asm.bat");
    }
    etat.counters["ecart_max_ms"] = double(plusLongEcart);
    etat.counters["memoire_mo"] = double(PicMemoireKo() - avant) / 1024.0;
}

void BM_Console40MoDeLignes(benchmark::State& etat) {
    Deluge(etat,
           "yes 'gpasm-1.5.2: Kalvix.ASM:123: Message[302] Register in operand' | "
           "head -c 40000000\n");
}
BENCHMARK(BM_Console40MoDeLignes)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ConsoleUneLigneDe1Mo(benchmark::State& etat) {
    Deluge(etat, "head -c 1000000 /dev/zero | tr '\\0' x\n");
}
BENCHMARK(BM_ConsoleUneLigneDe1Mo)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ConsoleOrphelinBavard(benchmark::State& etat) {
    Deluge(etat, "(while :; do echo orphelin; done) &\necho fin\n");
}
BENCHMARK(BM_ConsoleOrphelinBavard)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
