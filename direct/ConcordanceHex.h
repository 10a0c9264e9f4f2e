#pragma once
// Is the Kalvix.HEX of the working folder the firmware of the configuration
// being edited? The configuration's firmware is generated and assembled in
// the process (about a millisecond with the built-in assembler) and its
// program words and configuration word compared with the file's.

#include <string>

#include "config/ParametresOsd.h"
#include "direct/AssembleurSource.h"
#include "emulation/ImageProgramme.h"

namespace kalvix {

enum class Concordance {
    Identique,
    Differente,
    Inconnue,  // the configuration could not be assembled: nothing to compare with
};

// Program words (the 1024, erased ones included) and the configuration word.
bool MemeProgramme(const ImageProgramme& a, const ImageProgramme& b);

Concordance ComparerAConfiguration(const ImageProgramme& fichier, const ParametresOsd& parametres,
                                   AssembleurSource& assembleur);

// What the emulated screen says when the file is not the configuration's
// firmware (Concordance::Differente), in the program's language.
std::string TexteHexPerime();

}  // namespace kalvix
