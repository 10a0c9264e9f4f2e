#pragma once
// What the windows remember beside the configuration, in the same key of the
// settings store, read at start-up and written at close with it:
//
//   "Configurations_recentes"="/home/a/club.kalvix\n/home/a/relais.kalvix"
//   "Console_fermer_apres_succes"=entier:1
//
// The recent files are absolute names (bytes), newest first, one a line. A
// value of the wrong kind, or missing, leaves the default; the save writes
// one of the right kind in its place.

#include <filesystem>
#include <vector>

#include "config/MagasinCles.h"

namespace kalvix {

inline constexpr const char* kValeurConfigurationsRecentes = "Configurations_recentes";
inline constexpr const char* kValeurFermerConsole = "Console_fermer_apres_succes";

struct PreferencesFenetres {
    std::vector<std::filesystem::path> configurationsRecentes;
    // The console window closes by itself after a run that made Kalvix.HEX.
    bool fermerConsoleApresSucces = true;

    bool operator==(const PreferencesFenetres&) const = default;
};

// Reads them from Software\Tevrane\Kalvix; nothing stored: the defaults.
// Throws ErreurMagasin only when the key's storage cannot be read.
PreferencesFenetres ChargerPreferences(MagasinCles& magasin);

// Writes them into the open key (Software\Tevrane\Kalvix), not committed:
// the caller commits them with the rest. Throws ErreurMagasin.
void EcrirePreferences(MagasinCles& magasin, const PreferencesFenetres& preferences);

// Writes them, committed at once. Throws ErreurMagasin, the stored values
// then left as they were.
void SauverPreferences(MagasinCles& magasin, const PreferencesFenetres& preferences);

}  // namespace kalvix
