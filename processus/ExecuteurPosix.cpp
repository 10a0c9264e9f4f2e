#include "processus/ExecuteurPosix.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#ifdef __linux__
#include <sys/prctl.h>
#include <sys/syscall.h>
#endif

#include <array>
#include <chrono>

#include "processus/SignauxArret.h"

namespace kalvix {

namespace {

using Horloge = std::chrono::steady_clock;

// A pipe whose ends close with it.
struct Tube {
    int lecture = -1;
    int ecriture = -1;
    ~Tube() {
        if (lecture >= 0) close(lecture);
        if (ecriture >= 0) close(ecriture);
    }
    bool Ouvrir() {
        int extremites[2];
        if (pipe2(extremites, O_CLOEXEC) != 0) return false;
        lecture = extremites[0];
        ecriture = extremites[1];
        return true;
    }
};

// Reads what is there on the pipe, `limite` bytes at most; false at its end
// (every writer closed).
bool Vider(int descripteur, const std::function<void(std::string_view)>& surSortie,
           std::size_t limite) {
    std::array<char, 16384> tampon;
    std::size_t lus = 0;
    while (lus < limite) {
        const ssize_t n = read(descripteur, tampon.data(), tampon.size());
        if (n > 0) {
            lus += std::size_t(n);
            surSortie(std::string_view(tampon.data(), std::size_t(n)));
            continue;
        }
        if (n == 0) return false;
        if (errno == EINTR) continue;
        return errno == EAGAIN || errno == EWOULDBLOCK;
    }
    return true;
}

struct Fin {
    bool terminee = false;
    int statut = -1;
    int signal = 0;
};

Fin AttendreFin(pid_t pid, bool bloquant) {
    int etat = 0;
    for (;;) {
        const pid_t r = waitpid(pid, &etat, (bloquant ? 0 : WNOHANG) | WUNTRACED);
        if (r == pid && WIFSTOPPED(etat)) {
            // Ctrl+Z on a child that holds the terminal: nobody else could
            // wake it, so it goes on.
            kill(-pid, SIGCONT);
            continue;
        }
        if (r == pid) {
            Fin fin{true, -1, 0};
            if (WIFEXITED(etat)) fin.statut = WEXITSTATUS(etat);
            if (WIFSIGNALED(etat)) fin.signal = WTERMSIG(etat);
            return fin;
        }
        if (r == 0) return {};  // still running
        if (errno != EINTR) return {true, -1, 0};
    }
}

// The caller's terminal, handed to the child's group for the run and taken
// back at the end. Does nothing when the caller's input is no terminal or
// the caller does not hold its foreground.
class PremierPlanTerminal {
  public:
    explicit PremierPlanTerminal(bool voulu) {
        if (!voulu || !isatty(STDIN_FILENO) || tcgetpgrp(STDIN_FILENO) != getpgrp()) return;
        actif_ = true;
        // Taking the terminal back from the background would stop us.
        struct sigaction ignorer {};
        ignorer.sa_handler = SIG_IGN;
        sigemptyset(&ignorer.sa_mask);
        sigaction(SIGTTOU, &ignorer, &ancien_);
    }
    ~PremierPlanTerminal() {
        if (!actif_) return;
        tcsetpgrp(STDIN_FILENO, getpgrp());
        sigaction(SIGTTOU, &ancien_, nullptr);
    }
    PremierPlanTerminal(const PremierPlanTerminal&) = delete;
    PremierPlanTerminal& operator=(const PremierPlanTerminal&) = delete;

    bool Actif() const { return actif_; }
    void Donner(pid_t groupe) const {
        if (actif_) tcsetpgrp(STDIN_FILENO, groupe);
    }

  private:
    bool actif_ = false;
    struct sigaction ancien_ {};
};

// A descriptor that becomes readable when `pid` ends, so that a wait on the
// output and on the child's end sees the end at once; -1 where the system
// has none (the wait then looks at the child every period).
class FinEnfant {
  public:
    explicit FinEnfant(pid_t pid) {
#if defined(__linux__) && defined(SYS_pidfd_open)
        descripteur_ = int(syscall(SYS_pidfd_open, pid, 0));
#else
        (void)pid;
#endif
    }
    ~FinEnfant() {
        if (descripteur_ >= 0) close(descripteur_);
    }
    FinEnfant(const FinEnfant&) = delete;
    FinEnfant& operator=(const FinEnfant&) = delete;
    int Descripteur() const { return descripteur_; }

  private:
    int descripteur_ = -1;
};

// Orphans of our children's groups come back to us rather than to the
// system's first process, so that we can see them end and reap them.
void DevenirRecueilDesOrphelins() {
#ifdef __linux__
    static const bool fait = prctl(PR_SET_CHILD_SUBREAPER, 1) == 0;
    (void)fait;
#endif
}

// In the child, before exec: the signals as a new program expects them.
void RetablirSignauxEnfant() {
    struct sigaction defaut {};
    defaut.sa_handler = SIG_DFL;
    sigemptyset(&defaut.sa_mask);
    for (const int numero :
         {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE, SIGXFSZ, SIGTTOU, SIGTTIN, SIGTSTP, SIGCHLD})
        sigaction(numero, &defaut, nullptr);
    sigset_t aucun;
    sigemptyset(&aucun);
    sigprocmask(SIG_SETMASK, &aucun, nullptr);
}

// Stops what is left of a group: SIGTERM, then SIGKILL after `delaiMs` (at
// once when 0), and waits for it to be gone.
void ArreterGroupe(pid_t groupe, int delaiMs) {
    if (delaiMs > 0) {
        if (kill(-groupe, SIGTERM) != 0) return;
        kill(-groupe, SIGCONT);
        if (AttendreFinGroupe(groupe, delaiMs)) return;
    }
    if (kill(-groupe, SIGKILL) != 0) return;
    AttendreFinGroupe(groupe, 2000);
}

}  // namespace

bool AttendreFinGroupe(pid_t groupe, int limiteMs) {
    const auto limite = Horloge::now() + std::chrono::milliseconds(limiteMs);
    for (;;) {
        // Reap the group's orphans that came back to us.
        int etat = 0;
        while (waitpid(-groupe, &etat, WNOHANG) > 0) {
        }
        if (kill(-groupe, 0) != 0 && errno == ESRCH) return true;
        if (Horloge::now() >= limite) return false;
        poll(nullptr, 0, 2);
    }
}

ResultatExecution Executer(const std::vector<std::string>& arguments,
                           const OptionsExecution& options) {
    ResultatExecution resultat;
    if (arguments.empty()) return resultat;
    DevenirRecueilDesOrphelins();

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
    const PremierPlanTerminal terminal(options.heriterEntree);

    const pid_t pid = fork();
    if (pid < 0) return resultat;
    if (pid == 0) {
        setpgid(0, 0);
        if (terminal.Actif()) tcsetpgrp(STDIN_FILENO, getpid());
        RetablirSignauxEnfant();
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
        _exit(127);
    }
    // Both sides set the group, so that it exists whichever runs first.
    setpgid(pid, pid);
    terminal.Donner(pid);

    close(erreurExec.ecriture);
    erreurExec.ecriture = -1;
    if (sortie.ecriture >= 0) {
        close(sortie.ecriture);
        sortie.ecriture = -1;
    }

    const bool surveiller = options.surSortie || options.pendantAttente || options.abandonner ||
                            options.arreterSurSignal;
    Fin fin;
    if (surveiller) {
        bool tubeOuvert = sortie.lecture >= 0;
        if (tubeOuvert) fcntl(sortie.lecture, F_SETFL, O_NONBLOCK);
        bool arretDemande = false;
        bool tueSansDelai = false;
        Horloge::time_point debutArret;
        // The wait ends at the first of: output, the child's end, the period.
        const FinEnfant finEnfant(pid);
        for (;;) {
            std::array<pollfd, 2> attente{};
            nfds_t nombre = 0;
            if (tubeOuvert) attente[nombre++] = {sortie.lecture, POLLIN, 0};
            if (finEnfant.Descripteur() >= 0)
                attente[nombre++] = {finEnfant.Descripteur(), POLLIN, 0};
            if (poll(nombre ? attente.data() : nullptr, nombre, options.periodeAttenteMs) > 0 &&
                tubeOuvert && attente[0].revents != 0)
                tubeOuvert = Vider(sortie.lecture, options.surSortie, options.octetsParTranche);
            fin = AttendreFin(pid, false);
            if (fin.terminee) break;
            if (options.pendantAttente) options.pendantAttente();
            if (!arretDemande) {
                if (options.abandonner && options.abandonner()) {
                    arretDemande = true;
                } else if (options.arreterSurSignal &&
                           SignalArretEnAttente() != SignalArret::Aucun) {
                    arretDemande = true;
                    resultat.interrompu = true;
                    if (SignalArretEnAttente() == SignalArret::Interruption) PrendreSignalArret();
                }
                if (arretDemande) {
                    resultat.abandonne = true;
                    debutArret = Horloge::now();
                    tueSansDelai = options.delaiArretMs <= 0;
                    kill(-pid, tueSansDelai ? SIGKILL : SIGTERM);
                    kill(-pid, SIGCONT);
                }
            } else if (!tueSansDelai && Horloge::now() - debutArret >=
                                            std::chrono::milliseconds(options.delaiArretMs)) {
                kill(-pid, SIGKILL);
                tueSansDelai = true;
            }
        }
        // What the child wrote before it ended; nothing of its group's
        // leftovers is waited for.
        if (tubeOuvert) Vider(sortie.lecture, options.surSortie, options.octetsParTranche);
    } else {
        fin = AttendreFin(pid, true);
    }
    ArreterGroupe(pid, resultat.abandonne ? 0 : 500);

    resultat.statut = fin.statut;
    resultat.signal = fin.signal;
    int code = 0;
    resultat.demarre = read(erreurExec.lecture, &code, sizeof code) != sizeof code;
    if (!resultat.demarre) resultat.statut = -1;
    return resultat;
}

}  // namespace kalvix
