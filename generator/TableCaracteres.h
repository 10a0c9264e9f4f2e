#pragma once
// The firmware's 5 x 7 font: 42 glyphs stored as RETLW rows from Table/Tbase.

#include "generator/SortieAsm.h"

namespace kalvix {

void EcrireTableCaracteres(SortieAsm& sortie);

}  // namespace kalvix
