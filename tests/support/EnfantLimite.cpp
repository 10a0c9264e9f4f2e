/*
 * Forks so that the size limit binds only the child, runs the callback there and passes its result
 * back as an exit status.
 */
#include "support/EnfantLimite.h"

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <exception>

namespace kalvix::test {

int DansUnEnfantLimite(unsigned long limiteOctets, const std::function<int()>& corps) {
    // Emptied before the fork; pending output would otherwise be copied into the child and printed
    // twice.
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid < 0) return -1;
    if (pid == 0) {
        // With the signal ignored, a write past the limit returns EFBIG instead of killing the
        // child.
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limite{limiteOctets, limiteOctets};
        if (setrlimit(RLIMIT_FSIZE, &limite) != 0) _exit(120);
        int statut = 121;
        try {
            statut = corps();
        } catch (const std::exception& e) {
            std::fprintf(stderr, "exception in the child: %s\n", e.what());
        }
        std::fflush(nullptr);
        _exit(statut);
    }
    int statut = 0;
    while (waitpid(pid, &statut, 0) < 0) {
        if (errno != EINTR) return -1;
    }
    return WIFEXITED(statut) ? WEXITSTATUS(statut) : -1;
}

}  // namespace kalvix::test
