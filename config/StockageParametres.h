#pragma once
// Load, save and purge of the configuration in the per-user settings store,
// under the key Software\Tevrane\Kalvix.

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>

#include "config/Bip.h"
#include "config/MagasinCles.h"
#include "config/ParametresOsd.h"

namespace kalvix {

inline constexpr const char* kCleKalvix = "Software\\Tevrane\\Kalvix";

// Fills `parametres` from the store. Nothing stored: nothing changes and
// nothing is created. Throws ErreurMagasin (naming the value) on a value of
// the wrong kind; the values read before it stay applied. A damaged font, or
// one too long for the board, is not applied and is reported with the
// store's damaged entries, after the other values are applied. A key without
// a font gives the built-in one.
void ChargerParametres(MagasinCles& magasin, ParametresOsd& parametres, int32_t largeurEcran,
                       int32_t hauteurEcran);

// Writes the fifteen values (and the font when it is not the built-in one;
// a stored font is removed when it is), committed to permanent storage at
// once; a value stored with the other kind is replaced by one of the right
// kind. A stored font that cannot be used (damaged, of a later version, too
// long for the board) is never removed, and the store keeps its contents
// aside before they are rewritten (MagasinCles::SignalerEndommagee). Throws
// ErreurMagasin naming the value or the file that could not be written.
void SauverParametres(MagasinCles& magasin, const ParametresOsd& parametres);

// The same, with what `aussi` writes into the open key (the program's
// preferences) committed in the same commit: all of it is stored, or none.
void SauverParametres(MagasinCles& magasin, const ParametresOsd& parametres,
                      const std::function<void(MagasinCles&)>& aussi);

// Deletes Software\Tevrane\Kalvix with its subkeys, then beeps in every case.
void PurgerParametres(MagasinCles& magasin, Bip& bip);

}  // namespace kalvix
