// The language chosen in the window, in the real settings store: kept beside
// the configuration as "Langue", no choice where the store has none or holds
// something else, and nothing else of the store touched.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "config/MagasinFichiers.h"
#include "config/PreferenceLangue.h"
#include "config/StockageParametres.h"
#include "support/DossierTemporaire.h"

namespace kalvix {
namespace {

namespace fs = std::filesystem;
using test::DossierTemporaire;

std::optional<Langue> Charger(const fs::path& racine) {
    MagasinFichiers magasin(racine);
    return ChargerPreferenceLangue(magasin);
}

void Sauver(const fs::path& racine, std::optional<Langue> langue) {
    MagasinFichiers magasin(racine);
    SauverPreferenceLangue(magasin, langue);
}

TEST(PreferenceLangue, SauveeReluePuisRetireeSansToucherALaConfiguration) {
    DossierTemporaire dossier;
    EXPECT_EQ(Charger(dossier.Chemin()), std::nullopt);  // no store at all
    ParametresOsd parametres;
    parametres.posVert = 20;
    {
        MagasinFichiers magasin(dossier.Chemin());
        SauverParametres(magasin, parametres);
    }
    EXPECT_EQ(Charger(dossier.Chemin()), std::nullopt);  // a store of before: no choice
    const fs::path valeurs = dossier.Chemin() / "Tevrane" / "Kalvix" / "valeurs.txt";
    for (const auto& [langue, ligne] : {std::pair{Langue::Anglais, "\"Langue\"=\"en\""},
                                        std::pair{Langue::Francais, "\"Langue\"=\"fr\""}}) {
        Sauver(dossier.Chemin(), langue);
        EXPECT_EQ(Charger(dossier.Chemin()), langue);
        const std::string texte = test::LireFichier(valeurs);
        EXPECT_NE(texte.find(ligne), std::string::npos) << texte;
    }
    // The configuration reads back whole beside it, and its save keeps the choice.
    {
        MagasinFichiers magasin(dossier.Chemin());
        ParametresOsd relus;
        ChargerParametres(magasin, relus, 1920, 1080);
        EXPECT_EQ(relus, parametres);
        SauverParametres(magasin, relus);
    }
    EXPECT_EQ(Charger(dossier.Chemin()), Langue::Francais);

    Sauver(dossier.Chemin(), std::nullopt);  // the desktop's again
    EXPECT_EQ(Charger(dossier.Chemin()), std::nullopt);
    EXPECT_EQ(test::LireFichier(valeurs).find("Langue"), std::string::npos);
}

TEST(PreferenceLangue, ValeursEtrangeresLuesCommeSansChoix) {
    DossierTemporaire dossier;
    auto stocker = [&](auto ecrire) {
        MagasinFichiers magasin(dossier.Chemin());
        ASSERT_TRUE(magasin.OuvrirCle(kCleKalvix, true));
        magasin.SupprimerValeur(kValeurLangue);
        ecrire(magasin);
        magasin.FermerCle(true);
    };
    for (const char* nom : {"de", "EN", "", "en_GB", "english"}) {
        stocker([nom](MagasinCles& m) { m.EcrireChaine(kValeurLangue, nom); });
        EXPECT_EQ(Charger(dossier.Chemin()), std::nullopt) << nom;
    }
    stocker([](MagasinCles& m) { m.EcrireEntier(kValeurLangue, 1); });
    EXPECT_EQ(Charger(dossier.Chemin()), std::nullopt);
    // The next save puts a string in its place.
    Sauver(dossier.Chemin(), Langue::Anglais);
    EXPECT_EQ(Charger(dossier.Chemin()), Langue::Anglais);
}

}  // namespace
}  // namespace kalvix
