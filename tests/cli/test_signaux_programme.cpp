// The real program and the signals that end a session: the window saves its
// settings and ends; the command line stops asm.bat and all it started
// before it ends; a start removes the private folders of dead processes.

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "config/FichierConfiguration.h"
#include "support/DossierTemporaire.h"
#include "support/TableConfigurations.h"

namespace kalvix {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using test::DossierTemporaire;

#ifdef KALVIX_PROGRAMME

bool Attendre(const std::function<bool()>& condition) {
    const auto limite = std::chrono::steady_clock::now() + 60s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > limite) return false;
        poll(nullptr, 0, 10);
    }
    return true;
}

// Starts the program in `dossier` with its own settings and temporary
// folders, its output into files there; returns its pid.
pid_t Demarrer(const DossierTemporaire& dossier, const std::vector<std::string>& arguments) {
    fs::create_directories(dossier / "config");
    fs::create_directories(dossier / "tmp");
    const pid_t pid = fork();
    if (pid == 0) {
        if (chdir(dossier.Chemin().c_str()) != 0) _exit(120);
        setenv("XDG_CONFIG_HOME", (dossier / "config").c_str(), 1);
        setenv("TMPDIR", (dossier / "tmp").c_str(), 1);
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        if (!freopen((dossier / "sortie").c_str(), "w", stdout)) _exit(121);
        if (!freopen((dossier / "erreurs").c_str(), "w", stderr)) _exit(122);
        std::vector<char*> argv{const_cast<char*>(KALVIX_PROGRAMME)};
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        execv(KALVIX_PROGRAMME, argv.data());
        _exit(127);
    }
    return pid;
}

// The program's exit status, waiting for its end; -1 when it did not exit.
int Fin(pid_t pid) {
    int etat = 0;
    if (!Attendre([&] { return waitpid(pid, &etat, WNOHANG) == pid; })) {
        kill(pid, SIGKILL);
        waitpid(pid, &etat, 0);
        return -1;
    }
    return WIFEXITED(etat) ? WEXITSTATUS(etat) : -1;
}

pid_t LirePid(const fs::path& fichier) {
    std::ifstream flux(fichier);
    pid_t pid = 0;
    return flux >> pid ? pid : 0;
}

TEST(SignauxProgramme, LaFenetreEnregistreSesParametresPuisSeTermine) {
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(signal);
        DossierTemporaire dossier;
        // Left by a Kalvix killed outright (no process has this pid).
        const fs::path abandonne = dossier / "tmp" / "kalvix-direct-4194304-abcdef";
        fs::create_directories(abandonne);
        test::EcrireFichier(abandonne / "Kalvix.ASM", "x");
        const pid_t kalvix = Demarrer(dossier, {});
        ASSERT_GT(kalvix, 0);
        // The folder goes once the program listens for stop signals.
        ASSERT_TRUE(Attendre([&] { return !fs::exists(abandonne); }));
        kill(kalvix, signal);
        EXPECT_EQ(Fin(kalvix), 0) << test::LireFichier(dossier / "erreurs");
        const fs::path valeurs = dossier / "config" / "Tevrane" / "Kalvix" / "valeurs.txt";
        ASSERT_TRUE(fs::is_regular_file(valeurs));
        EXPECT_NE(test::LireFichier(valeurs).find("\"Message_defilant\"="), std::string::npos);
    }
}

TEST(SignauxProgramme, LaLigneDeCommandeArreteAsmBatEtToutCeQuIlALance) {
    for (const int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        DossierTemporaire dossier;
        test::EcrireFichier(dossier / "club.kalvix", OctetsConfiguration(test::ParametresEssai()));
        test::EcrireFichier(dossier / "asm.bat",
                            "cp Kalvix.ASM Kalvix.HEX\nsleep 300 &\necho $! > petit.pid\nwait\n");
        const pid_t kalvix = Demarrer(dossier, {"--generer", "club.kalvix"});
        ASSERT_GT(kalvix, 0);
        ASSERT_TRUE(Attendre([&] { return LirePid(dossier / "petit.pid") > 0; }));
        const pid_t petit = LirePid(dossier / "petit.pid");
        kill(kalvix, signal);
        EXPECT_EQ(Fin(kalvix), 1);
        waitpid(petit, nullptr, WNOHANG);  // a zombie that came back to us
        EXPECT_NE(kill(petit, 0), 0) << "asm.bat's child outlived Kalvix";
        const std::string erreurs = test::LireFichier(dossier / "erreurs");
        EXPECT_NE(erreurs.find("asm.bat a \xC3\xA9t\xC3\xA9 arr\xC3\xAAt\xC3\xA9"),
                  std::string::npos)
            << erreurs;
        EXPECT_TRUE(test::LireFichier(dossier / "sortie").empty());  // no success message
    }
}

#endif

}  // namespace
}  // namespace kalvix
