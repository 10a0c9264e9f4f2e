#pragma once
// Test helper: assembles a PIC16F84 source with the real gpasm and returns
// the text of the Intel HEX file it wrote, for the emulator to read.

#include <string>
#include <string_view>

namespace kalvix::test {

struct HexGpasm {
    bool reussi = false;
    std::string hex;       // the HEX file, as gpasm wrote it
    std::string messages;  // what gpasm printed
};

HexGpasm AssemblerEnHex(std::string_view source);

// A short program: the lines are put after "LIST P=16F84", the usual register
// names and "ORG 0", and "END" is added.
HexGpasm AssemblerProgramme(std::string_view lignes);

}  // namespace kalvix::test
