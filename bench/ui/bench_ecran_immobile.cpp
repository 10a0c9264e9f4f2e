// The emulated screen left open: processor time of the whole program while
// the board runs at 50 fields/s, for a still picture (a short message on
// the selector) and for a moving one (the scrolling message), with the
// built-in assembler. Goal for the still picture: <= 1 % of one core.
// Counters: processor share (% of one core) and paintings per second.

#include <QtCore/qtestsupport_core.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include "ui/emulation/FenetreEmulation.h"
#include "ui/principale/TForm1.h"

namespace {

kalvix::TForm1* fenetre = nullptr;

double TempsProcesseurS() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

void EcranOuvert(benchmark::State& etat) {
    auto* ecran = fenetre->EcranEmule();
    ecran->findChild<QComboBox*>(QStringLiteral("ComboBoxSelecteur"))
        ->setCurrentIndex(static_cast<int>(etat.range(0)));
    (void)QTest::qWaitFor([&] { return ecran->NumeroMontre() == ecran->NumeroDemande(); }, 20000);
    QTest::qWait(500);  // the scrolling message comes in from its blanks
    double part = 0, peintures = 0;
    for (auto _ : etat) {
        const int avant = ecran->NombrePeintures();
        const double processeur = TempsProcesseurS();
        QElapsedTimer chrono;
        chrono.start();
        // The event loop alone, as in the program (no polling wait).
        QEventLoop boucle;
        QTimer::singleShot(3000, &boucle, &QEventLoop::quit);
        boucle.exec();
        const double secondes = double(chrono.nsecsElapsed()) / 1e9;
        part = 100 * (TempsProcesseurS() - processeur) / secondes;
        peintures = (ecran->NombrePeintures() - avant) / secondes;
    }
    etat.counters["processeur_pct"] = part;
    etat.counters["peintures_par_s"] = peintures;
}
BENCHMARK(EcranOuvert)
    ->ArgName("immobile1_defilant0")
    ->Arg(1)
    ->Arg(0)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication application(argc, argv);
    QTemporaryDir magasin;
    qputenv("XDG_CONFIG_HOME", magasin.path().toLocal8Bit());
    kalvix::TForm1 principale;
    fenetre = &principale;
    principale.show();
    principale.CommandeEcranEmule();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
