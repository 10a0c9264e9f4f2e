// The command line and a configuration holding a font of its own: --source
// and --hex write the firmware of that font; a damaged font refuses the file.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "assembleur/AssembleurPic.h"
#include "assembleur/EcrivainHex.h"
#include "cli/LigneCommande.h"
#include "config/FichierConfiguration.h"
#include "generator/GenererFichiers.h"
#include "support/DossierTemporaire.h"
#include "support/PolicesEssai.h"
#include "support/TableConfigurations.h"

namespace kalvix {
namespace {

// Runs the command line inside the test process and keeps its exit status and two text streams for
// comparison. Each test first writes a configuration into its own temporary folder, then passes
// that path to Lancer. Expected output is recomputed from the same parameters, not stored as
// reference text.
struct Issue {
    int statut;
    std::string sortie;
    std::string erreurs;
};

Issue Lancer(const std::vector<std::string>& arguments) {
    std::ostringstream sortie;
    std::ostringstream erreurs;
    const int statut = ExecuterCommande(AnalyserArguments(arguments), sortie, erreurs);
    return {statut, sortie.str(), erreurs.str()};
}

TEST(LigneCommandePolice, SourceEtHexSuiventLaPoliceDuFichier) {
    test::DossierTemporaire dossier;
    ParametresOsd p = test::ParametresEssai();
    p.police = test::PoliceVisage();
    const auto fichier = dossier / "visage.kalvix";
    test::EcrireFichier(fichier, OctetsConfiguration(p));

    const Issue source = Lancer({"--source", fichier.string()});
    EXPECT_EQ(source.statut, 0) << source.erreurs;
    // Compared inside EXPECT_TRUE so that a mismatch does not print two whole sources.
    EXPECT_TRUE(source.sortie == GenererSource(p));
    // The equality above would still hold if GenererSource ignored the font; this text shows that
    // it did not.
    EXPECT_NE(source.sortie.find("Police modifiee"), std::string::npos);

    const Issue hex = Lancer({"--hex", fichier.string()});
    EXPECT_EQ(hex.statut, 0) << hex.erreurs;
    // The expected HEX takes the full chain: source, assembled image, then Intel HEX text.
    EXPECT_TRUE(hex.sortie == EcrireHexIntel(AssemblerPic(GenererSource(p)).image));
}

TEST(LigneCommandePolice, UnePoliceEndommageeRefuseLeFichier) {
    test::DossierTemporaire dossier;
    const auto fichier = dossier / "abime.kalvix";
    test::EcrireFichier(fichier,
                        "KALVIX-MAGASIN 1\n\"Hauteur_lettres\"=entier:3\n"
                        "\"Police\"=\"1:00\"\n");
    const Issue source = Lancer({"--source", fichier.string()});
    EXPECT_EQ(source.statut, 2);
    // A refused file must leave standard output empty, with the reason only among the errors.
    EXPECT_TRUE(source.sortie.empty());
    EXPECT_NE(source.erreurs.find("ligne 3 : valeur 'Police' : police illisible"),
              std::string::npos)
        << source.erreurs;
}

}  // namespace
}  // namespace kalvix
