#pragma once
// The window is a program of its own, kalvix-fenetre, kept in the package's
// private folder (libexec/kalvix under the prefix): bin/kalvix runs the
// command line without loading any of the window's libraries, and becomes
// that program only when a window is wanted (no option, or --depuis-menu).

#include <filesystem>
#include <ostream>
#include <vector>

namespace kalvix {

inline constexpr const char* kNomProgrammeFenetre = "kalvix-fenetre";

// The window program could not be started (missing, or not runnable): the
// status a shell gives a command it cannot run.
inline constexpr int kSortieFenetreImpossible = 127;

// Where the window program of a command line lying in `dossierProgramme` is
// looked for, in this order: its installed place (from bin/ to
// libexec/kalvix, whatever the prefix), then beside the command line.
std::vector<std::filesystem::path> CheminsProgrammeFenetre(
    const std::filesystem::path& dossierProgramme);

// Replaces this process with the window program found from this program's
// own place (/proc/self/exe), with the same arguments (`argv`, argv[0]
// included, null-terminated) and the same environment: the process id, and
// so the signals sent to it, stay. Returns only when that failed, with
// kSortieFenetreImpossible, after a message on `erreurs` naming the
// program and why.
int LancerFenetre(char* const* argv, std::ostream& erreurs);

}  // namespace kalvix
