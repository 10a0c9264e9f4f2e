#pragma once
// How the main window shows things, kept in the settings store beside the
// configuration (key Software\Tevrane\Kalvix) but no part of it:
// configuration files do not hold it. A store without these values reads
// as the defaults.
//
//   "Apercu_fidele"=entier:1   the preview draws the board's own picture

#include "config/MagasinCles.h"

namespace kalvix {

struct PreferencesAffichage {
    bool apercuFidele = false;
    bool operator==(const PreferencesAffichage&) const = default;
};

inline constexpr const char* kValeurApercuFidele = "Apercu_fidele";

// Fills `preferences` from the store; a missing value, or one other than 0
// or 1, leaves the field as it is. Throws ErreurMagasin naming the value
// when it is a string.
void ChargerPreferences(MagasinCles& magasin, PreferencesAffichage& preferences);

// Writes them into the open key (Software\Tevrane\Kalvix), not committed:
// the caller commits them with the rest. Throws ErreurMagasin.
void EcrirePreferences(MagasinCles& magasin, const PreferencesAffichage& preferences);

// Writes them, committed at once; throws ErreurMagasin as the configuration's
// save does.
void SauverPreferences(MagasinCles& magasin, const PreferencesAffichage& preferences);

}  // namespace kalvix
