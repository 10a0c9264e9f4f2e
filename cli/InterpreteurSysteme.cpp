/*
 * Runs a script with /bin/sh in the given folder, on a copy of the stored options, keeping its
 * result.
 */
#include "cli/InterpreteurSysteme.h"

#include <string>

namespace kalvix {

void InterpreteurSysteme::ExecuterEtAttendre(const std::filesystem::path& dossier,
                                             std::string_view nomScript) {
    OptionsExecution options = options_;
    options.dossier = dossier;
    dernier_ = Executer({"/bin/sh", std::string(nomScript)}, options);
}

}  // namespace kalvix
