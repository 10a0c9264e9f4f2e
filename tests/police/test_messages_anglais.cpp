// A font's faults in English: a damaged text and a table too long for the
// page, with the same glyph, row and counts as in French.

#include <gtest/gtest.h>

#include <string>

#include "police/Empaquetage.h"
#include "police/TextePolice.h"
#include "support/EnAnglais.h"
#include "support/PolicesEssai.h"

namespace kalvix {
namespace {

// An empty subclass: the tests are grouped under this name and take their set-up from the base.
class PoliceEnAnglais : public test::EnAnglais {};

TEST_F(PoliceEnAnglais, TexteEndommageEtTableTropLongue) {
    const std::string bon = TextePolice(PoliceIntegree());
    std::string rangeeTropLarge = bon;
    // The offset skips "1:" and the 14 digits of the first glyph (7 rows of 2). Hexadecimal 20 is
    // 32, one more than five dots can hold (1F), and the digit count stays at 588, so the fault is
    // met in the row itself.
    rangeeTropLarge.replace(2 + 14, 2, "20");  // row 1 of glyph 2 ("CarO")
    // 42 glyphes that share nothing take 42 x 7 = 294 rows, 44 more than the 250 allowed; the next
    // text is one row over, which checks the singular "1 line".
    const std::string longue = TextePolice(test::PoliceSansRecouvrement(kNombreGlyphes));
    const std::string uneDeTrop = TextePolice(test::EditionDeLongueur(kLignesTableMax + 1));
    struct Cas {
        std::string texte;
        std::string attendu;
    } const cas[] = {
        {"", "unreadable font (no version)"},
        {"2:" + bon.substr(2), "font of an unknown version (2)"},
        {bon.substr(0, bon.size() - 2), "unreadable font (586 digits instead of 588)"},
        {rangeeTropLarge, "unreadable font (glyph 'CarO', row 1: '20' is not a row of 5 dots)"},
        {longue,
         "Font too long: its character table goes 44 lines past address $0FF (294 lines for "
         "250 at most). Simplify glyphs, or make them alike so that they share lines."},
        {uneDeTrop,
         "Font too long: its character table goes 1 line past address $0FF (251 lines for 250 "
         "at most). Simplify glyphs, or make them alike so that they share lines."},
    };
    for (const Cas& c : cas) {
        std::string defaut;
        // The last two texts are well formed: they are refused because the packed table does not
        // fit, not for their digits.
        EXPECT_FALSE(LirePoliceQuiTient(c.texte, defaut).has_value()) << c.attendu;
        EXPECT_EQ(defaut, c.attendu);
        EXPECT_TRUE(test::SansFrancais(defaut));
    }
    // The packer reports the same fault by throwing. FAIL returns from the test, so the handler
    // sees just the packer's own exception.
    try {
        EmpaqueterDansLaPage(test::PoliceSansRecouvrement(kNombreGlyphes));
        FAIL() << "a font of 294 lines accepted";
    } catch (const ErreurPolice& erreur) {
        EXPECT_EQ(std::string(erreur.what()), MessagePoliceTropLongue(294));
        EXPECT_TRUE(std::string(erreur.what()).starts_with("Font too long:")) << erreur.what();
    }
}

}  // namespace
}  // namespace kalvix
