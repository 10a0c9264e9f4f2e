// The runner that starts asm.bat and gpasm: working folder given as bytes,
// output captured in order, exit statuses, and a wait that ends with the
// child even when a grandchild keeps the pipe open.

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "processus/ExecuteurPosix.h"
#include "support/DossierTemporaire.h"

namespace kalvix::test {
namespace {

TEST(ExecuteurPosix, RunsInAFolderNamedInLatin1AndCapturesItsOutput) {
    DossierTemporaire racine;
    // The byte 0xE9 is é in Latin-1 but not valid UTF-8 on its own, so the folder is reached only
    // if its name passes through unconverted.
    const std::filesystem::path dossier = racine.Chemin() / std::string("Caf\xE9");
    std::filesystem::create_directory(dossier);
    // One line goes to stdout and the next to stderr, so the expected text needs both streams
    // captured together in writing order. `fait` is a relative name: it lands in `dossier` only if
    // the script ran there.
    EcrireFichier(dossier / "asm.bat", "echo un; echo deux >&2; touch fait; exit 4\n");

    std::string sortie;
    int attentes = 0;
    OptionsExecution options;
    options.dossier = dossier;
    options.surSortie = [&](std::string_view octets) { sortie.append(octets); };
    options.pendantAttente = [&] { ++attentes; };
    const ResultatExecution r = Executer({"/bin/sh", "asm.bat"}, options);

    EXPECT_TRUE(r.demarre);
    EXPECT_EQ(r.statut, 4);
    EXPECT_EQ(sortie, "un\ndeux\n");
    EXPECT_TRUE(std::filesystem::exists(dossier / "fait"));
    EXPECT_GE(attentes, 1);
}

TEST(ExecuteurPosix, ReportsWhatCouldNotBeStarted) {
    DossierTemporaire dossier;
    const struct {
        std::vector<std::string> arguments;
        // The first program does not exist; the second does, so there only the missing folder can
        // prevent the start.
        std::filesystem::path dossier;
    } cas[] = {
        {{"/nonexistent/program"}, {}},
        {{"/bin/true"}, dossier / "missing-folder"},
    };
    for (const auto& c : cas) {
        OptionsExecution options;
        options.dossier = c.dossier;
        const ResultatExecution r = Executer(c.arguments, options);
        EXPECT_FALSE(r.demarre) << c.arguments[0];
        EXPECT_EQ(r.statut, -1);
    }
}

TEST(ExecuteurPosix, EndsWithTheChildEvenIfAGrandchildHoldsThePipe) {
    OptionsExecution options;
    std::string sortie;
    options.surSortie = [&](std::string_view octets) { sortie.append(octets); };
    // The subshell ends at once, but its sleep inherits the output and holds it open for 30
    // seconds. Waiting for end of file would last as long, although the direct child has already
    // exited.
    const ResultatExecution r =
        Executer({"/bin/sh", "-c", "echo debut; (sleep 30 &) ; exit 0"}, options);
    EXPECT_EQ(r.statut, 0);
    EXPECT_EQ(sortie, "debut\n");
}

TEST(ExecuteurPosix, AbandonsAChildWhenAsked) {
    OptionsExecution options;
    options.periodeAttenteMs = 5;
    int questions = 0;
    // False for questions 1 and 2, true from the third on.
    options.abandonner = [&] { return ++questions >= 3; };
    const auto debut = std::chrono::steady_clock::now();
    // With `exec` the shell becomes the sleep, so the process to stop is the child itself. Ending
    // within 10 seconds shows that the sleep did not run its 30.
    const ResultatExecution r = Executer({"/bin/sh", "-c", "exec sleep 30"}, options);
    EXPECT_LT(std::chrono::steady_clock::now() - debut, std::chrono::seconds(10));
    EXPECT_TRUE(r.demarre);
    EXPECT_TRUE(r.abandonne);
    // A stopped child has no exit status, hence -1 as for a failed start; `demarre` tells the two
    // apart.
    EXPECT_EQ(r.statut, -1);

    // Never asked to: runs to its end.
    options.abandonner = [] { return false; };
    const ResultatExecution fini = Executer({"/bin/sh", "-c", "exit 3"}, options);
    EXPECT_FALSE(fini.abandonne);
    EXPECT_EQ(fini.statut, 3);
}

}  // namespace
}  // namespace kalvix::test
