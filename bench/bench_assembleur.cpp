// The built-in assembler on the generated source of the first-run
// configuration, in the process, against gpasm assembling the same source
// as the live emulation runs it (gpasm -p p16f84 -o Kalvix.hex Kalvix.ASM).
// Goals: one source in 1 ms at most; at most 3 % of gpasm's processor time.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "assembleur/AssembleurPic.h"
#include "assembleur/EcrivainHex.h"
#include "generator/GenererFichiers.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

const std::string& SourceBanc() {
    static const std::string source = kalvix::GenererSource(kalvix::ParametresOsd{});
    return source;
}

fs::path DossierBanc() {
    static const fs::path dossier = [] {
        fs::path d = fs::temp_directory_path() / ("kalvix-bench-asm-" + std::to_string(getpid()));
        fs::create_directories(d);
        return d;
    }();
    return dossier;
}

double SecondesProcesseur(const rusage& usage) {
    const auto s = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return s(usage.ru_utime) + s(usage.ru_stime);
}

double SecondesProcesseurFil() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// Runs gpasm once; its processor time in seconds, or a negative value when
// it could not run or failed.
double LancerGpasm(const fs::path& dossier) {
    const std::string hex = (dossier / "Kalvix.hex").string();
    const std::string asm_ = (dossier / "Kalvix.ASM").string();
    const char* arguments[] = {"gpasm", "-p", "p16f84", "-o", hex.c_str(), asm_.c_str(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int erreur = posix_spawnp(&pid, "gpasm", &actions, nullptr,
                                    const_cast<char* const*>(arguments), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (erreur != 0) return -1;
    int statut = 0;
    rusage usage{};
    if (wait4(pid, &statut, 0, &usage) != pid || !WIFEXITED(statut) || WEXITSTATUS(statut) != 0)
        return -1;
    return SecondesProcesseur(usage);
}

void BM_AssemblerPic(benchmark::State& etat) {
    const std::string& source = SourceBanc();
    for (auto _ : etat) {
        kalvix::ResultatAssembleur r = kalvix::AssemblerPic(source);
        if (!r.reussi) {
            etat.SkipWithError(r.erreur.c_str());
            break;
        }
        benchmark::DoNotOptimize(r.image.programme.data());
    }
    etat.SetBytesProcessed(static_cast<int64_t>(etat.iterations() * source.size()));
}
BENCHMARK(BM_AssemblerPic)->Unit(benchmark::kMicrosecond);

void BM_EcrireHexIntel(benchmark::State& etat) {
    const kalvix::ResultatAssembleur r = kalvix::AssemblerPic(SourceBanc());
    for (auto _ : etat) {
        std::string hex = kalvix::EcrireHexIntel(r.image);
        benchmark::DoNotOptimize(hex.data());
    }
}
BENCHMARK(BM_EcrireHexIntel)->Unit(benchmark::kMicrosecond);

// Each iteration's time is gpasm's own processor time (user and system, as
// the kernel counts it for the child), which the machine's load does not
// lengthen; the in-process assembler's processor time is measured beside it
// on the same source, for the share.
void BM_GpasmProcessus(benchmark::State& etat) {
    const fs::path dossier = DossierBanc();
    {
        std::FILE* f = std::fopen((dossier / "Kalvix.ASM").string().c_str(), "wb");
        if (!f) {
            etat.SkipWithError("cannot write Kalvix.ASM");
            return;
        }
        std::fwrite(SourceBanc().data(), 1, SourceBanc().size(), f);
        std::fclose(f);
    }
    double gpasm = 0;
    for (auto _ : etat) {
        const double secondes = LancerGpasm(dossier);
        if (secondes < 0) {
            etat.SkipWithError("gpasm failed or is not installed");
            return;
        }
        gpasm += secondes;
        etat.SetIterationTime(secondes);
    }
    constexpr int kTours = 200;
    const double debut = SecondesProcesseurFil();
    for (int i = 0; i < kTours; ++i) {
        kalvix::ResultatAssembleur r = kalvix::AssemblerPic(SourceBanc());
        benchmark::DoNotOptimize(r.image.programme.data());
    }
    const double pic = (SecondesProcesseurFil() - debut) / kTours;
    const double parGpasm = gpasm / static_cast<double>(etat.iterations());
    etat.counters["gpasm_cpu_ms"] = parGpasm * 1e3;
    etat.counters["pic_cpu_ms"] = pic * 1e3;
    etat.counters["part_pct"] = 100 * pic / parGpasm;
}
BENCHMARK(BM_GpasmProcessus)->UseManualTime()->Iterations(40)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code erreur;
    fs::remove_all(DossierBanc(), erreur);
    return 0;
}
