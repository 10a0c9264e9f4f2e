#include "cli/RapportGeneration.h"

#include <string.h>

namespace kalvix {

namespace {

std::string NomSignal(int signal) {
    const char* abrege = sigabbrev_np(signal);
    return std::to_string(signal) + (abrege != nullptr ? std::string(" (SIG") + abrege + ")" : "");
}

}  // namespace

std::string ExpliquerSansHex(ResultatGeneration resultat, const ResultatExecution& execution,
                             bool scriptPresent) {
    const std::string debut = "pas de nouveau Kalvix.HEX : ";
    switch (resultat) {
        case ResultatGeneration::HexDisponible:
            return {};
        case ResultatGeneration::EchecEcriture:
            return debut +
                   "Kalvix.ASM n'a pas pu \xEAtre \xE9"
                   "crit, asm.bat n'a pas \xE9t\xE9 lanc\xE9";
        case ResultatGeneration::SourceAbsente:
            return debut +
                   "Kalvix.ASM a disparu avant l'assemblage, asm.bat n'a pas \xE9t\xE9 lanc\xE9";
        case ResultatGeneration::Arrete:
            return debut + "asm.bat a \xE9t\xE9 arr\xEAt\xE9 avant sa fin";
        case ResultatGeneration::PasDeHex:
            break;
    }
    if (!execution.demarre) return debut + "/bin/sh n'a pas pu \xEAtre lanc\xE9";
    if (!scriptPresent) return debut + "il n'y a pas de fichier asm.bat dans le dossier";
    if (execution.signal != 0)
        return debut + "asm.bat a \xE9t\xE9 tu\xE9 par le signal " + NomSignal(execution.signal);
    if (execution.statut != 0)
        return debut +
               "asm.bat s'est termin\xE9 en \xE9"
               "chec (code de sortie " +
               std::to_string(execution.statut) + ")";
    return debut +
           "asm.bat s'est termin\xE9 sans erreur (code de sortie 0) mais n'a pas \xE9"
           "crit Kalvix.HEX";
}

}  // namespace kalvix
