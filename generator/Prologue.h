#pragma once
// First section of Kalvix.ASM: header comments, processor and configuration
// word, register and pin names, the DNOP, Delay3W and SKIPCC macros, the RAM
// variables, the reset and interrupt vectors and the introduction of the glyph
// table. The same 173 lines in every generated file.

#include "generator/SortieAsm.h"

namespace kalvix {

inline constexpr int kLignesPrologue = 173;

void EcrirePrologue(SortieAsm& sortie);

}  // namespace kalvix
