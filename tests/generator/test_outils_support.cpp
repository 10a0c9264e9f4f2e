// The shared test helpers themselves: HEX reading, gpasm round trip, scripts.
#include <gtest/gtest.h>

#include "support/DossierTemporaire.h"
#include "support/Gpasm.h"
#include "support/InterpreteurPosix.h"

namespace kalvix::test {
namespace {

// Tests the helpers that read HEX text into words by address, assemble a source with gpasm, and
// run a script in a folder. The inputs are short enough for the expected values to be worked out
// by hand.
TEST(LireHexIntel, AssemblesWordsLowByteFirstAndFollowsExtendedAddresses) {
    const auto mots = LireHexIntel(
        ":020000040000FA\r\n:020000000428D2\r\n:020008000900ED\r\n:02400E00F33F7E\r\n:"
        "00000001FF\r\n");
    // Five records give three words: the extended address records and the end record add none.
    EXPECT_EQ(mots.size(), 3u);
    EXPECT_EQ(mots.at(0x000), 0x2804);
    EXPECT_EQ(mots.at(0x004), 0x0009);
    // Byte address 0x400E is halved to word address 0x2007, and the bytes F3 3F make 0x3FF3.
    EXPECT_EQ(mots.at(0x2007), 0x3FF3);
}

TEST(LireHexIntel, RefusesBadChecksumAndGarbage) {
    // With D3 in place of D2, the record's bytes no longer add up to zero modulo 256.
    EXPECT_THROW(LireHexIntel(":020000000428D3\n"), std::runtime_error);
    EXPECT_THROW(LireHexIntel("bonjour\n"), std::runtime_error);
}

TEST(AssemblerAvecGpasm, GivesWordsAndSymbolsOrTheErrors) {
    const auto bon = AssemblerAvecGpasm(
        "\r\n        LIST    P=16F84\r\n        ORG     4\r\nICI     RETLW   D'12'\r\n        "
        "END\r\n");
    ASSERT_TRUE(bon.reussi) << bon.messages;
    // RETLW is 0x3400 with the literal in its low byte: 0x3400 | 12 = 0x340C.
    EXPECT_EQ(bon.Mot(0x004), 0x340C);
    EXPECT_EQ(bon.Symbole("ICI"), 4);
    EXPECT_FALSE(bon.Symbole("LA").has_value());

    const auto mauvais =
        AssemblerAvecGpasm("        LIST    P=16F84\n        GOTO    NULLEPART\n        END\n");
    EXPECT_FALSE(mauvais.reussi);
    EXPECT_NE(mauvais.messages.find("NULLEPART"), std::string::npos) << mauvais.messages;
}

TEST(InterpreteurPosix, RunsTheScriptInTheFolderAndWaits) {
    DossierTemporaire dossier;
    // The delay comes first, so a call that returned early would find neither ici.txt nor status
    // 3.
    EcrireFichier(dossier / "asm.bat", "sleep 0.1; pwd > ici.txt; exit 3\n");
    InterpreteurPosix interpreteur;
    interpreteur.ExecuterEtAttendre(dossier.Chemin(), "asm.bat");
    EXPECT_EQ(interpreteur.nombreExecutions, 1);
    EXPECT_EQ(interpreteur.dernierStatut, 3);
    EXPECT_EQ(std::filesystem::canonical(dossier.Chemin()).string() + "\n",
              LireFichier(dossier / "ici.txt"));
}

}  // namespace
}  // namespace kalvix::test
