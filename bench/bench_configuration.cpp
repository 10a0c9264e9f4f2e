// Cost of the command line's --source on a configuration file, in process:
// reading and checking the file, then writing the source. The program's own
// start-up (loading its libraries) comes on top:
// `bash bench/mesurer_ligne_commande.sh` times it.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "cli/LigneCommande.h"
#include "config/FichierConfiguration.h"

namespace {

namespace fs = std::filesystem;

fs::path FichierBanc() {
    static const fs::path fichier = [] {
        fs::path d =
            fs::temp_directory_path() / ("kalvix-bench-config-" + std::to_string(getpid()));
        fs::create_directories(d);
        kalvix::ParametresOsd parametres;
        parametres.messageDefilant = std::string(160, 'a');
        std::ofstream(d / "banc.kalvix", std::ios::binary)
            << kalvix::OctetsConfiguration(parametres);
        return d / "banc.kalvix";
    }();
    return fichier;
}

void BM_OuvrirConfiguration(benchmark::State& state) {
    const fs::path fichier = FichierBanc();
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            kalvix::LireConfiguration(fichier, kalvix::ParametresOsd{}, 1024, 768));
    }
}
BENCHMARK(BM_OuvrirConfiguration);

void BM_SourceDepuisConfiguration(benchmark::State& state) {
    kalvix::CommandeKalvix commande;
    commande.action = kalvix::CommandeKalvix::Action::Source;
    commande.fichier = FichierBanc();
    for (auto _ : state) {
        std::ostringstream sortie;
        std::ostringstream erreurs;
        if (kalvix::ExecuterCommande(commande, sortie, erreurs) != 0) state.SkipWithError("echec");
        benchmark::DoNotOptimize(sortie.str().size());
    }
}
BENCHMARK(BM_SourceDepuisConfiguration);

}  // namespace

BENCHMARK_MAIN();
