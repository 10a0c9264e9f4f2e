// An edited glyph on the screen: the font goes through the generator and
// gpasm into the emulated board, which draws the new pixels.

#include <gtest/gtest.h>

#include "FirmwareKalvix.h"
#include "emulation/Carte.h"
#include "emulation/LecteurHex.h"
#include "support/Gpasm.h"
#include "support/PolicesEssai.h"

namespace kalvix {
namespace {

// Where the board draws the first cell (see test_carte.cpp).
int PremiereColonne(int posHor) { return 4 + 3 * posHor; }
int PremiereLigne(int posVert) { return 8 + 2 * posVert; }

// Whether the field shows glyph `glyphe` in cell `cellule`, every row on its
// `hauteur` lines.
::testing::AssertionResult Montre(const ImageTrame& image, const ParametresOsd& p, int cellule,
                                  const RangeesGlyphe& glyphe) {
    for (int r = 0; r < kLignesParGlyphe; ++r) {
        for (int k = 0; k < p.hauteur; ++k) {
            // A glyph row takes hauteur + 1 lines, and the extra one is not compared. With hauteur
            // 2, row 3 and k = 1 lie 3 * 3 + 1 = 10 lines below the top.
            const int ligne = PremiereLigne(p.posVert) + r * (p.hauteur + 1) + k;
            for (int x = 0; x < kLargeurGlyphe; ++x) {
                // Cells are 7 columns apart, so cell 2 starts 14 columns after the first.
                const int colonne = PremiereColonne(p.posHor) + 7 * cellule + x;
                // Compared both ways: a lit point where the glyph is dark fails just like a
                // missing one. The first difference ends the check and prints the picture.
                if (image.Allume(ligne, colonne) != PointAllume(glyphe, x, r))
                    return ::testing::AssertionFailure()
                           << "cellule " << cellule << ", rang " << r << ", point " << x << "\n"
                           << test::Dessin(image);
            }
        }
    }
    return ::testing::AssertionSuccess();
}

TEST(PoliceCarte, LeGlypheModifieEstDessineSurLEcran) {
    if (test::CheminGpasm().empty()) GTEST_SKIP() << "gpasm absent";
    ParametresOsd p;
    p.police = test::PoliceVisage();
    p.messages[0] = "BAZ";
    const auto assemblage = test::AssemblerFirmware(p);
    ASSERT_TRUE(assemblage.reussi) << assemblage.messages;
    Carte carte(LireHex(assemblage.hex), {kDureeCycleDefautNs, 1, true});
    // The picture of this first frame is dropped; the checks use the next one.
    carte.ExecuterTrame();
    const ImageTrame& image = carte.ExecuterTrame();
    const auto& glyphes = p.police.glyphes;
    EXPECT_TRUE(Montre(image, p, 0, glyphes[static_cast<std::size_t>(IndexGlyphe('B'))]));
    EXPECT_TRUE(Montre(image, p, 1, glyphes[static_cast<std::size_t>(IndexGlyphe('A'))]));
    // The same cell must not match the built-in A, which proves that the edited font, and not the
    // default one, reached the screen.
    EXPECT_FALSE(
        Montre(image, p, 1, PoliceIntegree().glyphes[static_cast<std::size_t>(IndexGlyphe('A'))]));
    EXPECT_TRUE(Montre(image, p, 2, glyphes[static_cast<std::size_t>(IndexGlyphe('Z'))]));
}

TEST(PoliceCarte, UneTableJusquAuBoutDeLaPageSeLitEntiere) {
    if (test::CheminGpasm().empty()) GTEST_SKIP() << "gpasm absent";
    ParametresOsd p;
    p.police = test::EditionDeLongueur(kLignesTableMax);
    // Four messages of 11 characters, one per cell, which together show 42 different glyphs; the
    // final AB only fills the last line.
    p.messages[0] = "0123456789*";
    p.messages[1] = "ABCDEFGHIJK";
    p.messages[2] = "LMNOPQRSTUV";
    p.messages[3] = "WXYZz/'. AB";
    const auto assemblage = test::AssemblerFirmware(p);
    ASSERT_TRUE(assemblage.reussi) << assemblage.messages;
    const ImageProgramme firmware = LireHex(assemblage.hex);
    // Combination n displays messages[n - 1]. Each gets a new board running the same firmware, so
    // nothing carries over from the previous message.
    for (int combinaison = 1; combinaison <= 4; ++combinaison) {
        SCOPED_TRACE(combinaison);
        Carte carte(firmware, {kDureeCycleDefautNs, combinaison, true});
        carte.ExecuterTrame();
        const ImageTrame& image = carte.ExecuterTrame();
        const std::string& texte = p.messages[static_cast<std::size_t>(combinaison - 1)];
        for (int c = 0; c < 11; ++c) {
            const int g = IndexGlyphe(texte[static_cast<std::size_t>(c)]);
            EXPECT_TRUE(Montre(image, p, c, p.police.glyphes[static_cast<std::size_t>(g)]));
        }
    }
}

}  // namespace
}  // namespace kalvix
