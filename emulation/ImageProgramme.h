#pragma once
// What an Intel HEX file puts into a PIC16F84: 1024 program words, the four
// ID words, the configuration word and the 64 bytes of data EEPROM.

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>

namespace kalvix {

inline constexpr std::size_t kTailleProgramme = 1024;  // words, 0x000-0x3FF
inline constexpr uint16_t kMotVierge = 0x3FFF;         // an erased 14-bit word
inline constexpr uint32_t kAdresseId = 0x2000;         // 4 ID words
inline constexpr uint32_t kAdresseConfiguration = 0x2007;
inline constexpr uint32_t kAdresseEeprom = 0x2100;  // 64 data bytes
inline constexpr std::size_t kTailleEeprom = 64;

struct ImageProgramme {
    ImageProgramme() {
        programme.fill(kMotVierge);
        id.fill(kMotVierge);
        eeprom.fill(0xFF);
    }
    std::array<uint16_t, kTailleProgramme> programme;
    std::array<uint16_t, 4> id;
    uint16_t configuration = kMotVierge;
    bool configurationLue = false;
    std::array<uint8_t, kTailleEeprom> eeprom;
    std::size_t motsProgrammeLus = 0;  // program words the file actually set
    // Which program words were set: an erased word read or assembled as
    // such (0x3FFF) is told from one that nothing wrote.
    std::bitset<kTailleProgramme> motsPresents;
};

}  // namespace kalvix
