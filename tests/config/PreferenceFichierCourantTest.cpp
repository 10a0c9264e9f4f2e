// The configuration file current at the last close, kept in the real
// settings store beside the configuration, and the recent files' rule.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "config/ConfigurationsRecentes.h"
#include "config/MagasinFichiers.h"
#include "config/PreferenceFichierCourant.h"
#include "config/StockageParametres.h"
#include "support/DossierTemporaire.h"

namespace kalvix {
namespace {

namespace fs = std::filesystem;
using test::DossierTemporaire;
using test::EcrireFichier;
using test::LireFichier;
using Chemins = std::vector<fs::path>;

// The key has to be open before EcrireFichierCourant and closed with true after it, while
// ChargerFichierCourant is given the store with no key open. A failed ASSERT_TRUE leaves only this
// helper: the calling test carries on.
void Ecrire(MagasinFichiers& magasin, const fs::path& fichier) {
    ASSERT_TRUE(magasin.OuvrirCle(kCleKalvix, true));
    EcrireFichierCourant(magasin, fichier);
    magasin.FermerCle(true);
}

TEST(PreferenceFichierCourant, RetenuAvecSaVersionEtRelu) {
    DossierTemporaire dossier;
    MagasinFichiers magasin(dossier.Chemin());
    EXPECT_TRUE(ChargerFichierCourant(magasin).empty());
    EXPECT_FALSE(fs::exists(dossier / "Tevrane"));  // nothing created by a load

    // A lone \xE9 is not valid UTF-8, and the name also holds a blank and quotes: the path must
    // come back byte for byte. The search below stops at "caf", before the bytes whose written
    // form could differ.
    const fs::path fichier = "/home/a/caf\xE9 \"club\".kalvix";
    Ecrire(magasin, fichier);
    const fs::path valeurs = dossier / "Tevrane" / "Kalvix" / "valeurs.txt";
    EXPECT_NE(LireFichier(valeurs).find("\"Configuration_courante\"=\"1:/home/a/caf"),
              std::string::npos);
    EXPECT_EQ(ChargerFichierCourant(magasin), fichier);

    Ecrire(magasin, {});  // no file any more: the value goes
    EXPECT_TRUE(ChargerFichierCourant(magasin).empty());
    EXPECT_EQ(LireFichier(valeurs).find("Configuration_courante"), std::string::npos);
}

TEST(PreferenceFichierCourant, ValeursDeTraversLuesCommeAucunFichierPuisRemplacees) {
    DossierTemporaire dossier;
    const fs::path valeurs = dossier / "Tevrane" / "Kalvix" / "valeurs.txt";
    fs::create_directories(valeurs.parent_path());
    MagasinFichiers magasin(dossier.Chemin());
    // In order: another number before the colon, a relative path, no number, nothing after the
    // number, an empty string, an integer. None of them may throw.
    for (const char* stockee :
         {"\"2:/a.kalvix\"", "\"1:a.kalvix\"", "\"/a.kalvix\"", "\"1:\"", "\"\"", "entier:1"}) {
        SCOPED_TRACE(stockee);
        EcrireFichier(
            valeurs, std::string("KALVIX-MAGASIN 1\n\"Configuration_courante\"=") + stockee + "\n");
        EXPECT_TRUE(ChargerFichierCourant(magasin).empty());
    }
    // The integer left by the last case gives way to the string.
    Ecrire(magasin, "/b.kalvix");
    EXPECT_EQ(ChargerFichierCourant(magasin), fs::path("/b.kalvix"));
}

TEST(ConfigurationsRecentes, LesPlusNouvellesDAbordSansDoublonCinqAuPlus) {
    Chemins recentes;
    // After /c the list is c, b, a; the second /b moves to the front: b, c, a. /d and /e bring it
    // to five, e, d, b, c, a, and /f pushes out /a, the oldest.
    for (const char* nom : {"/a", "/b", "/c", "/b", "/d", "/e", "/f"})
        recentes = AvecRecente(std::move(recentes), nom);
    EXPECT_EQ(recentes, (Chemins{"/f", "/e", "/d", "/b", "/c"}));
    // Empty paths are dropped, and the first of two equal ones keeps its place.
    EXPECT_EQ(ListeRecentes({"/x", "", "/x", "/y"}), (Chemins{"/x", "/y"}));
}

}  // namespace
}  // namespace kalvix
