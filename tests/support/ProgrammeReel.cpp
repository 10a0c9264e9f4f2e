/*
 * Starts a program in a forked child with a closed-off environment, then follows it from the
 * parent by polling. DemarrerProgramme returns right after the fork, so a caller waits for a sign
 * of progress with AttendreQue and must end with FinProgramme, which reaps the child.
 */
#include "support/ProgrammeReel.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>

namespace kalvix::test {

namespace fs = std::filesystem;

bool AttendreQue(const std::function<bool()>& condition) {
    const auto limite = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > limite) return false;
        // With no descriptors, poll is just a 10 ms sleep between two tries.
        poll(nullptr, 0, 10);
    }
    return true;
}

pid_t DemarrerProgramme(const fs::path& programme, const DossierTemporaire& dossier,
                        const std::vector<std::string>& arguments) {
    fs::create_directories(dossier / "config");
    fs::create_directories(dossier / "tmp");
    // Built before the fork. The pointers refer to the caller's strings, which the child has in
    // its own copy of memory until execv.
    std::vector<char*> argv{const_cast<char*>(programme.c_str())};
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        if (chdir(dossier.Chemin().c_str()) != 0) _exit(120);
        setenv("XDG_CONFIG_HOME", (dossier / "config").c_str(), 1);
        setenv("HOME", (dossier / "config").c_str(), 1);
        setenv("TMPDIR", (dossier / "tmp").c_str(), 1);
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        unsetenv("KALVIX_WORKDIR");
        if (!std::freopen((dossier / "sortie").c_str(), "w", stdout)) _exit(121);
        if (!std::freopen((dossier / "erreurs").c_str(), "w", stderr)) _exit(122);
        execv(programme.c_str(), argv.data());
        // Reached only when execv fails; 127 is the shell's status for a command not found.
        _exit(127);
    }
    return pid;
}

int FinProgramme(pid_t pid) {
    int etat = 0;
    // WNOHANG makes waitpid return 0 while the child still runs, so the polling goes on until the
    // child's own pid comes back.
    if (!AttendreQue([&] { return waitpid(pid, &etat, WNOHANG) == pid; })) {
        kill(pid, SIGKILL);
        // Reaps the killed child, which would otherwise stay a zombie.
        waitpid(pid, &etat, 0);
        return -1;
    }
    return WIFEXITED(etat) ? WEXITSTATUS(etat) : -1;
}

std::string FichiersProjetes(pid_t pid) {
    std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
    // A library is usually mapped in several pieces, one line each; the set keeps one copy of each
    // path and sorts them.
    std::set<std::string> fichiers;
    std::string ligne;
    while (std::getline(maps, ligne)) {
        const std::size_t barre = ligne.find('/');
        // Mappings without a file have no slash on their line and are left out.
        if (barre != std::string::npos) fichiers.insert(ligne.substr(barre));
    }
    std::string liste;
    for (const std::string& fichier : fichiers) liste += fichier + "\n";
    return liste;
}

}  // namespace kalvix::test
