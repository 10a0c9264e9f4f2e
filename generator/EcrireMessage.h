#pragma once
// The character encoder: one "RETLW <glyph symbol>" line per character of a
// message, in the text table of the firmware.

#include <cstdint>
#include <string_view>

#include "generator/SortieAsm.h"

namespace kalvix {

// Glyph-table label that the firmware returns for a Windows-1252 code:
// CarA..CarZ, Car0..Car9, CarApos, CarPers, Car., CarFrac, CarZmin, and SP
// (the blank) for every other code, bytes 0x80..0xFF included.
std::string_view SymboleCaractere(unsigned char code);

// Writes one line per character for the first `nombre` characters of `texte`.
// Nothing when `nombre` <= 0 or the output is closed; a count beyond the end
// of the text stops at the text's last character.
void EcrireMessage(SortieAsm& sortie, std::string_view texte, int32_t nombre);

}  // namespace kalvix
