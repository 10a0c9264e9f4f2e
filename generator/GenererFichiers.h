#pragma once
// The Generate command: writes the firmware source Kalvix.ASM for a
// configuration, then assembles it by running the user's asm.bat.

#include <filesystem>
#include <string>

#include "config/ParametresOsd.h"
#include "generator/Plateforme.h"
#include "police/Empaquetage.h"

namespace kalvix {

inline constexpr const char* kNomSource = "Kalvix.ASM";

// How a generation ended, for the caller's own use; the user has already
// been told through the message box whatever needed telling.
enum class ResultatGeneration {
    EchecEcriture,  // Kalvix.ASM could not be written: warning shown, nothing run
    SourceAbsente,  // the source vanished before the assembler step: nothing run
    PasDeHex,       // asm.bat ran and left no new Kalvix.HEX: nothing shown
    Arrete,         // asm.bat was stopped before its end: whatever it left counts for nothing
    HexDisponible,  // asm.bat produced Kalvix.HEX: success box shown
};

// The whole source file in memory, byte for byte as written to disk: CR LF
// before each line, one space after it, no line end at the very end. Throws
// ErreurPolice when the configuration's font does not fit below $0FF.
std::string GenererSource(const ParametresOsd& parametres);

// Writes <dossier>/Kalvix.ASM (a new one with the usual rights less the
// umask, one replaced with the rights it had) and runs the assembler step
// there. When the file cannot be opened or fully written, shows the warning
// box and runs nothing; so too for a font that does not fit, with its own
// message.
ResultatGeneration GenererFichiers(const ParametresOsd& parametres, BoiteMessage& boite,
                                   InterpreteurCommandes& interpreteur,
                                   const std::filesystem::path& dossier = ".");

}  // namespace kalvix
