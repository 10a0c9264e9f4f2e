// One redraw of the main window's preview: the test card copied, the text
// drawn in white bold, the four captions set. Goal: well under 1 ms.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QSlider>
#include <QTemporaryDir>
#include <cstdlib>

#include "ui/principale/TForm1.h"

namespace {

kalvix::TForm1* fenetre = nullptr;

void Choisir(int element) {
    auto* liste = fenetre->findChild<QComboBox*>(QStringLiteral("ComboBoxAff"));
    liste->setCurrentIndex(element);
    emit liste->activated(element);
}

void RedessinLigneDEssai(benchmark::State& etat) {
    Choisir(7);
    for (auto _ : etat) fenetre->ParametreChange(fenetre);
}
BENCHMARK(RedessinLigneDEssai)->Unit(benchmark::kMicrosecond);

void RedessinGrandesLettres(benchmark::State& etat) {
    Choisir(1);
    fenetre->findChild<QSlider*>(QStringLiteral("TBhauteur"))->setValue(10);
    for (auto _ : etat) fenetre->ParametreChange(fenetre);
    fenetre->findChild<QSlider*>(QStringLiteral("TBhauteur"))->setValue(2);
}
BENCHMARK(RedessinGrandesLettres)->Unit(benchmark::kMicrosecond);

void TopDuDefilement(benchmark::State& etat) {
    Choisir(0);
    for (auto _ : etat) fenetre->Timer1Timer();
    Choisir(7);
}
BENCHMARK(TopDuDefilement)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication application(argc, argv);
    // The window loads its settings at creation: give it an empty store.
    QTemporaryDir magasin;
    qputenv("XDG_CONFIG_HOME", magasin.path().toLocal8Bit());
    kalvix::TForm1 principale;
    fenetre = &principale;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
