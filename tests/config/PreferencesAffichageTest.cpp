// The display preferences in the real settings store: kept beside the
// configuration, read as the defaults where the store has none, and a value
// of another kind or out of range handled as the configuration's are.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "config/MagasinFichiers.h"
#include "config/PreferencesAffichage.h"
#include "config/StockageParametres.h"
#include "support/DossierTemporaire.h"

namespace kalvix {
namespace {

namespace fs = std::filesystem;
using test::DossierTemporaire;

PreferencesAffichage Charger(const fs::path& racine) {
    MagasinFichiers magasin(racine);
    PreferencesAffichage preferences;
    ChargerPreferences(magasin, preferences);
    return preferences;
}

TEST(PreferencesAffichage, SauveesReluesSansToucherALaConfiguration) {
    DossierTemporaire dossier;
    EXPECT_EQ(Charger(dossier.Chemin()), PreferencesAffichage{});  // nothing stored: as before
    {
        MagasinFichiers magasin(dossier.Chemin());
        SauverParametres(magasin, ParametresOsd{});
        SauverPreferences(magasin, PreferencesAffichage{true});
    }
    EXPECT_TRUE(Charger(dossier.Chemin()).apercuFidele);
    const std::string texte =
        test::LireFichier(dossier.Chemin() / "Tevrane" / "Kalvix" / "valeurs.txt");
    EXPECT_NE(texte.find("\"Apercu_fidele\"=entier:1"), std::string::npos) << texte;
    // The configuration reads back whole beside it.
    MagasinFichiers magasin(dossier.Chemin());
    ParametresOsd relus;
    ChargerParametres(magasin, relus, 1920, 1080);
    EXPECT_EQ(relus, ParametresOsd{});
}

TEST(PreferencesAffichage, ValeursEtrangeres) {
    DossierTemporaire dossier;
    auto stocker = [&](auto ecrire) {
        MagasinFichiers magasin(dossier.Chemin());
        ASSERT_TRUE(magasin.OuvrirCle(kCleKalvix, true));
        magasin.SupprimerValeur(kValeurApercuFidele);
        ecrire(magasin);
        magasin.FermerCle(true);
    };
    stocker([](MagasinCles& m) { m.EcrireEntier(kValeurApercuFidele, 7); });
    EXPECT_FALSE(Charger(dossier.Chemin()).apercuFidele);  // out of range: ignored

    stocker([](MagasinCles& m) { m.EcrireChaine(kValeurApercuFidele, "oui"); });
    MagasinFichiers magasin(dossier.Chemin());
    PreferencesAffichage preferences;
    try {
        ChargerPreferences(magasin, preferences);
        FAIL() << "a string read as the preference";
    } catch (const ErreurMagasin& erreur) {
        EXPECT_NE(std::string(erreur.what()).find(kValeurApercuFidele), std::string::npos)
            << erreur.what();
    }
    // The next save puts the right kind in its place.
    SauverPreferences(magasin, PreferencesAffichage{true});
    EXPECT_TRUE(Charger(dossier.Chemin()).apercuFidele);
}

}  // namespace
}  // namespace kalvix
