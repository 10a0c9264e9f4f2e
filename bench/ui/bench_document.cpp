// The main window as a view of the document: from an edit of the document
// (what a slider does, DocumentConfiguration::FixerValeur), from an undo and
// from a redo of a step, to the main window's board having answered: the
// warnings of every message checked and shown and, with the faithful preview
// on, the board's picture drawn in the preview (both happen as the answer
// arrives). Goal: median <= 5 ms for each. Counters: median and 95th
// percentile of the latency, and the number of steps measured.

#include <QtCore/qtestsupport_core.h>
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <utility>
#include <vector>

#include "config/ChampsParametres.h"
#include "ui/document/DocumentConfiguration.h"
#include "ui/principale/CarteApercu.h"
#include "ui/principale/TForm1.h"

namespace {

kalvix::TForm1* fenetre = nullptr;

double Quantile(std::vector<double> v, double q) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const std::size_t i = std::min(v.size() - 1, static_cast<std::size_t>(q * double(v.size())));
    return v[i];
}

bool CarteAJour() {
    const kalvix::CarteApercu* carte = fenetre->CarteDuApercu();
    return carte->NumeroRecu() == carte->NumeroDemande();
}

// Runs `pas`, then the event loop until the board has answered the demand
// it caused. Returns 0 for a step that asked nothing, -1 after 20 s.
double Mesurer(const std::function<void()>& pas) {
    const kalvix::CarteApercu* carte = fenetre->CarteDuApercu();
    const uint64_t avant = carte->NumeroDemande();
    QElapsedTimer chrono;
    chrono.start();
    pas();
    if (carte->NumeroDemande() == avant) return 0;
    while (!CarteAJour()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        if (chrono.elapsed() > 20000) return -1;
    }
    return static_cast<double>(chrono.nsecsElapsed()) / 1e6;
}

// A series of edits as the sliders make them: the positions and the letter
// height in turn, each value different from the one before in its field.
std::vector<std::pair<kalvix::Champs, int>> Editions() {
    std::vector<std::pair<kalvix::Champs, int>> editions;
    for (int i = 0; i < 40; ++i) {
        editions.emplace_back(kalvix::kChampPosHor, 10 + i % 12);
        editions.emplace_back(kalvix::kChampPosVert, 30 + 3 * (i % 20));
        editions.emplace_back(kalvix::kChampHauteur, 1 + i % 4);
    }
    return editions;
}

// Each edit one step of its own, as separate gestures make them.
void Editer(kalvix::DocumentConfiguration& document, const std::pair<kalvix::Champs, int>& e) {
    document.FixerValeur(e.first, e.second);
    document.Sceller();
}

// Starts from the first-run configuration, with an empty history and the
// board idle.
bool Repartir(bool fidele) {
    fenetre->FixerApercuFidele(fidele);
    fenetre->Document().Remplacer(kalvix::ParametresOsd{}, {});
    return QTest::qWaitFor(CarteAJour, 20000);
}

void Compter(benchmark::State& etat, const std::vector<double>& latences) {
    etat.counters["mediane_ms"] = Quantile(latences, 0.5);
    etat.counters["p95_ms"] = Quantile(latences, 0.95);
    etat.counters["pas"] = static_cast<double>(latences.size());
}

void ModificationDuDocument(benchmark::State& etat) {
    kalvix::DocumentConfiguration& document = fenetre->Document();
    std::vector<double> latences;
    for (auto _ : etat) {
        latences.clear();
        if (!Repartir(etat.range(0) != 0)) {
            etat.SkipWithError("no answer from the board");
            return;
        }
        for (const auto& edition : Editions()) {
            const double ms = Mesurer([&] { Editer(document, edition); });
            if (ms < 0) {
                etat.SkipWithError("no answer from the board");
                return;
            }
            if (ms > 0) latences.push_back(ms);
        }
    }
    fenetre->FixerApercuFidele(false);
    Compter(etat, latences);
}
BENCHMARK(ModificationDuDocument)
    ->ArgNames({"fidele"})
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// Every step of a history of the series' edits undone one by one (annuler),
// or, once they are all undone, redone one by one (retablir).
void AnnulerRetablir(benchmark::State& etat) {
    const bool retablir = etat.range(0) != 0;
    kalvix::DocumentConfiguration& document = fenetre->Document();
    std::vector<double> latences;
    for (auto _ : etat) {
        latences.clear();
        bool pret = Repartir(etat.range(1) != 0);
        for (const auto& edition : Editions()) Editer(document, edition);
        if (retablir) {
            while (document.PeutAnnuler()) document.Annuler();
        }
        pret = pret && QTest::qWaitFor(CarteAJour, 20000);
        if (!pret) {
            etat.SkipWithError("no answer from the board");
            return;
        }
        while (retablir ? document.PeutRetablir() : document.PeutAnnuler()) {
            const double ms = Mesurer([&] { retablir ? document.Retablir() : document.Annuler(); });
            if (ms < 0) {
                etat.SkipWithError("no answer from the board");
                return;
            }
            if (ms > 0) latences.push_back(ms);
        }
    }
    fenetre->FixerApercuFidele(false);
    Compter(etat, latences);
}
BENCHMARK(AnnulerRetablir)
    ->ArgNames({"retablir", "fidele"})
    ->ArgsProduct({{0, 1}, {0, 1}})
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
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
