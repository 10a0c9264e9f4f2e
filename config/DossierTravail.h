#pragma once
// The folder Kalvix works in when the desktop menu starts it, and the folder
// of its installed data (help file, example asm.bat).

#include <filesystem>
#include <string_view>

namespace kalvix {

inline constexpr const char* kVariableDossierTravail = "KALVIX_WORKDIR";

// The user's Kalvix folder: `dossierChoisi` (the value of KALVIX_WORKDIR)
// when it is set and not empty, else "Kalvix" in `dossierPersonnel` ($HOME).
// Either may be null. A relative choice is taken from the home folder.
// Throws std::runtime_error (in the program's language) when neither is known.
std::filesystem::path DossierKalvixUtilisateur(const char* dossierChoisi,
                                               const char* dossierPersonnel);

// Creates `dossier` (and its parents) when missing and, when it holds no
// asm.bat, copies the example from `dossierDonnees` there; an existing
// asm.bat is never touched, and a missing example is no error.
// Throws std::runtime_error (naming the folder, in the program's language)
// on failure.
void PreparerDossierTravail(const std::filesystem::path& dossier,
                            const std::filesystem::path& dossierDonnees);

// The installed data folder of a program that lies in `dossierProgramme`
// (share/kalvix beside its bin folder, whatever the prefix).
std::filesystem::path DossierDonnees(const std::filesystem::path& dossierProgramme);

}  // namespace kalvix
