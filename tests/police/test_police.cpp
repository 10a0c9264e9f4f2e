// The font value: its text form, read back or refused with its fault, and
// the glyph edits the editor makes.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "police/TextePolice.h"

namespace kalvix {
namespace {

TEST(TextePolice, LaPoliceIntegreeCommenceParSesPremieresRangees) {
    const std::string texte = TextePolice(PoliceIntegree());
    // The "1:" header, then 42 glyphs of 7 rows with 2 hexadecimal digits each.
    EXPECT_EQ(texte.size(), 2u + 588u);
    EXPECT_EQ(texte.substr(0, 16), "1:0E11131519110E");  // Car0, whose 7th row begins CarO
    std::string defaut;
    // The result is an optional: an empty one never equals a font, so this checks both that the
    // text was read and what it holds.
    EXPECT_EQ(LirePolice(texte, defaut), PoliceIntegree());
}

TEST(TextePolice, UnePoliceModifieeFaitLAllerRetour) {
    Police police = PoliceIntegree();
    // The seven rows run from top to bottom, each within 0 to 1F. The index must be one of a known
    // character, as -1 would turn into a huge subscript.
    police.glyphes[static_cast<std::size_t>(IndexGlyphe('*'))] = {0, 0x0A, 0, 0x11, 0x0E, 0, 0x1F};
    std::string defaut;
    EXPECT_EQ(LirePolice(TextePolice(police), defaut), police);
    // This reader also asks that the packed table fit the page, which the edited font still does.
    EXPECT_EQ(LirePoliceQuiTient(TextePolice(police), defaut), police);
}

TEST(TextePolice, UnTexteEndommageEstRefuseAvecSonDefaut) {
    const std::string bon = TextePolice(PoliceIntegree());
    std::string rangeeTropLarge = bon;
    rangeeTropLarge.replace(2 + 14, 2, "20");  // row 1 of glyph 2 ("CarO")
    std::string chiffreFaux = bon;
    // Position 5 is the second digit of the second row of Car0, after the header and one full row;
    // faults count rows from 1.
    chiffreFaux[5] = 'G';
    // Each expected text is a fragment looked for in the fault. The literals are cut after \xE9
    // because the "e" that follows would be read as one more hexadecimal digit.
    struct Cas {
        std::string texte;
        std::string attendu;
    } const cas[] = {
        {"", "version absente"},
        {"2:" + bon.substr(2), "version inconnue (2)"},
        {bon.substr(0, bon.size() - 2), "586 chiffres au lieu de 588"},
        {bon + "0", "589 chiffres"},
        {rangeeTropLarge,
         "glyphe 'CarO', rang\xE9"
         "e 1 : '20'"},
        {chiffreFaux,
         "glyphe 'Car0', rang\xE9"
         "e 2"},
    };
    for (const Cas& c : cas) {
        std::string defaut;
        EXPECT_FALSE(LirePolice(c.texte, defaut).has_value()) << c.attendu;
        EXPECT_NE(defaut.find(c.attendu), std::string::npos) << defaut;
    }
}

// The bytes of a value come from any file: those a terminal would obey are
// shown escaped, never as they are.
TEST(TextePolice, LesOctetsDeCommandeDUnDefautSontEchappes) {
    // A quoted version is cut after ten bytes of input, counted before escaping: \x9D, "0;", the
    // backslash, \x9C and "abcde" make ten, then come the dots. The backslash is escaped too, so a
    // real one can't pass for an escape, while \x9C, a letter in Windows-1252, stays. In the last
    // case 14 + 2 + 572 gives the full 588 digits, so reading gets as far as CarO.
    struct Cas {
        std::string texte;
        std::string attendu;
    } const cas[] = {
        {"\x1B]2;titre\x07:00", "version inconnue (\\x1B]2;titre\\x07)"},
        {"\x9D"
         "0;\\\x9C"
         "abcdefgh:00",
         "version inconnue (\\x9D0;\\x5C\x9C"
         "abcde...)"},
        {"1:" + std::string(14, '0') +
             "\x1B"
             "c" +
             std::string(572, '0'),
         "glyphe 'CarO', rang\xE9"
         "e 1 : '\\x1B"
         "c'"},
    };
    for (const Cas& c : cas) {
        std::string defaut;
        EXPECT_FALSE(LirePolice(c.texte, defaut).has_value()) << c.attendu;
        EXPECT_NE(defaut.find(c.attendu), std::string::npos) << defaut;
        EXPECT_EQ(std::count_if(defaut.begin(), defaut.end(),
                                [](char o) {
                                    // Where char is signed, the \xE9 of "rangée" would be negative
                                    // and count as below 0x20 without this cast.
                                    const auto octet = static_cast<unsigned char>(o);
                                    return octet < 0x20 || octet == 0x7F || octet == 0x9D;
                                }),
                  0)
            << defaut;
    }
}

TEST(Police, DecalerPerdCeQuiSortEtFaitEntrerDuBlanc) {
    const RangeesGlyphe glyphe = {0x11, 0x0A, 0x04, 0x04, 0x04, 0x0A, 0x11};
    EXPECT_EQ(DecalerGlyphe(glyphe, Sens::Haut),
              (RangeesGlyphe{0x0A, 0x04, 0x04, 0x04, 0x0A, 0x11, 0}));
    EXPECT_EQ(DecalerGlyphe(glyphe, Sens::Bas),
              (RangeesGlyphe{0, 0x11, 0x0A, 0x04, 0x04, 0x04, 0x0A}));
    // The leftmost dot is bit 4. Going left, 0x11 becomes 0x22, and keeping five bits leaves 0x02;
    // going right, it becomes 0x08 as the low bit drops out.
    EXPECT_EQ(DecalerGlyphe(glyphe, Sens::Gauche),
              (RangeesGlyphe{0x02, 0x14, 0x08, 0x08, 0x08, 0x14, 0x02}));
    EXPECT_EQ(DecalerGlyphe(glyphe, Sens::Droite),
              (RangeesGlyphe{0x08, 0x05, 0x02, 0x02, 0x02, 0x05, 0x08}));
}

TEST(Police, PointsEtCaracteres) {
    RangeesGlyphe glyphe{};
    // The arguments are column, then row: column 0 is 0x10 and column 4 is 0x01.
    PoserPoint(glyphe, 0, 0, true);
    PoserPoint(glyphe, 4, 6, true);
    EXPECT_EQ(glyphe[0], 0x10);
    EXPECT_EQ(glyphe[6], 0x01);
    EXPECT_TRUE(PointAllume(glyphe, 4, 6));
    PoserPoint(glyphe, 4, 6, false);
    EXPECT_EQ(glyphe[6], 0);
    EXPECT_EQ(CaractereGlyphe(IndexGlyphe('z')), 'z');
    EXPECT_EQ(EtiquetteGlyphe(IndexGlyphe('z')), "CarZmin");
    // A character without a glyph gives -1, to be checked before it is used as an index.
    EXPECT_EQ(IndexGlyphe('-'), -1);
}

}  // namespace
}  // namespace kalvix
