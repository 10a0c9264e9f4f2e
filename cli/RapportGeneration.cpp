/*
 * Words the reason why a generation gave no Kalvix.HEX. ExpliquerSansHex wraps the sentence that
 * Etape picks; most outcomes are settled by `resultat` alone, and only PasDeHex goes on to look at
 * the script's run.
 */
#include "cli/RapportGeneration.h"

#include <string.h>

#include "langue/Catalogue.h"

namespace kalvix {

namespace {

// sigabbrev_np gives null for a number it has no name for: 9 reads "9 (SIGKILL)", an unknown
// signal stays a bare number.
std::string NomSignal(int signal) {
    const char* abrege = sigabbrev_np(signal);
    return std::to_string(signal) + (abrege != nullptr ? std::string(" (SIG") + abrege + ")" : "");
}

// Why no new Kalvix.HEX came out.
std::string Etape(ResultatGeneration resultat, const ResultatExecution& execution,
                  bool scriptPresent) {
    switch (resultat) {
        case ResultatGeneration::HexDisponible:
            return {};
        case ResultatGeneration::EchecEcriture:
            return Texte(Message::SansHexEcriture);
        case ResultatGeneration::SourceAbsente:
            return Texte(Message::SansHexSourceAbsente);
        case ResultatGeneration::Arrete:
            return Texte(Message::SansHexArrete);
        case ResultatGeneration::PasDeHex:
            break;
    }
    // The order matters: `signal` and `statut` say something only if the shell started and had a
    // script to run. A run that ended with status 0 but left no file falls through to the last
    // sentence.
    if (!execution.demarre) return Texte(Message::SansHexShell);
    if (!scriptPresent) return Texte(Message::SansHexSansScript);
    if (execution.signal != 0) return Texte(Message::SansHexSignal, {NomSignal(execution.signal)});
    if (execution.statut != 0)
        return Texte(Message::SansHexStatut, {std::to_string(execution.statut)});
    return Texte(Message::SansHexSansFichier);
}

}  // namespace

std::string ExpliquerSansHex(ResultatGeneration resultat, const ResultatExecution& execution,
                             bool scriptPresent) {
    if (resultat == ResultatGeneration::HexDisponible) return {};
    return Texte(Message::SansHex, {Etape(resultat, execution, scriptPresent)});
}

}  // namespace kalvix
