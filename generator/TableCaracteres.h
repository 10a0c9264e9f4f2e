#pragma once
// The firmware's 5 x 7 font: 42 glyphs stored as RETLW rows from Table/Tbase.

#include "generator/SortieAsm.h"
#include "police/Police.h"

namespace kalvix {

// The built-in font writes the built-in table, comments and all. Any other
// font is packed (police/Empaquetage.h) and written in the same line formats,
// with a note that the font was edited; a font whose table would pass $0FF
// throws ErreurPolice and writes nothing.
void EcrireTableCaracteres(SortieAsm& sortie, const Police& police = PoliceIntegree());

}  // namespace kalvix
