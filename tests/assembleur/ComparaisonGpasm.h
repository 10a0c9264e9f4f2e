#pragma once
// Test helper: one source assembled by the built-in assembler and by the real
// gpasm, run as the live emulation runs it, and compared.
//
//   EXPECT_TRUE(test::MemeResultatQueGpasm(GenererSource(parametres)));
//
// Equal means: both succeed; the same program words at the same addresses,
// no more, no fewer; the same configuration word; the HEX text written from
// the image is gpasm's Kalvix.hex byte for byte; and LireHex reads that text
// back to the same image.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "assembleur/AssembleurPic.h"
#include "support/Gpasm.h"

namespace kalvix::test {

::testing::AssertionResult MemeResultatQueGpasm(std::string_view source);
// The same, with what gpasm made of the source already at hand.
::testing::AssertionResult MemeResultatQueGpasm(std::string_view source,
                                                const AssemblageGpasm& gpasm);

// The built-in assembler's error as UTF-8, for the test's own messages.
std::string ErreurLisible(const ResultatAssembleur& resultat);

}  // namespace kalvix::test
