#pragma once
// Last section of Kalvix.ASM: the text table at $300. A computed jump (Texte),
// 11 blanks (DTexte), the scrolling message, 11 blanks (FTexte), the six short
// messages Mess1..Mess6 of 11 entries each, then END and the trailer line.

#include <cstddef>

#include "config/ParametresOsd.h"
#include "generator/SortieAsm.h"

namespace kalvix {

// Lines of the section that do not come from the messages.
inline constexpr int kLignesFixesDonneesTextes = 74;
// Entries written for each short message, whatever its length.
inline constexpr int kEntreesMessageCourt = 11;

// Writes the whole section; the long message is written whole (one blank entry
// when empty), each short message padded or cut to 11 entries.
void EcrireDonneesTextes(SortieAsm& sortie, const ParametresOsd& parametres);

}  // namespace kalvix
