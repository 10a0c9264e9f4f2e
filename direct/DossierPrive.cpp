/*
 * Makes a temporary folder that lasts as long as its object, and clears away those left by
 * processes that have ended. The folder's name links the two: the constructor writes the pid in
 * it, and the clean-up reads it back through PidDuNom, so a change of form must be made in both.
 */
#include "direct/DossierPrive.h"

#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <string>
#include <system_error>

namespace kalvix {

namespace {

constexpr std::string_view kPrefixe = "kalvix-direct-";

// The pid in "kalvix-direct-<pid>-XXXXXX", 0 for any other name.
pid_t PidDuNom(std::string_view nom) {
    if (nom.substr(0, kPrefixe.size()) != kPrefixe) return 0;
    nom.remove_prefix(kPrefixe.size());
    const std::size_t tiret = nom.find('-');
    // The 7 is the dash and the six characters mkdtemp fills in: "412-aB3xYz" has its dash at 3
    // and 10 - 3 = 7.
    if (tiret == std::string_view::npos || tiret == 0 || nom.size() - tiret != 7) return 0;
    long pid = 0;
    const auto [fin, erreur] = std::from_chars(nom.data(), nom.data() + tiret, pid);
    if (erreur != std::errc() || fin != nom.data() + tiret || pid <= 0) return 0;
    return static_cast<pid_t>(pid);
}

// Signal 0 sends nothing and only tests. A refusal for lack of rights means that the process
// exists, hence the test for ESRCH.
bool ProcessusDisparu(pid_t pid) { return kill(pid, 0) != 0 && errno == ESRCH; }

}  // namespace

std::filesystem::path DossierTemporaireSysteme() {
    const char* tmp = getenv("TMPDIR");
    return (tmp && *tmp) ? std::filesystem::path(tmp) : std::filesystem::path("/tmp");
}

DossierPrive::DossierPrive() {
    std::string modele = (DossierTemporaireSysteme() / std::string(kPrefixe)).native() +
                         std::to_string(getpid()) + "-XXXXXX";
    // mkdtemp writes the final name over the X's in `modele`, so the path is taken after the call.
    if (mkdtemp(modele.data()) != nullptr) {
        chemin_ = modele;
    } else {
        erreur_ = errno;
    }
}

DossierPrive::~DossierPrive() {
    if (chemin_.empty()) return;
    // A writer that was still at work when it was stopped may add a file
    // while the folder is being emptied: try again.
    for (int essai = 0; essai < 5; ++essai) {
        std::error_code ignore;
        std::filesystem::remove_all(chemin_, ignore);
        if (!std::filesystem::exists(std::filesystem::symlink_status(chemin_, ignore))) return;
    }
}

int NettoyerDossiersPrivesAbandonnes() {
    int retires = 0;
    std::error_code erreur;
    std::filesystem::directory_iterator dossiers(DossierTemporaireSysteme(), erreur);
    if (erreur) return 0;
    for (const auto& entree : dossiers) {
        const std::string nom = entree.path().filename().native();
        const pid_t pid = PidDuNom(nom);
        if (pid == 0 || pid == getpid() || !ProcessusDisparu(pid)) continue;
        struct stat etat {};
        // Only a real folder of this user's, never through a link.
        if (lstat(entree.path().c_str(), &etat) != 0 || !S_ISDIR(etat.st_mode) ||
            etat.st_uid != getuid())
            continue;
        std::error_code ignore;
        // On error remove_all returns the largest count, not 0, so the error code is tested as
        // well.
        if (std::filesystem::remove_all(entree.path(), ignore) > 0 && !ignore) ++retires;
    }
    return retires;
}

}  // namespace kalvix
