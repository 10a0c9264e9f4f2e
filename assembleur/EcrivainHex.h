#pragma once
// The Intel HEX text of a PIC16F84 program image, byte for byte as gpasm
// writes Kalvix.hex (gpasm -p p16f84 -o Kalvix.hex Kalvix.ASM): an extended
// linear address record, then data records in the order of addresses, each
// holding a run of consecutive bytes that never crosses a 16-byte boundary,
// then the end record; LF after each record. Byte address = 2 x word
// address, low byte first.
//
// Written: the program words the image says were set, the configuration word
// when it was read, and the ID words and data EEPROM bytes that are not
// erased (0x3FFF, 0xFF), the EEPROM ones as words of high byte 0.
// emulation/LecteurHex.h reads the text back to the same image.

#include <string>

#include "emulation/ImageProgramme.h"

namespace kalvix {

std::string EcrireHexIntel(const ImageProgramme& image);

}  // namespace kalvix
