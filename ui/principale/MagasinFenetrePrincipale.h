#pragma once
// The main window and the settings store: the store read once at start-up,
// and what it keeps at the close: the configuration and the program's
// preferences in one commit, or, after the purge command, nothing at all.

#include <optional>
#include <string>

class QWidget;

namespace kalvix {

class Bip;
class PreferencesProgramme;
struct ParametresOsd;

// Reads the configuration into `parametres` (kept inside a screen of
// `largeurEcran` x `hauteurEcran`) and, when given, the `preferences`. What
// was read before a failure stays; the first error is returned.
std::optional<std::string> LireAuDemarrage(ParametresOsd& parametres, int largeurEcran,
                                           int hauteurEcran, PreferencesProgramme* preferences);

// Saves `parametres` and `preferences` in one commit. False: the window must
// stay open (the error has been shown; the user can close again). Where the
// store cannot be written in this run at all, the user may still choose to
// leave without saving (true).
bool EnregistrerEnFermant(QWidget* fenetre, const ParametresOsd& parametres,
                          const PreferencesProgramme& preferences);

// Removes the stored settings. It reports nothing and beeps in every case.
void PurgerEnFermant(Bip& bip);

}  // namespace kalvix
