#pragma once
// The user's settings store as the program uses it: files under the user's
// configuration folder ($XDG_CONFIG_HOME, else ~/.config).

#include <memory>

#include "config/EcrivainFichier.h"
#include "config/MagasinCles.h"

namespace kalvix {

std::unique_ptr<MagasinCles> OuvrirMagasinUtilisateur();

// How the program replaces a file whole (the settings store's commits, the
// configuration files): synced to disk before it takes the old one's place.
std::shared_ptr<EcrivainFichier> EcrivainUtilisateur();

}  // namespace kalvix
