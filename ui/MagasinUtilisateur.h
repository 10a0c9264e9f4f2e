#pragma once
// The user's settings store as the program uses it: files under the user's
// configuration folder ($XDG_CONFIG_HOME, else ~/.config).

#include <memory>

#include "config/MagasinCles.h"

namespace kalvix {

std::unique_ptr<MagasinCles> OuvrirMagasinUtilisateur();

}  // namespace kalvix
