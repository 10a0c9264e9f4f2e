// A section rendered once and written again with its operands filled in: the
// values land in their digits whatever their width or sign, and the fixed
// lines around them come out as their writer wrote them.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "generator/LignesAsm.h"

namespace kalvix {
namespace {

// Open lines first, last and side by side; one operand used twice; an empty
// line of each form; a last line without its trailing space.
void EcrireEssai(SortieAsm& sortie) {
    Routine r(sortie, 30);
    r.CodeAvecValeur("ICI", "MOVLW", {0, 3}, "premier");
    r.Vide();
    r.Code("", "GOTO", "ICI", "fixe");
    sortie.LigneBrute("");
    r.CodeAvecValeur("", "XORLW", {1, 2}, "second");
    r.CodeAvecValeur("", "ADDLW", {0, 1}, "");
    sortie.LigneBrute("FIN");
}

struct CasValeurs {
    int32_t premiere;
    int32_t seconde;
    std::string trois;  // the first value in at least three digits
    std::string deux;   // the second in at least two
    std::string un;     // the first in at least one
};

TEST(SectionRendue, LesValeursPrennentLeursChiffresEtPoussentLaSuite) {
    const SectionRendue section(EcrireEssai);
    const CasValeurs cas[] = {
        {7, 5, "007", "05", "7"},
        {0, 0, "000", "00", "0"},
        {1000, 123, "1000", "123", "1000"},
        {-5, -5, "-05", "-5", "-5"},
        {INT32_MIN, INT32_MAX, "-2147483648", "2147483647", "-2147483648"},
    };
    for (const CasValeurs& c : cas) {
        SCOPED_TRACE(c.trois);
        std::string octets;
        SortieAsm sortie(&octets);
        const int32_t valeurs[] = {c.premiere, c.seconde};
        section.Ecrire(sortie, valeurs);
        EXPECT_EQ(octets, "\r\nICI     MOVLW   D'" + c.trois +
                              "'       ; premier "
                              "\r\n "
                              "\r\n        GOTO    ICI          ; fixe "
                              "\r\n"
                              "\r\n        XORLW   D'" +
                              c.deux +
                              "'        ; second "
                              "\r\n        ADDLW   D'" +
                              c.un +
                              "'         ; "
                              "\r\nFIN");
    }
}

TEST(SectionRendue, ChaqueEcritureRepartDuTexteRendu) {
    const SectionRendue section(EcrireEssai);
    std::string une;
    std::string deux;
    SortieAsm sortieUne(&une);
    SortieAsm sortieDeux(&deux);
    const int32_t valeurs[] = {12345, 6};
    section.Ecrire(sortieUne, valeurs);
    section.Ecrire(sortieDeux, valeurs);
    section.Ecrire(sortieDeux, valeurs);
    EXPECT_EQ(deux, une + une);
}

TEST(SectionRendue, ValeursManquantesOuSortieFermee) {
    const SectionRendue section(EcrireEssai);
    std::string octets;
    SortieAsm sortie(&octets);
    const int32_t une[] = {1};
    EXPECT_THROW(section.Ecrire(sortie, une), std::invalid_argument);
    EXPECT_TRUE(octets.empty());

    SortieAsm fermee;
    const int32_t deux[] = {1, 2};
    EXPECT_NO_THROW(section.Ecrire(fermee, deux));
}

}  // namespace
}  // namespace kalvix
