/*
 * Replaces the running process with the window program: the folder of /proc/self/exe gives the
 * candidate paths, and execv is tried on each in turn. A successful execv does not return, so
 * whatever follows the loop is the failure path. That path words the reason from what `echoue` and
 * `erreur` hold and gives back the exit status.
 */
#include "cli/ProgrammeFenetre.h"

#include <errno.h>
#include <unistd.h>

#include <string>
#include <system_error>

#include "cli/LigneCommande.h"
#include "config/CheminLisible.h"
#include "langue/Catalogue.h"

#ifndef KALVIX_FENETRE_RELATIF
#define KALVIX_FENETRE_RELATIF "../libexec/kalvix/kalvix-fenetre"
#endif

namespace kalvix {

std::vector<std::filesystem::path> CheminsProgrammeFenetre(
    const std::filesystem::path& dossierProgramme) {
    // From /opt/k/bin the default gives /opt/k/libexec/kalvix/kalvix-fenetre: lexically_normal
    // folds the ".." in the text alone, without asking the disk.
    return {(dossierProgramme / KALVIX_FENETRE_RELATIF).lexically_normal(),
            dossierProgramme / kNomProgrammeFenetre};
}

int LancerFenetre(char* const* argv, std::ostream& erreurs) {
    // The program's own place as the system gives it: bytes, never decoded.
    std::error_code erreur;
    const std::filesystem::path programme = std::filesystem::read_symlink("/proc/self/exe", erreur);
    std::filesystem::path echoue;
    if (!erreur) {
        const std::vector<std::filesystem::path> chemins =
            CheminsProgrammeFenetre(programme.parent_path());
        echoue = chemins.front();
        for (const std::filesystem::path& chemin : chemins) {
            execv(chemin.c_str(), argv);
            // Missing here: the next place. Any other failure is this program's.
            if (errno != ENOENT && errno != ENOTDIR) {
                // errno is kept before a later call can overwrite it.
                erreur.assign(errno, std::generic_category());
                echoue = chemin;
                break;
            }
        }
    }
    // No window program could be started.
    std::string pourquoi;
    // An empty `echoue` means the link could not be read; with `erreur` set, execv failed for a
    // reason other than absence; otherwise no candidate was there, and the first place is named.
    if (echoue.empty()) {
        pourquoi = Texte(Message::EmplacementInconnu, {MessageSysteme(erreur)});
    } else if (erreur) {
        pourquoi =
            Texte(Message::ProgrammeFenetreEchec, {CheminLisible(echoue), MessageSysteme(erreur)});
    } else {
        pourquoi = Texte(Message::ProgrammeFenetreAbsent, {CheminLisible(echoue)});
    }
    SignalerErreur(erreurs, Texte(Message::FenetreImpossible, {pourquoi}));
    return kSortieFenetreImpossible;
}

}  // namespace kalvix
