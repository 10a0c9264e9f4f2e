// The live emulated screen: from a change of a setting in the main window
// to the new emulated picture painted on the screen, over a series of edits
// (the horizontal and vertical sliders, the letter height, a message typed
// one letter at a time, the selector switch), with the built-in assembler
// (assembleur 0, the program's own) and with gpasm (assembleur 1) in the
// same run. Goal with the built-in one: median <= 5 ms, 95th percentile
// <= 16 ms for sliders and typing, >= 10 times faster than gpasm.
// Counters: median and 95th percentile of the latency, and the assembler's
// share in it (its time, median). Then the main window's own board (the
// faithful preview and the warnings of every message), the screen closed.

#include <QtCore/qtestsupport_core.h>
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QSlider>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <vector>

#include "ui/emulation/FenetreEmulation.h"
#include "ui/principale/CarteApercu.h"
#include "ui/principale/TForm1.h"

namespace {

kalvix::TForm1* fenetre = nullptr;

template <typename T>
T* Controle(QWidget* w, const char* nom) {
    return w->findChild<T*>(QString::fromLatin1(nom));
}

double Quantile(std::vector<double> v, double q) {
    std::sort(v.begin(), v.end());
    const std::size_t i = std::min(v.size() - 1, static_cast<std::size_t>(q * double(v.size())));
    return v[i];
}

// Runs the edit, then the event loop (sleeping while nothing happens, so
// that gpasm has the processor) until the build it caused is painted.
// Returns 0 for an edit that changed nothing, -1 after 20 s.
double Mesurer(kalvix::FenetreEmulation* ecran, const std::function<void()>& edition) {
    const int peintures = ecran->NombrePeintures();
    const uint64_t avant = ecran->NumeroDemande();
    QElapsedTimer chrono;
    chrono.start();
    edition();
    if (ecran->NumeroDemande() == avant) return 0;
    while (!(ecran->NumeroMontre() == ecran->NumeroDemande() &&
             ecran->NombrePeintures() > peintures)) {
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        if (chrono.elapsed() > 20000) return -1;
    }
    return static_cast<double>(chrono.nsecsElapsed()) / 1e6;
}

std::vector<std::function<void()>> Editions(int type) {
    std::vector<std::function<void()>> editions;
    auto* vertical = Controle<QSlider>(fenetre, "TBposVert");
    auto* horizontal = Controle<QSlider>(fenetre, "TBposHor");
    auto* hauteur = Controle<QSlider>(fenetre, "TBhauteur");
    auto* message = Controle<QLineEdit>(fenetre, "EditMessage1");
    auto* selecteur =
        type == 2 ? Controle<QComboBox>(fenetre->EcranEmule(), "ComboBoxSelecteur") : nullptr;
    for (int i = 0; i < 40; ++i) {
        switch (type) {
            case 0:  // sliders, each move a new firmware
                editions.push_back([=] { horizontal->setValue(10 + i % 12); });
                editions.push_back([=] { vertical->setValue(30 + 3 * (i % 20)); });
                editions.push_back([=] { hauteur->setValue(1 + i % 4); });
                break;
            case 1:  // a message typed letter by letter
                editions.push_back([=] {
                    QString texte = message->text();
                    message->setText(texte.size() >= 11 ? QString() : texte + QChar('A' + i % 26));
                });
                break;
            case 2:  // the selector switch: same firmware, a new board
                editions.push_back([=] { selecteur->setCurrentIndex(1 + i % 6); });
                break;
        }
    }
    return editions;
}

// The emulated screen, opened anew with the assembler asked for.
kalvix::FenetreEmulation* EcranAvec(int assembleur) {
    static int courant = -1;
    if (courant == assembleur && fenetre->EcranEmule()) return fenetre->EcranEmule();
    if (auto* ancien = fenetre->EcranEmule()) {
        ancien->close();
        (void)QTest::qWaitFor([] { return fenetre->EcranEmule() == nullptr; }, 20000);
    }
    qputenv("KALVIX_ASSEMBLEUR", assembleur == 0 ? "interne" : "gpasm");
    fenetre->CommandeEcranEmule();
    courant = assembleur;
    auto* ecran = fenetre->EcranEmule();
    Controle<QComboBox>(ecran, "ComboBoxSelecteur")->setCurrentIndex(1);
    (void)QTest::qWaitFor([&] { return ecran->NumeroMontre() == ecran->NumeroDemande(); }, 20000);
    return ecran;
}

void DeLaModificationALImage(benchmark::State& etat) {
    auto* ecran = EcranAvec(static_cast<int>(etat.range(1)));
    std::vector<double> latences;
    std::vector<double> assembleur;
    for (auto _ : etat) {
        latences.clear();
        for (const auto& edition : Editions(static_cast<int>(etat.range(0)))) {
            const double ms = Mesurer(ecran, edition);
            if (ms < 0) {
                etat.SkipWithError(ecran->TexteEtat().toStdString().c_str());
                return;
            }
            if (ms == 0) continue;
            latences.push_back(ms);
            assembleur.push_back(ecran->MsAssemblageMontre());
        }
    }
    etat.counters["mediane_ms"] = Quantile(latences, 0.5);
    etat.counters["p95_ms"] = Quantile(latences, 0.95);
    etat.counters["editions"] = static_cast<double>(latences.size());
    // The assembler's share: its time over the whole, summed over the series.
    double totalAssembleur = 0, total = 0;
    for (std::size_t i = 0; i < latences.size(); ++i) {
        totalAssembleur += assembleur[i];
        total += latences[i];
    }
    etat.counters["assembleur_mediane_ms"] = Quantile(assembleur, 0.5);
    etat.counters["part_assembleur_pct"] = total > 0 ? 100 * totalAssembleur / total : 0;
}
BENCHMARK(DeLaModificationALImage)
    ->ArgNames({"curseurs0_message1_selecteur2", "assembleur"})
    ->ArgsProduct({{0, 1, 2}, {0, 1}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// The main window's own board, the emulated screen closed: from an edit to
// its warnings (and, with the faithful preview, its picture) in the main
// window. All of it is what the faithful preview and the warnings add to an
// edit; goal: median <= 5 ms. Counters as above, and the time spent
// checking the seven messages (median).
double MesurerCarte(const std::function<void()>& edition) {
    kalvix::CarteApercu* carte = fenetre->CarteDuApercu();
    const uint64_t avant = carte->NumeroDemande();
    QElapsedTimer chrono;
    chrono.start();
    edition();
    if (carte->NumeroDemande() == avant) return 0;
    while (carte->NumeroRecu() != carte->NumeroDemande()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        if (chrono.elapsed() > 20000) return -1;
    }
    return static_cast<double>(chrono.nsecsElapsed()) / 1e6;
}

void ApercuFideleEtAvertissements(benchmark::State& etat) {
    if (auto* ecran = fenetre->EcranEmule()) {
        ecran->close();
        (void)QTest::qWaitFor([] { return fenetre->EcranEmule() == nullptr; }, 20000);
    }
    qputenv("KALVIX_ASSEMBLEUR", "interne");
    fenetre->FixerApercuFidele(etat.range(1) != 0);
    std::vector<double> latences;
    std::vector<double> verification;
    for (auto _ : etat) {
        latences.clear();
        for (const auto& edition : Editions(static_cast<int>(etat.range(0)))) {
            const double ms = MesurerCarte(edition);
            if (ms < 0) {
                etat.SkipWithError("no answer from the board");
                return;
            }
            if (ms == 0) continue;
            latences.push_back(ms);
            verification.push_back(fenetre->CarteDuApercu()->MsVerification());
        }
    }
    fenetre->FixerApercuFidele(false);
    etat.counters["mediane_ms"] = Quantile(latences, 0.5);
    etat.counters["p95_ms"] = Quantile(latences, 0.95);
    etat.counters["editions"] = static_cast<double>(latences.size());
    etat.counters["verification_mediane_ms"] = Quantile(verification, 0.5);
}
BENCHMARK(ApercuFideleEtAvertissements)
    ->ArgNames({"curseurs0_message1", "fidele"})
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
