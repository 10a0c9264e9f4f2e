#pragma once
// The language the user chose in the window's menu, kept in the settings
// store beside the configuration (key Software\Tevrane\Kalvix) and taken at
// the next start; configuration files do not hold it:
//
//   "Langue"="en"   or "fr"; no value: the desktop's language
//
// Any other text, or an integer of that name, reads as no choice; the next
// save puts a string in its place.

#include <optional>

#include "config/MagasinCles.h"
#include "langue/Langue.h"

namespace kalvix {

inline constexpr const char* kValeurLangue = "Langue";

// The language stored; nothing when the store holds no choice. Throws
// ErreurMagasin only when the key's storage cannot be read.
std::optional<Langue> ChargerPreferenceLangue(MagasinCles& magasin);

// Writes the choice into the open key (Software\Tevrane\Kalvix), not
// committed: the caller commits it with the rest. Throws ErreurMagasin.
void EcrirePreferenceLangue(MagasinCles& magasin, std::optional<Langue> langue);

// Writes the choice, committed at once; nothing removes the value (the
// desktop's language again). Throws ErreurMagasin, the stored values then
// left as they were.
void SauverPreferenceLangue(MagasinCles& magasin, std::optional<Langue> langue);

}  // namespace kalvix
