/*
 * Runs a function in a forked child that can pause until the parent lets it go on. On pausing, the
 * child writes a byte to one pipe, which AttendrePause waits for, then blocks reading the other.
 * Reprendre closes that second pipe to release the child, then reaps it and keeps its status.
 */
#include "support/EnfantEnPause.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace kalvix::test {

namespace {

constexpr int kAttenteMs = 60'000;

void Fermer(int& descripteur) {
    if (descripteur >= 0) close(descripteur);
    descripteur = -1;
}

}  // namespace

EnfantEnPause::EnfantEnPause(const Corps& corps) {
    int arrivee[2];
    int depart[2];
    if (pipe2(arrivee, O_CLOEXEC) != 0) return;
    if (pipe2(depart, O_CLOEXEC) != 0) {
        close(arrivee[0]);
        close(arrivee[1]);
        return;
    }
    // Text still buffered at the fork would be copied into the child and written twice.
    std::fflush(nullptr);
    pid_ = fork();
    if (pid_ == 0) {
        close(arrivee[0]);
        // While the child held this write end, its own read could not see end of file.
        close(depart[1]);
        const std::function<void()> pause = [&] {
            while (write(arrivee[1], "p", 1) < 0 && errno == EINTR) {
            }
            char octet;
            while (read(depart[0], &octet, 1) < 0 && errno == EINTR) {
            }
        };
        int statut = 125;
        try {
            statut = corps(pause);
        } catch (...) {
        }
        std::fflush(nullptr);
        // Skips the exit handlers and static destructors inherited from the parent.
        _exit(statut);
    }
    // With this copy closed, a child that ends without pausing gives end of file, so AttendrePause
    // returns false early.
    close(arrivee[1]);
    close(depart[0]);
    arrivee_ = arrivee[0];
    depart_ = depart[1];
    if (pid_ < 0) {
        Fermer(arrivee_);
        Fermer(depart_);
    }
}

EnfantEnPause::~EnfantEnPause() { Reprendre(); }

bool EnfantEnPause::AttendrePause() {
    if (arrivee_ < 0) return false;
    pollfd attente{arrivee_, POLLIN, 0};
    int pret;
    while ((pret = poll(&attente, 1, kAttenteMs)) < 0 && errno == EINTR) {
    }
    if (pret <= 0) return false;
    char octet;
    ssize_t lu;
    while ((lu = read(arrivee_, &octet, 1)) < 0 && errno == EINTR) {
    }
    return lu == 1;
}

int EnfantEnPause::Reprendre() {
    // Must come before waitpid, or a paused child and its parent would wait for each other.
    Fermer(depart_);
    if (pid_ > 0 && !fini_) {
        fini_ = true;
        int etat = 0;
        pid_t fini;
        while ((fini = waitpid(pid_, &etat, 0)) < 0 && errno == EINTR) {
        }
        if (fini == pid_)
            statut_ = WIFEXITED(etat) ? WEXITSTATUS(etat)
                                      : (WIFSIGNALED(etat) ? 128 + WTERMSIG(etat) : -1);
    }
    Fermer(arrivee_);
    return statut_;
}

}  // namespace kalvix::test
