#pragma once
// PRETXT: picks the message from RB5..RB7, steps the scroll every vitesseDef
// frames and loads CA0..CA10 with the glyph offsets of the 11 characters.

#include <cstdint>

#include "generator/SortieAsm.h"

namespace kalvix {

void EcrirePretxt(SortieAsm& sortie, int32_t vitesseDef);

}  // namespace kalvix
