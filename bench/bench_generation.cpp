// Cost of one generation of the first-run configuration, in memory and onto
// disk, against gpasm assembling the same file: the generator must stay a
// negligible part of the Generate command.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "generator/DonneesTextes.h"
#include "generator/GenererFichiers.h"
#include "generator/Prologue.h"
#include "generator/RoutinePretxt.h"
#include "generator/RoutinesAffichage.h"
#include "generator/TableCaracteres.h"

namespace {

namespace fs = std::filesystem;

// Discards every message, so the disk benchmark never waits for an answer to a box.
class BoiteMuette : public kalvix::BoiteMessage {
  public:
    void Afficher(std::string_view, std::string_view, kalvix::IconeBoite) override {}
};

// Runs nothing: the disk benchmark measures the write alone.
class InterpreteurInactif : public kalvix::InterpreteurCommandes {
  public:
    void ExecuterEtAttendre(const fs::path&, std::string_view) override {}
};

// The folder is created once per process and shared by the disk and gpasm benchmarks; main removes
// it after the last of them.
fs::path DossierBanc() {
    static const fs::path dossier = [] {
        fs::path d = fs::temp_directory_path() / ("kalvix-bench-" + std::to_string(getpid()));
        fs::create_directories(d);
        return d;
    }();
    return dossier;
}

void BM_GenererSourceEnMemoire(benchmark::State& etat) {
    const kalvix::ParametresOsd parametres;
    // Declared outside the loop because the size is still needed for the throughput once the
    // string of the last iteration is gone.
    std::size_t octets = 0;
    for (auto _ : etat) {
        std::string source = kalvix::GenererSource(parametres);
        // A new string is built each time, so its allocations are part of the cost, unlike in the
        // section benchmarks below.
        octets = source.size();
        benchmark::DoNotOptimize(source.data());
    }
    etat.SetBytesProcessed(static_cast<int64_t>(etat.iterations() * octets));
}
BENCHMARK(BM_GenererSourceEnMemoire);

// Each section of the file on its own, written into a buffer that keeps its
// capacity from one iteration to the next.
template <typename Ecriture>
void MesurerSection(benchmark::State& etat, Ecriture ecrire) {
    std::string tampon;
    // Reserved before timing starts; a section longer than 64 KiB would still grow the buffer, but
    // only in the first iteration, since clear keeps the capacity.
    tampon.reserve(64 * 1024);
    for (auto _ : etat) {
        tampon.clear();
        // The output object writes through a pointer to the buffer, so the buffer has to outlive
        // it; a new one is made for each pass.
        kalvix::SortieAsm sortie(&tampon);
        ecrire(sortie);
        benchmark::DoNotOptimize(tampon.data());
    }
    // The buffer is cleared at the start of a pass and not at the end, so it still holds the last
    // section written and its size is that of one pass.
    etat.SetBytesProcessed(static_cast<int64_t>(etat.iterations() * tampon.size()));
}

void BM_SectionPrologue(benchmark::State& etat) {
    MesurerSection(etat, [](kalvix::SortieAsm& sortie) { kalvix::EcrirePrologue(sortie); });
}
BENCHMARK(BM_SectionPrologue);

void BM_SectionTableCaracteres(benchmark::State& etat) {
    MesurerSection(etat, [](kalvix::SortieAsm& sortie) { kalvix::EcrireTableCaracteres(sortie); });
}
BENCHMARK(BM_SectionTableCaracteres);

void BM_SectionRoutinesAffichage(benchmark::State& etat) {
    const kalvix::ParametresOsd p;
    // Capturing by reference is enough: the lambda is called only inside MesurerSection, which
    // returns before the parameters go out of scope.
    MesurerSection(etat, [&](kalvix::SortieAsm& sortie) {
        kalvix::EcrireRoutinesAffichage(sortie, p.posVert, p.hauteur, p.posHor);
    });
}
BENCHMARK(BM_SectionRoutinesAffichage);

void BM_SectionPretxt(benchmark::State& etat) {
    const kalvix::ParametresOsd p;
    MesurerSection(etat,
                   [&](kalvix::SortieAsm& sortie) { kalvix::EcrirePretxt(sortie, p.vitesseDef); });
}
BENCHMARK(BM_SectionPretxt);

void BM_SectionDonneesTextes(benchmark::State& etat) {
    const kalvix::ParametresOsd p;
    MesurerSection(etat,
                   [&](kalvix::SortieAsm& sortie) { kalvix::EcrireDonneesTextes(sortie, p); });
}
BENCHMARK(BM_SectionDonneesTextes);

void BM_GenererFichierSurDisque(benchmark::State& etat) {
    const kalvix::ParametresOsd parametres;
    BoiteMuette boite;
    InterpreteurInactif interpreteur;
    const fs::path dossier = DossierBanc();
    for (auto _ : etat) {
        auto resultat = kalvix::GenererFichiers(parametres, boite, interpreteur, dossier);
        benchmark::DoNotOptimize(resultat);
    }
}
BENCHMARK(BM_GenererFichierSurDisque)->Unit(benchmark::kMicrosecond);

void BM_AssemblerAvecGpasm(benchmark::State& etat) {
    const fs::path dossier = DossierBanc();
    {
        // The source is written here, before timing, so this benchmark also works when a filter
        // leaves out the disk one. The file must be closed before the loop, since buffered text
        // would otherwise not be visible to gpasm.
        const std::string source = kalvix::GenererSource(kalvix::ParametresOsd{});
        std::FILE* f = std::fopen((dossier / "Kalvix.ASM").string().c_str(), "wb");
        if (!f) {
            etat.SkipWithError("cannot write Kalvix.ASM");
            return;
        }
        std::fwrite(source.data(), 1, source.size(), f);
        std::fclose(f);
    }
    // Changing folder first makes gpasm leave its output files beside the source, where main's
    // clean-up removes them.
    const std::string commande =
        "cd '" + dossier.string() + "' && gpasm -q Kalvix.ASM >/dev/null 2>&1";
    for (auto _ : etat) {
        // A non-zero status covers a shell that could not find gpasm as well as a failed assembly.
        // The break is needed because SkipWithError does not leave the loop body by itself.
        if (std::system(commande.c_str()) != 0) {
            etat.SkipWithError("gpasm failed or is not installed");
            break;
        }
    }
}
BENCHMARK(BM_AssemblerAvecGpasm)->Unit(benchmark::kMillisecond);

}  // namespace

// A main of its own, in place of the library's macro, leaves room for the clean-up after the last
// benchmark. Unknown arguments return before any benchmark has created the folder.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code erreur;
    fs::remove_all(DossierBanc(), erreur);
    return 0;
}
