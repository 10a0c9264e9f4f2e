// The live emulation's assembler against a gpasm that misbehaves: it is a
// wrapper whose real work runs in a grandchild, it leaves a FIFO or a huge
// file as Kalvix.hex, it talks without end, or a broken one comes first on
// PATH. Each fake gpasm is a real script on a real PATH.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "direct/AssembleurGpasm.h"
#include "direct/DossierPrive.h"
#include "support/DossierTemporaire.h"
#include "support/Gpasm.h"

namespace kalvix {
namespace {

using namespace std::chrono_literals;

const auto kJamaisPerime = [] { return false; };

class TmpdirPour {
  public:
    explicit TmpdirPour(const std::filesystem::path& dossier) {
        if (const char* ancien = getenv("TMPDIR")) ancien_ = ancien;
        setenv("TMPDIR", dossier.c_str(), 1);
    }
    ~TmpdirPour() {
        if (ancien_.empty())
            unsetenv("TMPDIR");
        else
            setenv("TMPDIR", ancien_.c_str(), 1);
    }

  private:
    std::string ancien_;
};

// A fake gpasm: an executable script in `dossier`.
void FauxGpasm(const std::filesystem::path& dossier, const std::string& corps) {
    std::filesystem::create_directories(dossier);
    test::EcrireFichier(dossier / "gpasm", "#!/bin/sh\n" + corps);
    chmod((dossier / "gpasm").c_str(), 0755);
}

bool Vide(const std::filesystem::path& dossier) {
    return std::filesystem::directory_iterator(dossier) == std::filesystem::directory_iterator();
}

TEST(GpasmHostile, WhatItLeavesOrSaysIsBoundedAndNeverWaitedOn) {
    test::DossierTemporaire racine;
    const TmpdirPour tmpdir(racine / "tmp");
    std::filesystem::create_directory(racine / "tmp");
    const struct {
        const char* nom;
        std::string corps;
        std::string attendu;
    } cas[] = {
        {"fifo", "mkfifo Kalvix.hex\n", "n'est pas un fichier lisible"},
        {"enorme", "truncate -s 1G Kalvix.hex\n", "trop grand"},
        {"bavard", "head -c 5000000 /dev/zero | tr '\\0' x\nexit 1\n", "[...]"},
    };
    for (const auto& c : cas) {
        FauxGpasm(racine / c.nom, c.corps);
        AssembleurGpasm gpasm((racine / c.nom).string());
        const auto debut = std::chrono::steady_clock::now();
        const ResultatAssemblage r = gpasm.Assembler("        END\n", kJamaisPerime);
        EXPECT_LT(std::chrono::steady_clock::now() - debut, 30s) << c.nom;
        EXPECT_EQ(r.issue, IssueAssemblage::Echec) << c.nom;
        EXPECT_TRUE(r.hex.empty());
        EXPECT_NE(r.messages.find(c.attendu), std::string::npos) << c.nom << ": " << r.messages;
        EXPECT_LE(r.messages.size(), AssembleurGpasm::kTailleMaxMessages + 16) << c.nom;
    }
    EXPECT_TRUE(Vide(racine / "tmp"));
}

TEST(GpasmHostile, ACancelStopsAWrappersGrandchildAndTheFolderGoes) {
    test::DossierTemporaire racine;
    std::filesystem::create_directory(racine / "tmp");
    const TmpdirPour tmpdir(racine / "tmp");
    const std::filesystem::path pid = racine / "petit.pid";
    // The grandchild keeps writing into the private folder until it is killed.
    FauxGpasm(racine / "bin",
              "(while :; do echo x >> trace.$$; done) &\necho $! > '" + pid.string() + "'\nwait\n");
    AssembleurGpasm gpasm((racine / "bin").string());
    // The pid file is made empty first, then written: wait for its number.
    const auto lirePid = [&] {
        std::ifstream flux(pid);
        pid_t numero = 0;
        return flux >> numero ? numero : 0;
    };
    const ResultatAssemblage r = gpasm.Assembler("        END\n", [&] { return lirePid() > 0; });
    EXPECT_EQ(r.issue, IssueAssemblage::Echec);
    const pid_t petit = lirePid();
    ASSERT_GT(petit, 0);
    waitpid(petit, nullptr, WNOHANG);
    EXPECT_NE(kill(petit, 0), 0) << "the wrapper's gpasm runs on";
    EXPECT_TRUE(Vide(racine / "tmp"));
}

TEST(GpasmHostile, RelativeOrBrokenEntriesOfPathMakeWayForTheNextOne) {
    const std::filesystem::path vrai = test::CheminGpasm();
    if (vrai.empty()) GTEST_SKIP() << "gpasm absent";
    test::DossierTemporaire racine;
    // A gpasm that cannot be started (its interpreter does not exist).
    FauxGpasm(racine / "casse", "");
    test::EcrireFichier(racine / "casse" / "gpasm", "#!/nonexistent/interpreter\n");
    // A relative entry, found from the working folder.
    FauxGpasm(racine / "relatif", "exit 99\n");
    const auto ancien = std::filesystem::current_path();
    std::filesystem::current_path(racine.Chemin());
    AssembleurGpasm gpasm("relatif:" + (racine / "casse").string() + ":" +
                          vrai.parent_path().string());
    const ResultatAssemblage r = gpasm.Assembler(
        "        LIST    P=16F84\r\n        ORG     0\r\n        NOP\r\n        END\r\n",
        kJamaisPerime);
    std::filesystem::current_path(ancien);
    EXPECT_EQ(r.issue, IssueAssemblage::Reussi) << r.messages;
    EXPECT_EQ(gpasm.Candidats().size(), 2u);
}

TEST(GpasmHostile, AStartRemovesTheFoldersOfProcessesThatAreGone) {
    test::DossierTemporaire racine;
    const TmpdirPour tmpdir(racine.Chemin());
    // A process that made its folder and was killed outright.
    const pid_t mort = fork();
    if (mort == 0) {
        const DossierPrive dossier;
        test::EcrireFichier(dossier.Chemin() / "Kalvix.ASM", "x");
        kill(getpid(), SIGKILL);
    }
    ASSERT_GT(mort, 0);
    waitpid(mort, nullptr, 0);
    const DossierPrive vivant;
    std::filesystem::create_directory(racine / "kalvix-direct-autre");
    std::filesystem::create_directory(racine /
                                      ("kalvix-direct-" + std::to_string(getppid()) + "-abcdef"));

    EXPECT_EQ(NettoyerDossiersPrivesAbandonnes(), 1);
    int restants = 0;
    for (const auto& entree : std::filesystem::directory_iterator(racine.Chemin())) {
        (void)entree;
        ++restants;
    }
    EXPECT_EQ(restants, 3);  // ours, a name of another kind, a living process's
    EXPECT_TRUE(std::filesystem::exists(vivant.Chemin()));
}

}  // namespace
}  // namespace kalvix
