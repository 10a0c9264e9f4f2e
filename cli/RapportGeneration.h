#pragma once
// What --generer says on standard error when no new Kalvix.HEX came out of
// the run: which step failed and how, in one line in the program's language.

#include <string>

#include "generator/GenererFichiers.h"
#include "processus/ExecuteurPosix.h"

namespace kalvix {

// `execution` is asm.bat's run (meaningless when it did not run);
// `scriptPresent` whether asm.bat was in the folder. Empty for a success.
// Windows-1252 text, without the program's name.
std::string ExpliquerSansHex(ResultatGeneration resultat, const ResultatExecution& execution,
                             bool scriptPresent);

}  // namespace kalvix
