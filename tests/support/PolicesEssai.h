#pragma once
// Test helper: fonts to try the generator and the board with.

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "police/Empaquetage.h"
#include "police/TextePolice.h"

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

// The font of a font text written in a test (which is never damaged).
inline Police PoliceDuTexte(std::string_view texte) {
    std::string defaut;
    const std::optional<Police> police = LirePolice(texte, defaut);
    return police.value_or(Police{});
}

// An edit of the built-in font near the limit (sixteen glyphs redrawn at
// random) whose lower bound is 250 rows: the greedy merge and the local
// search lay it in 252 rows, yet an order of 250 exists.
inline Police PoliceQuiTientDansUnAutreOrdre() {
    return PoliceDuTexte(
        "1:0E11131519110E0E11111111110E040C040404040E0E11010204081F010819011509061E1E17031F10"
        "1D0D14131215101E0E11101E11110E1F0101020204041B05091F111914070D0707110F151E081C0B1E11"
        "061A09071B150602000000000000040E11111F1111111111111F1111111111111111110E1E1111111111"
        "1E0802191D18011F1E11111E1010101010101010101F1F10101C10101F1F10101C101010010101011111"
        "0E0E11101311110E08100C051008160E11100E01110E0E11101010110E0E04040404040E14151D190309"
        "0C111B15111111111201130700191A16121614120800051307000E1B0411111111110A0411110A040A11"
        "1111111111151B111F01020408101F15040B1D0D1307040C0800161909040C110509121500001F020408"
        "1F");
}

// Another (fourteen glyphs redrawn) whose lower bound is 250 rows too, but
// whose best order takes 251: no order fits.
inline Police PoliceALaBorneQuiNeTientPas() {
    return PoliceDuTexte(
        "1:05071C031A14060E11111111110E0A071109010A080E11010204081F0E11010601110E190F151C1E17"
        "1A1F101E0101110E0E11101E11110E1F0101020204040E11110E11110E0E11110F01110E020408000000"
        "00000000000000000B081903021F150E11111F1111110414080C07160B1111111111110E1E1111111111"
        "1E19091A07140E051E11111E1010101010101010101F1F10101C10101F1F10101C101010010101011111"
        "0E0E11101311110E030509091E081B1E1E19121D090A1602001608111904001D01011B15111214181412"
        "11111B1511111111111119151311111111110A0404041611100F1C1B100C031101161F0E0F0201130F06"
        "1E11111111151B111F01020408101F0C1D1A06021A1600010204081000000E151F110E0000001F020408"
        "1F");
}

}  // namespace kalvix::test
