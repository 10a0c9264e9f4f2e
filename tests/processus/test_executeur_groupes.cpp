// The runner's hold on what a script starts: a stop reaches the whole
// process group, a stop signal to the program stops the run, a flood of
// output is read in slices, an orphan that keeps writing is not waited for,
// and Ctrl+C on the terminal stops the script alone.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "processus/ExecuteurPosix.h"
#include "processus/SignauxArret.h"
#include "support/DossierTemporaire.h"

namespace kalvix::test {
namespace {

using namespace std::chrono_literals;

bool ProcessusVivant(pid_t pid) {
    // A zombie of ours would still answer: reap it first.
    waitpid(pid, nullptr, WNOHANG);
    return kill(pid, 0) == 0;
}

// The pid a script wrote into `fichier`, waiting for it to appear.
pid_t LirePid(const std::filesystem::path& fichier) {
    const auto limite = std::chrono::steady_clock::now() + 20s;
    while (std::chrono::steady_clock::now() < limite) {
        std::ifstream flux(fichier);
        pid_t pid = 0;
        if (flux >> pid && pid > 0) return pid;
        poll(nullptr, 0, 5);
    }
    return 0;
}

TEST(ExecuteurGroupes, AStopReachesEverythingTheScriptStarted) {
    DossierTemporaire dossier;
    // A wrapper whose real work runs in a grandchild, as `gpasm` behind a script.
    EcrireFichier(dossier / "asm.bat", "sleep 300 & echo $! > petit.pid\nwait\n");
    for (const int delai : {0, 300}) {
        std::filesystem::remove(dossier / "petit.pid");
        OptionsExecution options;
        options.dossier = dossier.Chemin();
        options.periodeAttenteMs = 5;
        options.delaiArretMs = delai;
        // The pid file is made empty first, then written: stop once it holds the number.
        options.abandonner = [&] {
            std::ifstream flux(dossier / "petit.pid");
            pid_t pid = 0;
            return static_cast<bool>(flux >> pid);
        };
        const auto debut = std::chrono::steady_clock::now();
        const ResultatExecution r = Executer({"/bin/sh", "asm.bat"}, options);
        EXPECT_LT(std::chrono::steady_clock::now() - debut, 30s);
        EXPECT_TRUE(r.abandonne);
        EXPECT_FALSE(r.interrompu);
        const pid_t petit = LirePid(dossier / "petit.pid");
        ASSERT_GT(petit, 0);
        EXPECT_FALSE(ProcessusVivant(petit)) << "delay " << delai;
    }
}

TEST(ExecuteurGroupes, AScriptDeafToSigtermIsKilledAfterTheDelay) {
    OptionsExecution options;
    options.periodeAttenteMs = 5;
    options.delaiArretMs = 100;
    int questions = 0;
    options.abandonner = [&] { return ++questions > 5; };
    const ResultatExecution r =
        Executer({"/bin/sh", "-c", "trap '' TERM; while :; do sleep 1; done"}, options);
    EXPECT_TRUE(r.abandonne);
    EXPECT_EQ(r.signal, SIGKILL);
}

TEST(ExecuteurGroupes, StopSignalsStopTheRunInterruptionIsTakenEndIsLeft) {
    InstallerSignauxArret();
    PrendreSignalArret();
    const struct {
        int numero;
        SignalArret laisse;
    } cas[] = {
        {SIGINT, SignalArret::Aucun}, {SIGTERM, SignalArret::Fin}, {SIGHUP, SignalArret::Fin}};
    for (const auto& c : cas) {
        OptionsExecution options;
        options.periodeAttenteMs = 5;
        options.arreterSurSignal = true;
        bool envoye = false;
        options.pendantAttente = [&] {
            if (!envoye) envoye = kill(getpid(), c.numero) == 0;
        };
        const ResultatExecution r = Executer({"/bin/sh", "-c", "exec sleep 300"}, options);
        EXPECT_TRUE(r.abandonne) << c.numero;
        EXPECT_TRUE(r.interrompu) << c.numero;
        EXPECT_EQ(SignalArretEnAttente(), c.laisse) << c.numero;
        EXPECT_EQ(DernierSignalArret(), c.numero);
        PrendreSignalArret();
    }
    // Without the option, a signal does not concern the run.
    OptionsExecution options;
    bool envoye = false;
    options.pendantAttente = [&] {
        if (!envoye) envoye = kill(getpid(), SIGINT) == 0;
    };
    const ResultatExecution r = Executer({"/bin/sh", "-c", "sleep 0.2; exit 5"}, options);
    EXPECT_EQ(r.statut, 5);
    EXPECT_EQ(PrendreSignalArret(), SignalArret::Interruption);
}

TEST(ExecuteurGroupes, AFloodIsReadInSlicesWithTheWindowServedBetween) {
    OptionsExecution options;
    options.octetsParTranche = 64 * 1024;
    std::size_t total = 0;
    std::size_t plusGrandeTranche = 0;
    std::size_t courant = 0;
    int attentes = 0;
    options.surSortie = [&](std::string_view octets) {
        total += octets.size();
        courant += octets.size();
    };
    options.pendantAttente = [&] {
        ++attentes;
        plusGrandeTranche = std::max(plusGrandeTranche, courant);
        courant = 0;
    };
    const ResultatExecution r =
        Executer({"/bin/sh", "-c", "head -c 20000000 /dev/zero | tr '\\0' x"}, options);
    EXPECT_EQ(r.statut, 0);
    EXPECT_EQ(total, 20000000u);
    EXPECT_GE(attentes, 20000000 / (64 * 1024 + 16384));
    EXPECT_LE(plusGrandeTranche, 64u * 1024 + 16384);
}

TEST(ExecuteurGroupes, AnOrphanStillWritingIsNotWaitedForAndIsStopped) {
    DossierTemporaire dossier;
    OptionsExecution options;
    options.dossier = dossier.Chemin();
    std::size_t total = 0;
    options.surSortie = [&](std::string_view octets) { total += octets.size(); };
    const auto debut = std::chrono::steady_clock::now();
    const ResultatExecution r =
        Executer({"/bin/sh", "-c", "yes & echo $! > orphelin.pid; exit 0"}, options);
    EXPECT_LT(std::chrono::steady_clock::now() - debut, 20s);
    EXPECT_EQ(r.statut, 0);
    EXPECT_LE(total, 2u * options.octetsParTranche);
    const pid_t orphelin = LirePid(dossier / "orphelin.pid");
    ASSERT_GT(orphelin, 0);
    EXPECT_FALSE(ProcessusVivant(orphelin));
}

// In a child of its own, with a pseudo-terminal as its controlling terminal:
// the runner hands the terminal to the script, Ctrl+C typed on it stops the
// script's group, and the caller lives on and gets its terminal back.
TEST(ExecuteurGroupes, CtrlCOnTheTerminalStopsTheScriptAndSparesTheCaller) {
    const int maitre = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(maitre, 0);
    ASSERT_EQ(grantpt(maitre), 0);
    ASSERT_EQ(unlockpt(maitre), 0);
    const std::string esclave = ptsname(maitre);
    DossierTemporaire dossier;
    // The shell becomes the sleep: a ^C typed while a shell forks can be
    // caught by the shell's handler in the child and lost at its exec.
    EcrireFichier(dossier / "asm.bat", "echo $$ > script.pid\nexec sleep 300\n");

    const pid_t enfant = fork();
    ASSERT_GE(enfant, 0);
    if (enfant == 0) {
        setsid();
        const int terminal = open(esclave.c_str(), O_RDWR);
        if (terminal < 0) _exit(10);
        ioctl(terminal, TIOCSCTTY, 0);
        dup2(terminal, 0);
        InstallerSignauxArret();
        OptionsExecution options;
        options.dossier = dossier.Chemin();
        options.arreterSurSignal = true;
        const ResultatExecution r = Executer({"/bin/sh", "asm.bat"}, options);
        if (r.signal != SIGINT) _exit(11);
        if (tcgetpgrp(0) != getpgrp()) _exit(12);  // the terminal came back
        if (SignalArretEnAttente() != SignalArret::Aucun) _exit(13);
        _exit(0);
    }
    const pid_t script = LirePid(dossier / "script.pid");
    ASSERT_GT(script, 0);
    // The script holds the terminal's foreground and is the sleep: wait for
    // both, then type ^C.
    const auto estLeSleep = [&] {
        std::ifstream commande("/proc/" + std::to_string(script) + "/comm");
        std::string nom;
        std::getline(commande, nom);
        return nom == "sleep";
    };
    const auto limite = std::chrono::steady_clock::now() + 20s;
    while ((tcgetpgrp(maitre) != script || !estLeSleep()) &&
           std::chrono::steady_clock::now() < limite)
        poll(nullptr, 0, 5);
    const char ctrlC = 0x03;
    ASSERT_EQ(write(maitre, &ctrlC, 1), 1);
    int etat = 0;
    ASSERT_EQ(waitpid(enfant, &etat, 0), enfant);
    close(maitre);
    ASSERT_TRUE(WIFEXITED(etat));
    EXPECT_EQ(WEXITSTATUS(etat), 0);
}

}  // namespace
}  // namespace kalvix::test
