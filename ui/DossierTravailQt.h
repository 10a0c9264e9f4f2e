#pragma once
// Where the program works and where its installed data are, as the desktop
// menu starts it.

#include <filesystem>

namespace kalvix {

// The installed data folder (help file, example asm.bat), found from the
// program's own place: <bin>/../share/kalvix for any prefix.
std::filesystem::path DossierDonneesInstallees();

// Makes the user's Kalvix folder (KALVIX_WORKDIR, else ~/Kalvix) the working
// folder, creating it with the example asm.bat the first time. When it
// cannot, says why in an error box and leaves the working folder as it was.
void EntrerDossierKalvix();

}  // namespace kalvix
