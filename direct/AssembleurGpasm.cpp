/*
 * Runs gpasm as a child process on a source held in memory and brings back the HEX text it writes.
 * Assembler searches the path list, writes the source into a folder of its own, tries the
 * candidates in turn until one starts, then reads the HEX file back under a size limit. The result
 * begins as Echec and becomes Reussi once that file has been read, so a failure on the way mostly
 * has just its message to set.
 */
#include "direct/AssembleurGpasm.h"

#include <stdlib.h>
#include <unistd.h>

#include <fstream>
#include <system_error>

#include "config/LectureBornee.h"
#include "direct/DossierPrive.h"
#include "emulation/LecteurHex.h"
#include "langue/Catalogue.h"
#include "processus/ExecuteurPosix.h"

namespace kalvix {

namespace {

bool Ecrire(const std::filesystem::path& fichier, std::string_view octets) {
    std::ofstream flux(fichier, std::ios::binary | std::ios::trunc);
    flux.write(octets.data(), static_cast<std::streamsize>(octets.size()));
    // Written bytes may still sit in the stream's buffer, so a full disk may show up only here:
    // close before testing the state.
    flux.close();
    return static_cast<bool>(flux);
}

std::string RaisonSysteme(int erreur) { return std::generic_category().message(erreur); }

// Keeps the beginning of what comes, up to `limite` bytes, and says when
// the rest was left out.
void AjouterBorne(std::string& messages, std::string_view texte, std::size_t limite, bool& coupe) {
    if (messages.size() >= limite) {
        coupe = true;
        return;
    }
    // With a limit of 65536 and 65530 bytes held, a text of 10 gives its first 6 and sets `coupe`.
    // A text that just fills the room leaves `coupe` false.
    const std::size_t place = limite - messages.size();
    if (texte.size() > place) coupe = true;
    messages.append(texte.substr(0, place));
}

}  // namespace

// PATH is read once, here; its folders are searched at each run. An unset PATH gets the usual
// folders, while an empty one stays empty and finds nothing.
AssembleurGpasm::AssembleurGpasm() {
    const char* path = getenv("PATH");
    chemins_ = path ? path : "/usr/local/bin:/usr/bin:/bin";
}

AssembleurGpasm::AssembleurGpasm(std::string chemins) : chemins_(std::move(chemins)) {}

std::vector<std::filesystem::path> AssembleurGpasm::Candidats() const {
    std::vector<std::filesystem::path> candidats;
    std::size_t debut = 0;
    // For "/a:/b" (5 characters) `debut` goes 0, 3, 6 and the loop ends.
    while (debut <= chemins_.size()) {
        std::size_t fin = chemins_.find(':', debut);
        if (fin == std::string::npos) fin = chemins_.size();
        const std::filesystem::path dossier = chemins_.substr(debut, fin - debut);
        // Moved on before the `continue` below, which would otherwise loop on the same entry.
        debut = fin + 1;
        if (!dossier.is_absolute()) continue;
        const std::filesystem::path candidat = dossier / "gpasm";
        std::error_code erreur;
        // With the error code, a folder that cannot be read counts as holding no gpasm instead of
        // throwing.
        if (std::filesystem::is_regular_file(candidat, erreur) &&
            access(candidat.c_str(), X_OK) == 0) {
            candidats.push_back(candidat);
        }
    }
    return candidats;
}

std::filesystem::path AssembleurGpasm::Trouver() const {
    const std::vector<std::filesystem::path> candidats = Candidats();
    return candidats.empty() ? std::filesystem::path() : candidats.front();
}

ResultatAssemblage AssembleurGpasm::Assembler(std::string_view source,
                                              const std::function<bool()>& abandonner) {
    ResultatAssemblage resultat;
    const std::vector<std::filesystem::path> candidats = Candidats();
    if (candidats.empty()) {
        resultat.issue = IssueAssemblage::AssembleurAbsent;
        resultat.messages = Texte(Message::GpasmIntrouvable);
        return resultat;
    }
    // Lives until the function returns, by whichever exit, so the HEX file must be read before
    // then.
    const DossierPrive dossier;
    if (dossier.Chemin().empty()) {
        resultat.messages =
            Texte(Message::GpasmDossierTemporaire, {RaisonSysteme(dossier.Erreur())});
        return resultat;
    }
    if (!Ecrire(dossier.Chemin() / "Kalvix.ASM", source)) {
        resultat.messages = Texte(Message::GpasmEcritureSource);
        return resultat;
    }
    bool coupe = false;
    OptionsExecution options;
    options.dossier = dossier.Chemin();
    options.heriterEntree = false;
    options.surSortie = [&](std::string_view texte) {
        AjouterBorne(resultat.messages, texte, kTailleMaxMessages, coupe);
    };
    // A newer demand stops this run within a few milliseconds.
    options.abandonner = abandonner;
    options.periodeAttenteMs = 5;
    ResultatExecution execution;
    std::filesystem::path lance;
    // One that cannot be started makes way for the next one on PATH.
    for (const std::filesystem::path& gpasm : candidats) {
        lance = gpasm;
        // Starts afresh, so that the output of a candidate that failed to start does not mix with
        // the next one's.
        resultat.messages.clear();
        coupe = false;
        execution =
            Executer({gpasm.string(), "-p", "p16f84", "-o", "Kalvix.hex", "Kalvix.ASM"}, options);
        // An abandoned run also ends the search, or the next candidate would be started for
        // nothing.
        if (execution.demarre || execution.abandonne) break;
    }
    if (coupe) resultat.messages += "\n[...]";
    if (execution.abandonne) {
        resultat.messages = Texte(Message::GpasmArrete);
        return resultat;
    }
    if (!execution.demarre) {
        resultat.messages = Texte(Message::GpasmNonLance, {lance.string()});
        return resultat;
    }
    // gpasm's own messages explain the failure; the general text serves when it printed nothing.
    if (execution.statut != 0) {
        if (resultat.messages.empty()) resultat.messages = Texte(Message::GpasmSansProgramme);
        return resultat;
    }
    LectureBornee hex = LireFichierBorne(dossier.Chemin() / "Kalvix.hex", kTailleMaxFichierHex);
    if (!hex.Lu()) {
        if (hex.etat == LectureBornee::Etat::Absent) {
            resultat.messages = Texte(Message::GpasmSansProgramme);
        } else if (hex.etat == LectureBornee::Etat::TropGrand) {
            resultat.messages = Texte(Message::GpasmHexTropGrand);
        } else {
            resultat.messages = Texte(Message::GpasmHexIllisible);
        }
        return resultat;
    }
    resultat.hex = std::move(hex.octets);
    resultat.issue = IssueAssemblage::Reussi;
    return resultat;
}

}  // namespace kalvix
