// Fonts of the user's: the built-in assembler makes of their sources what
// gpasm makes, word for word.

#include <gtest/gtest.h>

#include <random>

#include "ComparaisonGpasm.h"
#include "generator/GenererFichiers.h"
#include "support/PolicesEssai.h"

namespace kalvix {
namespace {

TEST(PolicesEditees, MemeProgrammeQueGpasm) {
    if (test::CheminGpasm().empty()) GTEST_SKIP() << "gpasm absent";
    std::mt19937 alea(1818);
    std::vector<Police> polices = {test::PoliceVisage(), test::EditionDeLongueur(kLignesTableMax),
                                   test::PoliceSansRecouvrement(35)};
    for (int i = 0; i < 5; ++i) polices.push_back(test::EditionAleatoire(alea));
    for (std::size_t i = 0; i < polices.size(); ++i) {
        ParametresOsd p;
        p.police = polices[i];
        if (Empaqueter(p.police).LignesRestantes() < 0) continue;
        EXPECT_TRUE(test::MemeResultatQueGpasm(GenererSource(p))) << "police " << i;
    }
}

}  // namespace
}  // namespace kalvix
