// libFuzzer target: any bytes given to the Intel HEX reader end in a program
// image or an ErreurHex; a program image then runs on the board for a field.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "emulation/Carte.h"
#include "emulation/LecteurHex.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view texte(reinterpret_cast<const char*>(data), size);
    try {
        const kalvix::ImageProgramme image = kalvix::LireHex(texte);
        kalvix::Carte carte(image);
        carte.ExecuterTrame();
    } catch (const kalvix::ErreurHex&) {
    }
    return 0;
}
