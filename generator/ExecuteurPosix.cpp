/*
 * Starts a program in a child process, relays its output if asked, and waits for its end. Executer
 * uses up to two pipes: one carries the child's output to Vider, the other tells whether exec
 * worked. The parent either blocks in AttendreFin or loops, reading output, calling the callbacks
 * and checking on the child. ExecuteurPosix runs a shell script through Executer and keeps the
 * last result.
 */
#include "generator/ExecuteurPosix.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>

namespace kalvix {

namespace {

// A pipe whose ends close with it.
struct Tube {
    // -1 marks an end that is not open. Code that closes an end itself must put -1 back, or the
    // destructor closes the same number again.
    int lecture = -1;
    int ecriture = -1;
    ~Tube() {
        if (lecture >= 0) close(lecture);
        if (ecriture >= 0) close(ecriture);
    }
    bool Ouvrir() {
        int extremites[2];
        // With O_CLOEXEC a successful exec closes both ends in the child; the dup2 copies on 1 and
        // 2 do not carry the flag and stay open.
        if (pipe2(extremites, O_CLOEXEC) != 0) return false;
        lecture = extremites[0];
        ecriture = extremites[1];
        return true;
    }
};

// Reads what is there on the pipe; false at its end (every writer closed).
bool Vider(int descripteur, const std::function<void(std::string_view)>& surSortie) {
    std::array<char, 4096> tampon;
    for (;;) {
        const ssize_t lus = read(descripteur, tampon.data(), tampon.size());
        if (lus > 0) {
            surSortie(std::string_view(tampon.data(), std::size_t(lus)));
            // A short read means the pipe is empty for now, so another read is not needed.
            if (std::size_t(lus) < tampon.size()) return true;
            continue;
        }
        if (lus == 0) return false;
        if (errno == EINTR) continue;
        return errno == EAGAIN || errno == EWOULDBLOCK;
    }
}

// Gives the exit status, -1 for a signal or a failed wait, -2 while a non-blocking check finds the
// child running. After anything but -2 the pid must not be waited for or killed again.
int AttendreFin(pid_t pid, bool bloquant) {
    int statut = 0;
    for (;;) {
        const pid_t r = waitpid(pid, &statut, bloquant ? 0 : WNOHANG);
        if (r == pid) return WIFEXITED(statut) ? WEXITSTATUS(statut) : -1;
        if (r == 0) return -2;  // still running
        if (errno != EINTR) return -1;
    }
}

}  // namespace

ResultatExecution Executer(const std::vector<std::string>& arguments,
                           const OptionsExecution& options) {
    ResultatExecution resultat;
    if (arguments.empty()) return resultat;

    // Everything the child needs is prepared before fork: after it, only
    // async-signal-safe calls.
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    const std::string dossier = options.dossier.native();
    const bool changerDossier = !dossier.empty() && dossier != ".";

    Tube sortie;
    if (options.surSortie && !sortie.Ouvrir()) return resultat;
    Tube erreurExec;  // carries errno when exec fails
    if (!erreurExec.Ouvrir()) return resultat;

    const pid_t pid = fork();
    if (pid < 0) return resultat;
    if (pid == 0) {
        if (!options.heriterEntree) {
            const int nul = open("/dev/null", O_RDONLY);
            if (nul >= 0) dup2(nul, 0);
        }
        if (sortie.ecriture >= 0) {
            dup2(sortie.ecriture, 1);
            dup2(sortie.ecriture, 2);
        }
        int code = 0;
        if (changerDossier && chdir(dossier.c_str()) != 0) {
            code = errno;
        } else {
            execvp(argv[0], argv.data());
            code = errno;
        }
        ssize_t ignore = write(erreurExec.ecriture, &code, sizeof code);
        (void)ignore;
        // _exit skips the exit handlers and stdio buffers copied from the parent, which exit would
        // run and flush a second time.
        _exit(127);
    }

    // Left open here, this end would make the final read wait forever after a successful exec, as
    // end of file needs the last writer gone.
    close(erreurExec.ecriture);
    erreurExec.ecriture = -1;
    if (sortie.ecriture >= 0) {
        close(sortie.ecriture);
        sortie.ecriture = -1;
    }

    if (options.surSortie || options.pendantAttente || options.abandonner) {
        bool tubeOuvert = sortie.lecture >= 0;
        // Without this, output of exactly 4096 bytes would fill the buffer and Vider's next read
        // could block, holding up the callbacks.
        if (tubeOuvert) fcntl(sortie.lecture, F_SETFL, O_NONBLOCK);
        for (;;) {
            if (tubeOuvert) {
                pollfd attente{sortie.lecture, POLLIN, 0};
                const int pret = poll(&attente, 1, options.periodeAttenteMs);
                if (pret > 0) tubeOuvert = Vider(sortie.lecture, options.surSortie);
            } else {
                const int fin = AttendreFin(pid, false);
                if (fin != -2) {
                    resultat.statut = fin;
                    break;
                }
                poll(nullptr, 0, options.periodeAttenteMs);
            }
            if (options.pendantAttente) options.pendantAttente();
            if (options.abandonner && !resultat.abandonne && options.abandonner()) {
                // The child has not been reaped yet, so the pid is still its own; the loop goes on
                // until its end is collected.
                kill(pid, SIGKILL);
                resultat.abandonne = true;
            }
            if (!tubeOuvert) continue;
            // A child that ended while a grandchild still holds the pipe:
            // its end is what we wait for, not the pipe's.
            const int fin = AttendreFin(pid, false);
            if (fin != -2) {
                // Takes what the child wrote between the last read and its end.
                Vider(sortie.lecture, options.surSortie);
                resultat.statut = fin;
                break;
            }
        }
    } else {
        resultat.statut = AttendreFin(pid, true);
    }

    int code = 0;
    // A successful exec closes the pipe and read gives 0 bytes. A failed chdir or exec leaves one
    // int holding errno, and the 127 status is then replaced by -1.
    resultat.demarre = read(erreurExec.lecture, &code, sizeof code) != sizeof code;
    if (!resultat.demarre) resultat.statut = -1;
    return resultat;
}

void ExecuteurPosix::ExecuterEtAttendre(const std::filesystem::path& dossier,
                                        std::string_view nomScript) {
    // Work on a copy, so that the folder of this call does not stay in options_.
    OptionsExecution options = options_;
    options.dossier = dossier;
    dernier_ = Executer({"/bin/sh", std::string(nomScript)}, options);
}

}  // namespace kalvix
