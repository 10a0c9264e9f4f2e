// The current configuration file and its recent files, and what the windows
// keep beside the configuration in the real settings store.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "config/MagasinFichiers.h"
#include "config/PreferencesFenetres.h"
#include "config/StockageParametres.h"
#include "support/DossierTemporaire.h"
#include "support/TableConfigurations.h"

namespace kalvix {
namespace {

namespace fs = std::filesystem;
using test::DossierTemporaire;
using test::EcrireFichier;
using test::LireFichier;
using Chemins = std::vector<fs::path>;

TEST(PreferencesFenetres, AllerRetourParLeMagasinAvecLaConfiguration) {
    DossierTemporaire dossier;
    {
        MagasinFichiers magasin(dossier.Chemin());
        EXPECT_EQ(ChargerPreferences(magasin), PreferencesFenetres{});
        EXPECT_FALSE(fs::exists(dossier / "Tevrane"));  // nothing created by a load
    }
    PreferencesFenetres preferences;
    // Names are bytes: Latin-1, blanks and quotes come back as they were.
    preferences.configurationsRecentes = {"/home/a/caf\xE9 club.kalvix", "/b/\"relais\".kalvix"};
    preferences.fermerConsoleApresSucces = false;
    {
        MagasinFichiers magasin(dossier.Chemin());
        SauverParametres(magasin, test::ParametresEssai());
        SauverPreferences(magasin, preferences);
        // The next save of the configuration keeps them.
        SauverParametres(magasin, test::ParametresEssai());
    }
    MagasinFichiers magasin(dossier.Chemin());
    EXPECT_EQ(ChargerPreferences(magasin), preferences);
    ParametresOsd charge;
    ChargerParametres(magasin, charge, 1024, 768);
    EXPECT_EQ(test::AvecOrigine(charge, test::ParametresEssai()), test::ParametresEssai());
}

TEST(PreferencesFenetres, ValeursDeTraversIgnoreesPuisRemplacees) {
    DossierTemporaire dossier;
    const fs::path valeurs = dossier / "Tevrane" / "Kalvix" / "valeurs.txt";
    fs::create_directories(valeurs.parent_path());
    EcrireFichier(valeurs,
                  "KALVIX-MAGASIN 1\n\"Configurations_recentes\"=entier:3\n"
                  "\"Console_fermer_apres_succes\"=\"non\"\n");
    MagasinFichiers magasin(dossier.Chemin());
    EXPECT_EQ(ChargerPreferences(magasin), PreferencesFenetres{});

    // A relative name (a hand edit) is dropped.
    EcrireFichier(valeurs,
                  "KALVIX-MAGASIN 1\n\"Configurations_recentes\"=\"club.kalvix\\n/a.kalvix\"\n");
    EXPECT_EQ(ChargerPreferences(magasin).configurationsRecentes, (Chemins{"/a.kalvix"}));

    EcrireFichier(valeurs,
                  "KALVIX-MAGASIN 1\n\"Configurations_recentes\"=entier:3\n"
                  "\"Console_fermer_apres_succes\"=\"non\"\n");
    PreferencesFenetres preferences;
    preferences.configurationsRecentes = {"/a.kalvix", "/avec\nsaut.kalvix", "/b.kalvix"};
    SauverPreferences(magasin, preferences);
    const PreferencesFenetres relues = ChargerPreferences(magasin);
    EXPECT_EQ(relues.configurationsRecentes, (Chemins{"/a.kalvix", "/b.kalvix"}));
    EXPECT_TRUE(relues.fermerConsoleApresSucces);
}

}  // namespace
}  // namespace kalvix
