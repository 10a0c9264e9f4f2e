#pragma once
// Font files (*.kalvixpolice): one board font alone, to be shared between
// users. Such a file is a values file (config/FichierValeurs.h) holding the
// font's value as a configuration stores it:
//
//   KALVIX-MAGASIN 1
//   ; Police Kalvix
//   "Police"="1:0E11131519..."
//
// A configuration file (*.kalvix) holding a font can be read as one too.

#include <filesystem>
#include <string>

#include "config/EcrivainFichier.h"
#include "config/FichierConfiguration.h"
#include "police/Police.h"

namespace kalvix {

// The bytes of the font file for `police`.
std::string OctetsPolice(const Police& police);

// The font of `fichier`. Throws ErreurConfiguration naming the file when it
// cannot be read (a file larger than a values file can be is not read at
// all), holds no font, or its font is damaged. A font too long for the board
// is read all the same: it can be exported, so it can be imported, and the
// editor holds it while it is made shorter.
Police LireFichierPolice(const std::filesystem::path& fichier);

// Writes the font file whole (a new file beside the target, renamed over it).
// Throws ErreurConfiguration naming the file; an existing one is then left as
// it was.
void EnregistrerPolice(EcrivainFichier& ecrivain, const std::filesystem::path& fichier,
                       const Police& police);

}  // namespace kalvix
