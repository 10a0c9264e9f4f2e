/*
 * Copies the glyph rows resolved at compile time into one shared font, finds a glyph by its
 * character and shifts its rows by one pixel. Indexes follow kEntreesTable, whose order
 * Police::glyphes shares.
 */
#include "police/Police.h"

#include <cstddef>

namespace kalvix {

const Police& PoliceIntegree() {
    // Built on the first call; later calls return a reference to the same object.
    static const Police integree = [] {
        Police police;
        for (std::size_t i = 0; i < kPolice.size(); ++i) police.glyphes[i] = kPolice[i].lignes;
        return police;
    }();
    return integree;
}

int IndexGlyphe(char caractere) {
    for (std::size_t i = 0; i < kEntreesTable.size(); ++i) {
        if (kEntreesTable[i].caractere == caractere) return static_cast<int>(i);
    }
    return -1;
}

RangeesGlyphe DecalerGlyphe(const RangeesGlyphe& glyphe, Sens sens) {
    RangeesGlyphe resultat{};
    for (int y = 0; y < kLignesParGlyphe; ++y) {
        const auto i = static_cast<std::size_t>(y);
        switch (sens) {
            case Sens::Haut:
                if (y + 1 < kLignesParGlyphe) resultat[i] = glyphe[i + 1];
                break;
            case Sens::Bas:
                if (y > 0) resultat[i] = glyphe[i - 1];
                break;
            case Sens::Gauche:
                // The mask drops the pixel leaving on the left: 0b10001 becomes 0b100010, kept as
                // 0b00010.
                resultat[i] = static_cast<uint8_t>((glyphe[i] << 1) & kMasqueRangee);
                break;
            case Sens::Droite:
                resultat[i] = static_cast<uint8_t>((glyphe[i] & kMasqueRangee) >> 1);
                break;
        }
    }
    return resultat;
}

}  // namespace kalvix
