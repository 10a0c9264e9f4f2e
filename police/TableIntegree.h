#pragma once
// The board's built-in 5 x 7 font as it is stored in the glyph table: 246 RETLW rows in
// program memory order, and the 42 labels that point into them. A glyph is the
// 7 rows that start at its label; a label followed by fewer than 7 rows of its
// own borrows the first rows of the glyphs after it.
//
// Row bits: B4 is the leftmost pixel, B0 the rightmost, 1 is a lit pixel.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace kalvix {

inline constexpr int kLignesParGlyphe = 7;
inline constexpr int kNombreGlyphes = 42;
inline constexpr int kNombreLignesTable = 246;

// A glyph as the table writes it: label, character (Windows-1252 code; the
// blank SP stands for the space) and the number of rows after its label.
struct EntreeTable {
    std::string_view etiquette;
    char caractere;
    int propres;
};

inline constexpr std::array<EntreeTable, kNombreGlyphes> kEntreesTable = {{
    {"Car0", '0', 6},    {"CarO", 'O', 7},    {"Car1", '1', 7}, {"Car2", '2', 7},
    {"Car3", '3', 7},    {"Car4", '4', 7},    {"Car5", '5', 7}, {"Car6", '6', 7},
    {"Car7", '7', 7},    {"Car8", '8', 7},    {"Car9", '9', 7}, {"CarApos", '\'', 3},
    {"SP", ' ', 1},      {"Car.", '.', 7},    {"CarA", 'A', 4}, {"CarH", 'H', 4},
    {"CarU", 'U', 7},    {"CarD", 'D', 6},    {"CarB", 'B', 3}, {"CarP", 'P', 4},
    {"CarL", 'L', 6},    {"CarE", 'E', 6},    {"CarF", 'F', 7}, {"CarJ", 'J', 6},
    {"CarG", 'G', 6},    {"CarQ", 'Q', 7},    {"CarS", 'S', 6}, {"CarC", 'C', 6},
    {"CarI", 'I', 7},    {"CarK", 'K', 6},    {"CarM", 'M', 5}, {"CarN", 'N', 5},
    {"CarY", 'Y', 7},    {"CarR", 'R', 4},    {"CarV", 'V', 3}, {"CarX", 'X', 5},
    {"CarW", 'W', 7},    {"CarZ", 'Z', 6},    {"CarT", 'T', 7}, {"CarFrac", '/', 6},
    {"CarPers", '*', 6}, {"CarZmin", 'z', 7},
}};

// Every row of the table in file order (Tbase + 0 .. Tbase + 245).
inline constexpr std::array<uint8_t, kNombreLignesTable> kLignesTable = {
    0b00001110, 0b00010001, 0b00010011, 0b00010101, 0b00011001, 0b00010001,              // Car0
    0b00001110, 0b00010001, 0b00010001, 0b00010001, 0b00010001, 0b00010001, 0b00001110,  // CarO
    0b00000100, 0b00001100, 0b00000100, 0b00000100, 0b00000100, 0b00000100, 0b00001110,  // Car1
    0b00001110, 0b00010001, 0b00000001, 0b00000010, 0b00000100, 0b00001000, 0b00011111,  // Car2
    0b00001110, 0b00010001, 0b00000001, 0b00000110, 0b00000001, 0b00010001, 0b00001110,  // Car3
    0b00000010, 0b00000110, 0b00001010, 0b00010010, 0b00011111, 0b00000010, 0b00000010,  // Car4
    0b00011111, 0b00010000, 0b00011110, 0b00000001, 0b00000001, 0b00010001, 0b00001110,  // Car5
    0b00001110, 0b00010001, 0b00010000, 0b00011110, 0b00010001, 0b00010001, 0b00001110,  // Car6
    0b00011111, 0b00000001, 0b00000001, 0b00000010, 0b00000010, 0b00000100, 0b00000100,  // Car7
    0b00001110, 0b00010001, 0b00010001, 0b00001110, 0b00010001, 0b00010001, 0b00001110,  // Car8
    0b00001110, 0b00010001, 0b00010001, 0b00001111, 0b00000001, 0b00010001, 0b00001110,  // Car9
    0b00000010, 0b00000100, 0b00001000,                                                  // CarApos
    0b00000000,                                                                          // SP
    0b00000000, 0b00000000, 0b00000000, 0b00000000, 0b00000000, 0b00000000, 0b00000100,  // Car.
    0b00001110, 0b00010001, 0b00010001, 0b00011111,                                      // CarA
    0b00010001, 0b00010001, 0b00010001, 0b00011111,                                      // CarH
    0b00010001, 0b00010001, 0b00010001, 0b00010001, 0b00010001, 0b00010001, 0b00001110,  // CarU
    0b00011110, 0b00010001, 0b00010001, 0b00010001, 0b00010001, 0b00010001,              // CarD
    0b00011110, 0b00010001, 0b00010001,                                                  // CarB
    0b00011110, 0b00010001, 0b00010001, 0b00011110,                                      // CarP
    0b00010000, 0b00010000, 0b00010000, 0b00010000, 0b00010000, 0b00010000,              // CarL
    0b00011111, 0b00010000, 0b00010000, 0b00011100, 0b00010000, 0b00010000,              // CarE
    0b00011111, 0b00010000, 0b00010000, 0b00011100, 0b00010000, 0b00010000, 0b00010000,  // CarF
    0b00000001, 0b00000001, 0b00000001, 0b00000001, 0b00010001, 0b00010001,              // CarJ
    0b00001110, 0b00010001, 0b00010000, 0b00010011, 0b00010001, 0b00010001,              // CarG
    0b00001110, 0b00010001, 0b00010001, 0b00010001, 0b00010101, 0b00010010, 0b00001101,  // CarQ
    0b00001110, 0b00010001, 0b00010000, 0b00001110, 0b00000001, 0b00010001,              // CarS
    0b00001110, 0b00010001, 0b00010000, 0b00010000, 0b00010000, 0b00010001,              // CarC
    0b00001110, 0b00000100, 0b00000100, 0b00000100, 0b00000100, 0b00000100, 0b00001110,  // CarI
    0b00010001, 0b00010010, 0b00010100, 0b00011000, 0b00010100, 0b00010010,              // CarK
    0b00010001, 0b00011011, 0b00010101, 0b00010001, 0b00010001,                          // CarM
    0b00010001, 0b00010001, 0b00011001, 0b00010101, 0b00010011,                          // CarN
    0b00010001, 0b00010001, 0b00010001, 0b00001010, 0b00000100, 0b00000100, 0b00000100,  // CarY
    0b00011110, 0b00010001, 0b00010001, 0b00011110,                                      // CarR
    0b00010001, 0b00010001, 0b00010001,                                                  // CarV
    0b00010001, 0b00010001, 0b00001010, 0b00000100, 0b00001010,                          // CarX
    0b00010001, 0b00010001, 0b00010001, 0b00010001, 0b00010101, 0b00011011, 0b00010001,  // CarW
    0b00011111, 0b00000001, 0b00000010, 0b00000100, 0b00001000, 0b00010000,              // CarZ
    0b00011111, 0b00000100, 0b00000100, 0b00000100, 0b00000100, 0b00000100, 0b00000100,  // CarT
    0b00000000, 0b00000001, 0b00000010, 0b00000100, 0b00001000, 0b00010000,              // CarFrac
    0b00000000, 0b00001110, 0b00010101, 0b00011111, 0b00010001, 0b00001110,              // CarPers
    0b00000000, 0b00000000, 0b00011111, 0b00000010, 0b00000100, 0b00001000, 0b00011111,  // CarZmin
};

// A resolved glyph: its label value (offset from Tbase) and its 7 rows.
struct Glyphe {
    std::string_view etiquette;
    char caractere;
    int decalage;
    int propres;
    std::array<uint8_t, kLignesParGlyphe> lignes;
};

namespace detail {
constexpr std::array<Glyphe, kNombreGlyphes> ResoudrePolice() {
    std::array<Glyphe, kNombreGlyphes> police{};
    int decalage = 0;
    for (std::size_t i = 0; i < kEntreesTable.size(); ++i) {
        Glyphe& g = police[i];
        g.etiquette = kEntreesTable[i].etiquette;
        g.caractere = kEntreesTable[i].caractere;
        g.decalage = decalage;
        g.propres = kEntreesTable[i].propres;
        for (int r = 0; r < kLignesParGlyphe; ++r) {
            g.lignes[static_cast<std::size_t>(r)] =
                kLignesTable[static_cast<std::size_t>(decalage + r)];
        }
        decalage += kEntreesTable[i].propres;
    }
    return police;
}
}  // namespace detail

// The 42 glyphs in table order.
inline constexpr std::array<Glyphe, kNombreGlyphes> kPolice = detail::ResoudrePolice();

// The glyph of a character: its own for the 42 displayable characters, the
// blank SP for every other code.
constexpr const Glyphe& GlypheDe(char caractere) {
    for (const Glyphe& g : kPolice) {
        if (g.caractere == caractere) return g;
    }
    for (const Glyphe& g : kPolice) {
        if (g.etiquette == "SP") return g;
    }
    return kPolice[0];
}

// The symbol that stands for a character in the text data ("CarA", "SP"...).
constexpr std::string_view SymboleDe(char caractere) { return GlypheDe(caractere).etiquette; }

}  // namespace kalvix
