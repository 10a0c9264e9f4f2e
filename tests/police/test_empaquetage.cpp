// The packer: the built-in font gives the built-in table, any font gives a
// table in which every glyph reads back whole from its offset, never shorter
// than the lower bound, an order that fits is found near the limit, and a
// font too long for the page is refused.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "police/Empaquetage.h"
#include "police/TextePolice.h"
#include "support/PolicesEssai.h"

namespace kalvix {
namespace {

using test::EditionAleatoire;
using test::PoliceSansRecouvrement;

void VerifierTable(const Police& police, const TableEmpaquetee& table) {
    for (std::size_t g = 0; g < police.glyphes.size(); ++g) {
        const int debut = table.decalages[g];
        ASSERT_GE(debut, 0);
        ASSERT_LE(debut + kLignesParGlyphe, static_cast<int>(table.rangees.size()));
        EXPECT_TRUE(std::equal(police.glyphes[g].begin(), police.glyphes[g].end(),
                               table.rangees.begin() + debut))
            << EtiquetteGlyphe(static_cast<int>(g));
    }
}

TEST(Empaquetage, LaPoliceIntegreeDonneLaTableIntegreeLigneALigne) {
    const TableEmpaquetee table = Empaqueter(PoliceIntegree());
    EXPECT_TRUE(std::equal(table.rangees.begin(), table.rangees.end(), kLignesTable.begin(),
                           kLignesTable.end()));
    for (std::size_t g = 0; g < kPolice.size(); ++g)
        EXPECT_EQ(table.decalages[g], kPolice[g].decalage) << kPolice[g].etiquette;
    EXPECT_EQ(table.LignesRestantes(), 4);
    // Laid out afresh, the same glyphs take fewer rows than the built-in table.
    const TableEmpaquetee courte = EmpaqueterAuPlusCourt(PoliceIntegree());
    VerifierTable(PoliceIntegree(), courte);
    EXPECT_LT(courte.rangees.size(), kLignesTable.size());
    EXPECT_GE(static_cast<int>(courte.rangees.size()), BorneInferieure(PoliceIntegree()));
}

TEST(Empaquetage, ChaqueGlypheSeRelitEtLaTableNePasseJamaisSousLaBorne) {
    std::mt19937 alea(18);
    for (int essai = 0; essai < 200; ++essai) {
        SCOPED_TRACE(essai);
        const Police police = EditionAleatoire(alea);
        const TableEmpaquetee table = Empaqueter(police);
        VerifierTable(police, table);
        EXPECT_GE(static_cast<int>(table.rangees.size()), BorneInferieure(police));
    }
}

TEST(Empaquetage, DesGlyphesIdentiquesPartagentLeursLignes) {
    Police police = PoliceSansRecouvrement(30);
    const TableEmpaquetee table = Empaqueter(police);
    VerifierTable(police, table);
    EXPECT_EQ(table.rangees.size(), 30u * kLignesParGlyphe);
    EXPECT_EQ(BorneInferieure(police), 30 * kLignesParGlyphe);
    EXPECT_EQ(table.decalages[0], table.decalages[30]);
}

// A chain of glyphs each overlapping the next by six rows, given in a
// scrambled order: the packer finds the chain back (7 + 41 rows).
TEST(Empaquetage, UneChaineDeRecouvrementsEstRetrouvee) {
    std::array<uint8_t, 48> suite{};
    std::mt19937 alea(7);
    for (uint8_t& r : suite)
        r = static_cast<uint8_t>(std::uniform_int_distribution<int>(0, 31)(alea));
    std::array<int, kNombreGlyphes> ordre{};
    for (int i = 0; i < kNombreGlyphes; ++i) ordre[static_cast<std::size_t>(i)] = i;
    std::shuffle(ordre.begin(), ordre.end(), alea);
    Police police;
    for (int g = 0; g < kNombreGlyphes; ++g) {
        const int debut = ordre[static_cast<std::size_t>(g)];
        std::copy_n(suite.begin() + debut, kLignesParGlyphe,
                    police.glyphes[static_cast<std::size_t>(g)].begin());
    }
    const TableEmpaquetee table = Empaqueter(police);
    VerifierTable(police, table);
    EXPECT_EQ(table.rangees.size(), 48u);
    EXPECT_EQ(BorneInferieure(police), 48);
}

// Near the limit the packer searches every order before it refuses a font:
// one that fits in another order fits, one that cannot is refused.
TEST(Empaquetage, PresDeLaLimiteUnOrdreQuiTientEstCherche) {
    struct Cas {
        const char* nom;
        Police police;
        int lignes;
    } const cas[] = {
        {"tient dans un autre ordre", test::PoliceQuiTientDansUnAutreOrdre(), 250},
        {"a la borne sans tenir", test::PoliceALaBorneQuiNeTientPas(), 251},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        ASSERT_NE(c.police, Police{});
        EXPECT_EQ(BorneInferieure(c.police), 250);
        const TableEmpaquetee table = Empaqueter(c.police);
        VerifierTable(c.police, table);
        EXPECT_EQ(static_cast<int>(table.rangees.size()), c.lignes);
        std::string defaut;
        EXPECT_EQ(LirePoliceQuiTient(TextePolice(c.police), defaut).has_value(), c.lignes <= 250)
            << defaut;
    }
    EXPECT_NO_THROW(EmpaqueterDansLaPage(test::PoliceQuiTientDansUnAutreOrdre()));
    EXPECT_THROW(EmpaqueterDansLaPage(test::PoliceALaBorneQuiNeTientPas()), ErreurPolice);
}

TEST(Empaquetage, UnePoliceTropLongueEstRefuseeAvecSonExces) {
    const Police police = PoliceSansRecouvrement(kNombreGlyphes);
    EXPECT_EQ(Empaqueter(police).LignesRestantes(), 250 - 294);
    try {
        EmpaqueterDansLaPage(police);
        FAIL() << "police de 294 lignes acceptée";
    } catch (const ErreurPolice& erreur) {
        const std::string message = erreur.what();
        EXPECT_NE(message.find("Police trop longue"), std::string::npos) << message;
        EXPECT_NE(message.find("de 44 lignes"), std::string::npos) << message;
        EXPECT_NE(message.find("294 lignes pour 250 au plus"), std::string::npos) << message;
    }
    // Exactly at $0FF is still in the page.
    EXPECT_NO_THROW(EmpaqueterDansLaPage(PoliceIntegree()));
}

}  // namespace
}  // namespace kalvix
