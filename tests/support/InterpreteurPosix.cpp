/*
 * Hands the script name to /bin/sh as an argument and keeps the status; the run is counted before
 * the launch, so a failed start counts too.
 */
#include "support/InterpreteurPosix.h"

#include "processus/ExecuteurPosix.h"

namespace kalvix::test {

void InterpreteurPosix::ExecuterEtAttendre(const std::filesystem::path& dossier,
                                           std::string_view nomScript) {
    ++nombreExecutions;
    OptionsExecution options;
    options.dossier = dossier;
    dernierStatut = Executer({"/bin/sh", std::string(nomScript)}, options).statut;
}

}  // namespace kalvix::test
