#pragma once
// Runs a program and waits for it, on POSIX systems: fork, chdir, exec.
// Folders are paths (bytes), never converted to text, so a folder named in
// any encoding works. Used for asm.bat (the Generate command and the command
// line) and for gpasm.
//
// Each child leads a process group of its own, and whatever it starts stays
// in that group: stopping a run (asked by the caller or by a stop signal)
// stops the whole group, and when the child ends, what it left running in
// its group is stopped too, so nothing outlives the run.
//
//   OptionsExecution options;
//   options.dossier = "/some/folder";            // empty: the caller's folder
//   options.surSortie = [](std::string_view o) { ... };  // stdout + stderr
//   const ResultatExecution r = Executer({"/bin/sh", "asm.bat"}, options);

#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kalvix {

struct OptionsExecution {
    // Working folder of the child; empty: it inherits the caller's.
    std::filesystem::path dossier;
    // When set, the child's standard output and error go through a pipe to
    // this function, in the order they come; otherwise the child writes to
    // the caller's own channels.
    std::function<void(std::string_view)> surSortie;
    // When set, called about every `periodeAttenteMs` while the child runs
    // (and between two slices of output), so that a window can paint meanwhile.
    std::function<void()> pendantAttente;
    // When set, asked about every `periodeAttenteMs` while the child runs;
    // once it answers true the child's group is stopped and the call returns
    // as soon as it has ended, with `abandonne` set.
    std::function<bool()> abandonner;
    int periodeAttenteMs = 20;
    // Standard input: the caller's (true) or /dev/null (false). With the
    // caller's input on a terminal whose foreground the caller holds, the
    // child gets the terminal's foreground for the run, as a shell gives it
    // to a job: it can read the keyboard, and Ctrl+C stops the child's group
    // alone; the caller takes the terminal back afterwards.
    bool heriterEntree = true;
    // A stop signal received by the program (SignauxArret.h) stops the run as
    // `abandonner` does. An interruption (SIGINT) is taken by the run; the
    // others are left pending for the caller, which is asked to end.
    bool arreterSurSignal = false;
    // How a stop is carried out: SIGTERM to the group, then SIGKILL after
    // this delay if anything of it is still there; 0: SIGKILL at once.
    int delaiArretMs = 0;
    // Output read between two calls of `pendantAttente`, at most; when the
    // child has ended, at most this much more of what is left is read.
    std::size_t octetsParTranche = 256 * 1024;
};

struct ResultatExecution {
    bool demarre = false;  // the program could be started at all
    int statut = -1;       // exit status; -1 when killed by a signal or not started
    int signal = 0;        // the signal that ended the child, 0 when it exited

    bool abandonne = false;   // stopped because `abandonner` or a stop signal asked for it
    bool interrompu = false;  // of these, stopped by a stop signal
};

// Runs `arguments[0]` (an absolute path or a name looked up on PATH) with the
// given arguments and the caller's environment; returns when it has ended,
// and the rest of its process group with it.
ResultatExecution Executer(const std::vector<std::string>& arguments,
                           const OptionsExecution& options = {});

// Waits until no process of group `groupe` is left, at most `limiteMs`;
// true when it is gone.
bool AttendreFinGroupe(pid_t groupe, int limiteMs);

}  // namespace kalvix
