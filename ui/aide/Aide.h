#pragma once

#include <filesystem>
#include <vector>

class QWidget;

namespace kalvix {

// Opens the help file "kalvix.hlp" at its contents page in the program's own
// help viewer, owned by `proprietaire` (one viewer per owner, brought to the
// front when it is already open), or at the section the owner names (see
// FixerSectionAide). When the file cannot be found, the viewer says so and
// names the folders searched.
void OuvrirAide(QWidget* proprietaire);

// The help file's section (its anchor, "police"...) that OuvrirAide shows
// for the window `fenetre`.
void FixerSectionAide(QWidget* fenetre, const char* ancre);

// Where the help file is: the working folder first, then the installed data
// folder, then the program's own folder; when the program speaks English,
// each folder's "en/kalvix.hlp" comes before its "kalvix.hlp". Empty when
// none holds it. Paths stay
// bytes: a folder named in any encoding is searched like another.
std::filesystem::path CheminFichierAide();

// The folders CheminFichierAide searches, in its order: what the viewer
// names when none holds the file.
std::vector<std::filesystem::path> DossiersAide();

}  // namespace kalvix
