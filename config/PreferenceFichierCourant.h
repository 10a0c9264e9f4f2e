#pragma once
// The configuration file the window was working on when it last closed,
// kept in the settings store beside the configuration (key
// Software\Tevrane\Kalvix) so that the next start opens it again:
//
//   "Configuration_courante"="1:/home/a/club.kalvix"
//
// The version, a colon, then the file's absolute name (bytes). No value: no
// file. Another version, a relative name, or an integer of that name reads
// as no file; the next save puts a value of this version in its place.

#include <cstdint>
#include <filesystem>

#include "config/MagasinCles.h"

namespace kalvix {

inline constexpr const char* kValeurConfigurationCourante = "Configuration_courante";
inline constexpr int32_t kVersionConfigurationCourante = 1;

// The file stored; empty when none is. Throws ErreurMagasin only when the
// key's storage cannot be read.
std::filesystem::path ChargerFichierCourant(MagasinCles& magasin);

// Writes `fichier` (absolute; empty: no file, the value goes) into the open
// key, not committed: the caller commits it with the rest. Throws
// ErreurMagasin.
void EcrireFichierCourant(MagasinCles& magasin, const std::filesystem::path& fichier);

}  // namespace kalvix
