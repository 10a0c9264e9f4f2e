#pragma once
// Reads the Intel HEX file (INHX8M, as gpasm and MPASM write it) of a
// PIC16F84 into a program image. Byte address = 2 x word address; words are
// little-endian. Any damage (bad record, bad checksum, an address the chip
// does not have, a missing end record) is an ErreurHex naming the line.

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include "emulation/ImageProgramme.h"

namespace kalvix {

// The message is Windows-1252 text in the program's language, ready to show
// to the user.
class ErreurHex : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The least compact HEX file of a whole PIC16F84 (every byte of its 1024
// program words, ID, configuration and 64 EEPROM bytes in a record of its own,
// each behind an address record) takes about 70 kB; a file several times that
// size is no image of this chip, and is refused before it is read.
inline constexpr std::uintmax_t kTailleMaxFichierHex = 256 * 1024;

ImageProgramme LireHex(std::string_view texte);

// Reads the file; a missing or unreadable file is an ErreurHex as well.
ImageProgramme LireFichierHex(const std::filesystem::path& fichier);

}  // namespace kalvix
