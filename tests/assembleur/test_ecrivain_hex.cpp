// The Intel HEX writer on images the assembler does not make: ID words,
// data EEPROM, a word that looks erased.
#include <gtest/gtest.h>

#include "assembleur/EcrivainHex.h"
#include "emulation/LecteurHex.h"
#include "support/Gpasm.h"

namespace kalvix {
namespace {

// gpasm's HEX file of a program with ID words and EEPROM data, read into an
// image: written back, it is the same text.
TEST(EcrivainHex, IdWordsAndEepromAreWrittenWhereGpasmWritesThem) {
    if (test::CheminGpasm().empty()) GTEST_SKIP() << "gpasm is not installed";
    const test::AssemblageGpasm gpasm = test::AssemblerCommeLaChaineDirecte(
        " nop\n __IDLOCS 0x1234\n __CONFIG 0x3FF1\n org 0x2100\n DE 0x12, 0x34, 0, 7\n"
        " org 0x2110\n DE 1\n org 0x3FF\n retlw 0\n END\n");
    ASSERT_TRUE(gpasm.reussi) << gpasm.messages;
    EXPECT_EQ(EcrireHexIntel(LireHex(gpasm.hex)), gpasm.hex);
}

TEST(EcrivainHex, WhatIsReadBackIsTheImageWritten) {
    ImageProgramme image;
    const std::pair<uint32_t, uint16_t> mots[] = {{0x000, 0x2805}, {0x007, 0x3FFF},
                                                  {0x008, 0x0000}, {0x00F, 0x1234},
                                                  {0x010, 0x0782}, {0x3FF, 0x3FFF}};
    for (const auto& [adresse, mot] : mots) {
        image.programme[adresse] = mot;
        image.motsPresents[adresse] = true;
    }
    image.motsProgrammeLus = std::size(mots);
    image.id = {0x0001, kMotVierge, 0x3FFE, 0x0000};
    image.eeprom[0] = 0x00;
    image.eeprom[63] = 0xA5;

    const std::string hex = EcrireHexIntel(image);
    const ImageProgramme relue = LireHex(hex);
    EXPECT_EQ(relue.programme, image.programme);
    EXPECT_EQ(relue.motsPresents, image.motsPresents);
    EXPECT_EQ(relue.motsProgrammeLus, image.motsProgrammeLus);
    EXPECT_EQ(relue.id, image.id);
    EXPECT_EQ(relue.eeprom, image.eeprom);
    EXPECT_FALSE(relue.configurationLue);
    // A record per run of consecutive bytes, cut at each 16-byte boundary;
    // no configuration record when the image has none.
    EXPECT_EQ(hex,
              ":020000040000FA\n"
              ":020000000528D1\n"
              ":02000E00FF3FB2\n:020010000000EE\n"
              ":02001E0034129A\n:02002000820755\n"
              ":0207FE00FF3FBB\n"
              ":024000000100BD\n:04400400FE3F00007B\n"
              ":024200000000BC\n:02427E00A50099\n"
              ":00000001FF\n");
}

}  // namespace
}  // namespace kalvix
