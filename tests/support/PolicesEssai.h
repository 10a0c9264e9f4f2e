#pragma once
// Test helper: fonts to try the generator and the board with.

#include <cstdint>
#include <random>

#include "police/Empaquetage.h"

namespace kalvix::test {

// The built-in font with one to five glyphs redrawn at random.
inline Police EditionAleatoire(std::mt19937& alea) {
    Police police = PoliceIntegree();
    const int changes = std::uniform_int_distribution<int>(1, 5)(alea);
    for (int i = 0; i < changes; ++i) {
        auto& glyphe = police.glyphes[std::uniform_int_distribution<std::size_t>(0, 41)(alea)];
        for (uint8_t& rangee : glyphe)
            rangee = static_cast<uint8_t>(std::uniform_int_distribution<int>(0, 31)(alea));
    }
    return police;
}

// The built-in font with glyphs redrawn at random, one after the other, until
// its table takes exactly `lignes` rows (a redraw that overshoots is undone).
inline Police EditionDeLongueur(int lignes) {
    std::mt19937 alea(static_cast<unsigned>(lignes));
    Police police = PoliceIntegree();
    for (;;) {
        const int longueur = static_cast<int>(Empaqueter(police).rangees.size());
        if (longueur == lignes) return police;
        Police essai = police;
        auto& glyphe = essai.glyphes[std::uniform_int_distribution<std::size_t>(0, 41)(alea)];
        for (uint8_t& rangee : glyphe)
            rangee = static_cast<uint8_t>(std::uniform_int_distribution<int>(0, 31)(alea));
        if (static_cast<int>(Empaqueter(essai).rangees.size()) <= lignes) police = essai;
    }
}

// A font in which no two glyphs overlap: each starts with the font's only
// full row. Glyphs k and k + distincts are the same.
inline Police PoliceSansRecouvrement(int distincts) {
    Police police;
    for (int g = 0; g < kNombreGlyphes; ++g) {
        const int k = g % distincts;
        auto& rangees = police.glyphes[static_cast<std::size_t>(g)];
        rangees[0] = 0x1F;
        for (int r = 1; r < kLignesParGlyphe; ++r)
            rangees[static_cast<std::size_t>(r)] = static_cast<uint8_t>((k >> (r - 1)) & 1);
    }
    return police;
}

// 'A' drawn as a face: a shape no built-in glyph has.
inline Police PoliceVisage() {
    Police police = PoliceIntegree();
    police.glyphes[static_cast<std::size_t>(IndexGlyphe('A'))] = {0x0E, 0x11, 0x1B, 0x11,
                                                                  0x15, 0x11, 0x0E};
    return police;
}

}  // namespace kalvix::test
