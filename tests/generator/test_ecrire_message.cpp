// The character encoder: which glyph symbol each byte becomes, and how many
// lines a call writes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "generator/EcrireMessage.h"
#include "generator/Police.h"

namespace kalvix {
namespace {

// Symbols of the lines written, in order ("        RETLW   X " each).
std::vector<std::string> Symboles(const std::string& sortieBrute) {
    std::vector<std::string> symboles;
    // A written line is this 18-byte prefix, the symbol, then one space. For "\r\n        RETLW
    // CarA " the search from byte 18 finds the space at 22, giving the 4-character symbol CarA,
    // and the next line starts at 23.
    const std::string debut = "\r\n        RETLW   ";
    std::size_t pos = 0;
    while (pos < sortieBrute.size()) {
        // EXPECT rather than ASSERT, because gtest's ASSERT macros only work in functions
        // returning void. A wrong prefix is recorded and the walk goes on.
        EXPECT_EQ(sortieBrute.compare(pos, debut.size(), debut), 0) << "at byte " << pos;
        // The search starts after the prefix, which holds spaces of its own.
        const std::size_t fin = sortieBrute.find(' ', pos + debut.size());
        if (fin == std::string::npos) {
            ADD_FAILURE() << "line without its trailing space";
            // Without this exit, fin + 1 would wrap from npos to 0 and the loop would start over
            // for ever.
            break;
        }
        symboles.push_back(sortieBrute.substr(pos + debut.size(), fin - pos - debut.size()));
        pos = fin + 1;
    }
    return symboles;
}

std::vector<std::string> Encoder(std::string_view texte, int32_t nombre) {
    std::string tampon;
    SortieAsm sortie(&tampon);
    EcrireMessage(sortie, texte, nombre);
    return Symboles(tampon);
}

using V = std::vector<std::string>;

TEST(EcrireMessage, WritesOneRetlwLinePerCharacterInTheFileLineForm) {
    std::string tampon;
    SortieAsm sortie(&tampon);
    EcrireMessage(sortie, "A", 1);
    EXPECT_EQ(tampon, "\r\n        RETLW   CarA ");
}

TEST(EcrireMessage, MapsCharactersToTheirGlyphs) {
    struct Cas {
        std::string texte;
        V attendu;
    };
    // Lower-case letters give SP apart from z, which has its own glyph, so "MHz" keeps three
    // symbols while "mhz" keeps only the last. The row starting with a zero byte passes its
    // length, since a plain literal would stop there.
    const Cas cas[] = {
        {"MHz", {"CarM", "CarH", "CarZmin"}},
        {"mhz", {"SP", "SP", "CarZmin"}},
        {"Zz", {"CarZ", "CarZmin"}},
        {"0/9", {"Car0", "CarFrac", "Car9"}},
        {"'*.", {"CarApos", "CarPers", "Car."}},
        {" -,\xE9", {"SP", "SP", "SP", "SP"}},
        // Just outside the lookup range, the edges of it, and high bytes.
        {"&'z{", {"SP", "CarApos", "CarZmin", "SP"}},
        {std::string("\x00\x7F\x80\xFF", 4), {"SP", "SP", "SP", "SP"}},
        {"[@:a", {"SP", "SP", "SP", "SP"}},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(Encoder(c.texte, static_cast<int32_t>(c.texte.size())), c.attendu) << c.texte;
}

TEST(EcrireMessage, EveryCharacterOfTheFontGetsItsOwnLabelAndNothingElseDoes) {
    int avecGlyphe = 0;
    for (int code = 0; code < 256; ++code) {
        // Both sides are compared as unsigned char: where char is signed, a byte such as 0xE9
        // would be negative and never equal its code 233.
        const auto c = static_cast<unsigned char>(code);
        std::string_view attendu = "SP";
        for (const EntreeTable& entree : kEntreesTable)
            if (entree.etiquette != "SP" && static_cast<unsigned char>(entree.caractere) == c)
                attendu = entree.etiquette;
        EXPECT_EQ(SymboleCaractere(c), attendu) << "code " << code;
        if (attendu != "SP") ++avecGlyphe;
    }
    // The total is pinned because a character missing from both the table and the encoder would
    // give SP on each side and pass the loop above.
    EXPECT_EQ(avecGlyphe, 41);
}

TEST(EcrireMessage, CountDecidesHowManyCharactersAreWritten) {
    struct Cas {
        std::string texte;
        int32_t nombre;
        V attendu;
    };
    // A count of zero or less writes nothing, down to INT32_MIN. Otherwise the shorter of the
    // count and the text decides: 2 of "ABC" gives two lines, INT32_MAX of "AB" also two.
    const Cas cas[] = {
        {"ABC", 0, {}},
        {"ABC", -1, {}},
        {"ABC", INT32_MIN, {}},
        {"ABC", 2, {"CarA", "CarB"}},
        {"ABC", 3, {"CarA", "CarB", "CarC"}},
        // Beyond the end of the text: stops at its last character.
        {"ABC", 5, {"CarA", "CarB", "CarC"}},
        {"", 11, {}},
        {"AB", INT32_MAX, {"CarA", "CarB"}},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(Encoder(c.texte, c.nombre), c.attendu) << c.texte << " / " << c.nombre;
}

TEST(EcrireMessage, ClosedOutputWritesNothing) {
    SortieAsm fermee;
    EcrireMessage(fermee, "ABC", 3);  // must neither crash nor write anywhere
    EXPECT_FALSE(fermee.Ouverte());
}

}  // namespace
}  // namespace kalvix
