/*
 * Signal handlers count the stop signals and write a byte to a pipe, so that a poll on its read
 * end wakes up. The program then looks at the pending request without consuming it, or takes it,
 * which resets the counts.
 */
#include "processus/SignauxArret.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>

namespace kalvix {

namespace {

// Written by the handlers, read by the program: lock-free atomics only.
std::atomic<int> interruptions{0};
std::atomic<int> fins{0};
std::atomic<int> dernier{0};
static_assert(std::atomic<int>::is_always_lock_free);
int reveil[2] = {-1, -1};
std::atomic<bool> installe{false};

extern "C" void SurSignalArret(int numero) {
    // write may change errno, which the interrupted code may be about to read.
    const int erreurSauvee = errno;
    if (numero == SIGINT)
        interruptions.fetch_add(1);
    else
        fins.fetch_add(1);
    dernier.store(numero);
    const char octet = 1;
    // A full pipe already says that a signal came.
    [[maybe_unused]] const ssize_t ecrit = write(reveil[1], &octet, 1);
    errno = erreurSauvee;
}

void ViderReveil() {
    if (reveil[0] < 0) return;
    std::array<char, 64> tampon;
    while (read(reveil[0], tampon.data(), tampon.size()) > 0) {
    }
}

}  // namespace

void InstallerSignauxArret() {
    if (installe.exchange(true)) return;
    // The pipe must exist before the handlers, which write to it. Non-blocking mode keeps a
    // handler from hanging on a full pipe and ends the loop in ViderReveil.
    if (pipe2(reveil, O_CLOEXEC | O_NONBLOCK) != 0) {
        reveil[0] = reveil[1] = -1;
        installe = false;
        return;
    }
    struct sigaction action {};
    action.sa_handler = SurSignalArret;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int numero : {SIGINT, SIGTERM, SIGHUP}) sigaction(numero, &action, nullptr);
}

int DescripteurReveilSignaux() { return reveil[0]; }

SignalArret SignalArretEnAttente() {
    if (fins.load() > 0) return SignalArret::Fin;
    if (interruptions.load() > 0) return SignalArret::Interruption;
    return SignalArret::Aucun;
}

SignalArret PrendreSignalArret() {
    // Emptied before the counts are read: a signal arriving in between leaves its byte, at worst a
    // needless wake-up, never a pending count without one.
    ViderReveil();
    if (fins.exchange(0) > 0) {
        interruptions.store(0);
        return SignalArret::Fin;
    }
    if (interruptions.exchange(0) > 0) return SignalArret::Interruption;
    return SignalArret::Aucun;
}

int DernierSignalArret() { return dernier.load(); }

}  // namespace kalvix
