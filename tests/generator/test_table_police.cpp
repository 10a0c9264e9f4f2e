// The glyph table of a font of the user's: every glyph's label points at its
// seven rows as gpasm assembles them, the rest of the program follows, and a
// font too long for the page writes no source at all.

#include <gtest/gtest.h>

#include <string>

#include "generator/GenererFichiers.h"
#include "support/BoiteMessageEnregistree.h"
#include "support/DossierTemporaire.h"
#include "support/Gpasm.h"
#include "support/InterpreteurPosix.h"
#include "support/PolicesEssai.h"

namespace kalvix {
namespace {

// Checks an assembled source against the font it was generated from. The rows are read through the
// address of each label, not in table order, so glyphs may share rows or be stored in another
// order. A failed ASSERT leaves only this helper, and the caller goes on to its next case.
void VerifierGlyphes(const ParametresOsd& p, const test::AssemblageGpasm& gpasm) {
    ASSERT_TRUE(gpasm.reussi) << gpasm.messages;
    EXPECT_EQ(gpasm.Symbole("Tbase"), kAdresseTbase);
    EXPECT_EQ(gpasm.Mot(kAdresseTbase - 1), 0x0782);  // ADDWF PCL,F
    for (int g = 0; g < kNombreGlyphes; ++g) {
        const std::string etiquette(EtiquetteGlyphe(g));
        const auto decalage = gpasm.Symbole(etiquette);
        ASSERT_TRUE(decalage.has_value()) << etiquette;
        for (int r = 0; r < kLignesParGlyphe; ++r) {
            const auto adresse = static_cast<uint32_t>(kAdresseTbase + *decalage + r);
            EXPECT_EQ(
                gpasm.Mot(adresse),
                0x3400 | p.police.glyphes[static_cast<std::size_t>(g)][static_cast<std::size_t>(r)])
                << etiquette << " rang " << r;
            // The jump into the table adds to PCL, which is only eight bits wide, so a row beyond
            // 0x0FF would be out of its reach.
            EXPECT_LE(adresse, 0xFFu);
        }
    }
}

TEST(TablePolice, ChaqueEtiquetteDesigneLesSeptRangeesDeSonGlyphe) {
    if (test::CheminGpasm().empty()) GTEST_SKIP() << "gpasm absent";
    struct Cas {
        const char* nom;
        Police police;
    } const cas[] = {
        {"un glyphe", test::PoliceVisage()},
        {"250 lignes, jusqu'a $0FF", test::EditionDeLongueur(kLignesTableMax)},
        {"glyphes identiques", test::PoliceSansRecouvrement(30)},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        ParametresOsd p;
        p.police = c.police;
        // The longest scrolling message is used so that the code and data around the table are
        // assembled at full length too.
        p.messageDefilant.assign(kLongueurMaxMessageDefilant, 'A');
        const std::string source = GenererSource(p);
        EXPECT_NE(source.find("; Police modifiee dans Kalvix"), std::string::npos);
        VerifierGlyphes(p, test::AssemblerAvecGpasm(source));
    }
}

TEST(TablePolice, UnePoliceTropLongueNeDonneAucuneSource) {
    ParametresOsd p;
    p.police = test::PoliceSansRecouvrement(kNombreGlyphes);
    try {
        GenererSource(p);
        FAIL() << "source écrite pour une police de 294 lignes";
    } catch (const ErreurPolice& erreur) {
        // 42 glyphs of seven rows without overlap make 294 rows, 44 more than the 250 allowed; the
        // message gives the excess, not the total. An exception of another type isn't caught here
        // and fails the test.
        EXPECT_NE(std::string(erreur.what()).find("de 44 lignes"), std::string::npos);
    }
}

// Generate: the message in the warning box, the old source left as it was,
// the script not run.
TEST(TablePolice, GenererUnePoliceTropLongueAvertitEtNeToucheARien) {
    test::DossierTemporaire dossier;
    test::EcrireFichier(dossier / "Kalvix.ASM", "ancien");
    ParametresOsd p;
    p.police = test::PoliceSansRecouvrement(kNombreGlyphes);
    test::BoiteMessageEnregistree boites;
    test::InterpreteurPosix interpreteur;
    EXPECT_EQ(GenererFichiers(p, boites, interpreteur, dossier.Chemin()),
              ResultatGeneration::EchecEcriture);
    // The count has to be asserted first, since the next two checks read the first box.
    ASSERT_EQ(boites.appels.size(), 1u);
    EXPECT_EQ(boites.appels[0].texte, MessagePoliceTropLongue(294));
    EXPECT_EQ(boites.appels[0].icone, IconeBoite::Avertissement);
    EXPECT_EQ(test::LireFichier(dossier / "Kalvix.ASM"), "ancien");
    EXPECT_EQ(interpreteur.nombreExecutions, 0);
}

TEST(TablePolice, LaPoliceIntegreeNeDitRienDePolice) {
    // Searches for a shorter part of the remark required above for a modified font, so a change to
    // the end of its wording doesn't hide it here.
    EXPECT_EQ(GenererSource(ParametresOsd{}).find("Police modifiee"), std::string::npos);
}

}  // namespace
}  // namespace kalvix
