// Generate's message boxes in English: the success, the source that cannot
// be written and the font too long, with the same source on disk.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "generator/GenererFichiers.h"
#include "support/BoiteMessageEnregistree.h"
#include "support/DossierTemporaire.h"
#include "support/EnAnglais.h"
#include "support/InterpreteurPosix.h"
#include "support/PolicesEssai.h"

namespace kalvix {
namespace {

namespace fs = std::filesystem;

// Adds nothing to the shared fixture but a suite name of its own, under which gtest lists and
// filters these tests.
class GenererEnAnglais : public test::EnAnglais {};

TEST_F(GenererEnAnglais, LesBoitesParlentAnglais) {
    const std::string kEchec = " Error creating the ASM file:";
    struct Cas {
        const char* nom;
        // Puts the folder in the state that decides the outcome, so it has to run before the
        // generation: a script that makes the HEX, a folder sitting where the source should go, or
        // nothing when the font alone causes the failure.
        std::function<void(const fs::path&)> preparer;
        Police police;
        ResultatGeneration resultat;
        // Compared whole, so any change of wording in the program must be made here too. In the
        // font row the figures agree with each other: 294 lines less the 250 allowed leaves 44
        // past the end.
        std::string texte;
        std::string legende;
        IconeBoite icone;
    } const cas[] = {
        {"HEX made",
         [](const fs::path& d) { test::EcrireFichier(d / "asm.bat", "touch Kalvix.HEX\n"); },
         PoliceIntegree(), ResultatGeneration::HexDisponible,
         "The ASM file was created and assembled: 'Kalvix.HEX' is ready.",
         " Creating and assembling 'Kalvix.ASM':", IconeBoite::Information},
        {"Kalvix.ASM a folder", [](const fs::path& d) { fs::create_directory(d / "Kalvix.ASM"); },
         PoliceIntegree(), ResultatGeneration::EchecEcriture,
         "Cannot create the ASM file; disk full or locked?", kEchec, IconeBoite::Avertissement},
        {"font too long", [](const fs::path&) {}, test::PoliceSansRecouvrement(kNombreGlyphes),
         ResultatGeneration::EchecEcriture,
         "Font too long: its character table goes 44 lines past address $0FF (294 lines for "
         "250 at most). Simplify glyphs, or make them alike so that they share lines.",
         kEchec, IconeBoite::Avertissement},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // A new folder and a new box recorder for each row: a Kalvix.ASM or HEX left by one case
        // can't change the next, and the count of one box below concerns this row alone.
        test::DossierTemporaire dossier;
        c.preparer(dossier.Chemin());
        ParametresOsd parametres;
        parametres.police = c.police;
        test::BoiteMessageEnregistree boites;
        test::InterpreteurPosix interpreteur;
        EXPECT_EQ(GenererFichiers(parametres, boites, interpreteur, dossier.Chemin()), c.resultat);
        // ASSERT, since appels[0] is read next and must exist. A failure here ends the whole test,
        // later rows included.
        ASSERT_EQ(boites.appels.size(), 1u);
        // The success box names the folder on a line of its own.
        const std::string dossierNomme = c.resultat == ResultatGeneration::HexDisponible
                                             ? "\nFolder: " + dossier.Chemin().string()
                                             : "";
        // For the failure rows the added part is empty, so this equality also checks that their
        // boxes name no folder.
        EXPECT_EQ(boites.appels[0].texte, c.texte + dossierNomme);
        EXPECT_EQ(boites.appels[0].legende, c.legende);
        EXPECT_EQ(boites.appels[0].icone, c.icone);
        EXPECT_TRUE(test::SansFrancais(boites.appels[0].texte + boites.appels[0].legende));
        // Only the success row leaves a source to compare; the others end with EchecEcriture.
        if (c.resultat == ResultatGeneration::HexDisponible) {
            // The firmware's source is the same bytes as in French.
            ChoisirLangueProgramme(Langue::Francais);
            const std::string francais = GenererSource(parametres);
            // Back to English before the next row, whose expected texts are in English.
            ChoisirLangueProgramme(Langue::Anglais);
            // Compared inside EXPECT_TRUE, so a difference reports a plain false instead of
            // printing both sources in full.
            EXPECT_TRUE(test::LireFichier(dossier / "Kalvix.ASM") == francais);
        }
    }
}

}  // namespace
}  // namespace kalvix
