// libFuzzer target: any bytes given to the built-in assembler end in a
// program image or a French error naming its line, within bounded time and
// memory; an image, written as Intel HEX, reads back to itself.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "assembleur/AssembleurPic.h"
#include "assembleur/EcrivainHex.h"
#include "emulation/LecteurHex.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, std::size_t taille) {
    const std::string_view source(reinterpret_cast<const char*>(donnees), taille);
    const kalvix::ResultatAssembleur r = kalvix::AssemblerPic(source);
    if (!r.reussi) {
        if (!r.erreur.starts_with("ligne ") && !r.erreur.starts_with("source trop grande"))
            std::abort();
        return 0;
    }
    if (!r.erreur.empty() || r.image.motsProgrammeLus != r.image.motsPresents.count()) std::abort();
    const kalvix::ImageProgramme relue = kalvix::LireHex(kalvix::EcrireHexIntel(r.image));
    if (relue.programme != r.image.programme || relue.motsPresents != r.image.motsPresents ||
        relue.configurationLue != r.image.configurationLue ||
        relue.configuration != r.image.configuration)
        std::abort();
    return 0;
}
