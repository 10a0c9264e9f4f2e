/*
 * Copies at most `longueurMax` bytes and adds the dots on top: 61 bytes give 63 with the default
 * limit.
 */
#include "config/TexteLisible.h"

namespace kalvix {

std::string TexteLisible(std::string_view texte, std::size_t longueurMax) {
    std::string resultat;
    for (char octet : texte.substr(0, longueurMax)) {
        const auto c = static_cast<unsigned char>(octet);
        resultat += (c < 0x20 || c == 0x7F) ? '?' : octet;
    }
    if (texte.size() > longueurMax) resultat += "...";
    return resultat;
}

}  // namespace kalvix
