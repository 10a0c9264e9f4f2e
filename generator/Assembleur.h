#pragma once
// The assembler step that follows a successful write of Kalvix.ASM: removes
// an old Kalvix.HEX, runs asm.bat in the same folder and waits for it, and
// tells the user when a Kalvix.HEX written by this run is there.

#include <filesystem>

#include "generator/GenererFichiers.h"
#include "generator/Plateforme.h"

namespace kalvix {

inline constexpr const char* kNomHex = "Kalvix.HEX";
inline constexpr const char* kNomScript = "asm.bat";

// A Kalvix.HEX that could not be removed beforehand counts as produced only if
// the run changed it; an untouched old file never passes for a fresh one.
ResultatGeneration AssemblerSource(BoiteMessage& boite, InterpreteurCommandes& interpreteur,
                                   const std::filesystem::path& dossier = ".");

}  // namespace kalvix
