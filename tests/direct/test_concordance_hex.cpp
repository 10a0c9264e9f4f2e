// Is a Kalvix.HEX the configuration being edited? The file made by the real
// gpasm against the built-in assembler's program for the configuration.

#include <gtest/gtest.h>

#include "direct/AssembleurGpasm.h"
#include "direct/AssembleurInterne.h"
#include "direct/ConcordanceHex.h"
#include "emulation/LecteurHex.h"
#include "generator/GenererFichiers.h"
#include "langue/Langue.h"
#include "support/Gpasm.h"

namespace kalvix {
namespace {

// Assembles one configuration with gpasm, then asks whether that program is the one a given
// configuration yields under the assembler passed in. The same configuration must be identical,
// while one changed setting or one flipped bit must make it different. This class supplies the
// third outcome: it returns a default-constructed result, with no program to compare, and the
// answer must then be unknown rather than different. The second test changes the language of the
// whole program and has to put it back.
class AssembleurEnPanne : public AssembleurSource {
  public:
    ResultatAssemblage Assembler(std::string_view, const std::function<bool()>&) override {
        return {};
    }
};

TEST(ConcordanceHex, LeFichierDeGpasmEstOuNonLaConfigurationEnCours) {
    if (test::CheminGpasm().empty()) GTEST_SKIP() << "gpasm absent";
    ParametresOsd generee;
    generee.messages[2] = "ANTENNE 2";
    AssembleurGpasm gpasm;
    const ResultatAssemblage fait = gpasm.Assembler(GenererSource(generee), [] { return false; });
    ASSERT_EQ(fait.issue, IssueAssemblage::Reussi) << fait.messages;
    const ImageProgramme fichier = LireHex(fait.hex);

    AssembleurInterne interne;
    EXPECT_EQ(ComparerAConfiguration(fichier, generee, interne), Concordance::Identique);

    const struct {
        const char* cas;
        void (*changer)(ParametresOsd&);
    } changements[] = {
        {"message", [](ParametresOsd& p) { p.messages[2] = "ANTENNE 3"; }},
        {"position", [](ParametresOsd& p) { p.posVert += 1; }},
        {"hauteur", [](ParametresOsd& p) { p.hauteur = 10; }},
        {"defilant", [](ParametresOsd& p) { p.messageDefilant = "AUTRE"; }},
    };
    for (const auto& c : changements) {
        // Each case starts from a fresh copy, so exactly one setting differs from the
        // configuration the file was made from.
        ParametresOsd autre = generee;
        c.changer(autre);
        EXPECT_EQ(ComparerAConfiguration(fichier, autre, interne), Concordance::Differente)
            << c.cas;
    }

    // One word of the file changed, or its configuration word.
    ImageProgramme retouche = fichier;
    retouche.programme[0x10] ^= 1;
    EXPECT_EQ(ComparerAConfiguration(retouche, generee, interne), Concordance::Differente);
    // Start again from the file: with word 0x10 still changed, the next check would pass even if
    // the configuration word were ignored.
    retouche = fichier;
    retouche.configuration ^= 0x4;
    EXPECT_EQ(ComparerAConfiguration(retouche, generee, interne), Concordance::Differente);

    // Nothing to compare with: nothing said either way.
    AssembleurEnPanne panne;
    EXPECT_EQ(ComparerAConfiguration(fichier, generee, panne), Concordance::Inconnue);
}

TEST(ConcordanceHex, LeTexteDuFichierPerimeDansLesDeuxLangues) {
    EXPECT_EQ(TexteHexPerime(),
              "Kalvix.HEX ne correspond pas \xE0 la configuration en cours (G\xE9n\xE9rer pour le "
              "mettre \xE0 jour)");
    ChoisirLangueProgramme(Langue::Anglais);
    // Take the English text first and check it after the switch back, so that French is restored
    // before the comparison can report anything.
    const std::string anglais = TexteHexPerime();
    ChoisirLangueProgramme(Langue::Francais);
    EXPECT_EQ(anglais,
              "Kalvix.HEX does not match the current configuration (Generate to update it)");
}

}  // namespace
}  // namespace kalvix
