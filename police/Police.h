#pragma once
// A 5 x 7 font for the board: 42 glyphs of 7 rows, one per character the
// board shows, in the order of the built-in table (police/TableIntegree.h),
// which also gives each glyph its character and its label in the source.
//
// Row bits: B4 is the leftmost pixel, B0 the rightmost, 1 is a lit pixel;
// B7..B5 are always clear.

#include <array>
#include <cstdint>
#include <string_view>

#include "police/TableIntegree.h"

namespace kalvix {

inline constexpr int kLargeurGlyphe = 5;
inline constexpr uint8_t kMasqueRangee = 0x1F;

using RangeesGlyphe = std::array<uint8_t, kLignesParGlyphe>;

struct Police {
    std::array<RangeesGlyphe, kNombreGlyphes> glyphes{};

    bool operator==(const Police&) const = default;
};

// The font of the built-in table.
const Police& PoliceIntegree();

inline bool EstPoliceIntegree(const Police& police) { return police == PoliceIntegree(); }

// The glyph index of a character the board shows, -1 for any other.
int IndexGlyphe(char caractere);

// The character and the source label of glyph `index` (0..41).
inline char CaractereGlyphe(int index) {
    return kEntreesTable[static_cast<std::size_t>(index)].caractere;
}
inline std::string_view EtiquetteGlyphe(int index) {
    return kEntreesTable[static_cast<std::size_t>(index)].etiquette;
}

// Whether pixel (x 0..4 from the left, y 0..6 from the top) is lit.
inline bool PointAllume(const RangeesGlyphe& glyphe, int x, int y) {
    return (glyphe[static_cast<std::size_t>(y)] >> (kLargeurGlyphe - 1 - x)) & 1;
}
inline void PoserPoint(RangeesGlyphe& glyphe, int x, int y, bool allume) {
    const uint8_t bit = static_cast<uint8_t>(1u << (kLargeurGlyphe - 1 - x));
    uint8_t& rangee = glyphe[static_cast<std::size_t>(y)];
    rangee = allume ? static_cast<uint8_t>(rangee | bit) : static_cast<uint8_t>(rangee & ~bit);
}

// The glyph moved one pixel; what leaves the 5 x 7 box is lost, what comes
// in is blank.
enum class Sens { Haut, Bas, Gauche, Droite };
RangeesGlyphe DecalerGlyphe(const RangeesGlyphe& glyphe, Sens sens);

}  // namespace kalvix
