#include "support/InterpreteurPosix.h"

#include <errno.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

namespace kalvix::test {

void InterpreteurPosix::ExecuterEtAttendre(const std::filesystem::path& dossier,
                                           std::string_view nomScript) {
    ++nombreExecutions;
    dernierStatut = -1;
    // Everything the child needs is prepared before fork.
    const std::string repertoire = dossier.string();
    const std::string script(nomScript);
    const pid_t pid = fork();
    if (pid < 0) return;
    if (pid == 0) {
        if (chdir(repertoire.c_str()) != 0) _exit(126);
        execl("/bin/sh", "sh", script.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int statut = 0;
    while (waitpid(pid, &statut, 0) < 0) {
        if (errno != EINTR) return;
    }
    if (WIFEXITED(statut)) dernierStatut = WEXITSTATUS(statut);
}

}  // namespace kalvix::test
