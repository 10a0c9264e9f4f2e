// A second window beside the main one and on the screen, and its place kept
// in the real settings store between runs.

#include <gtest/gtest.h>

#include "config/Bip.h"
#include "config/MagasinFichiers.h"
#include "config/PlaceFenetre.h"
#include "config/StockageParametres.h"
#include "config/StockagePlaceFenetre.h"
#include "support/DossierTemporaire.h"

namespace kalvix {
namespace {

using R = RectangleEcran;

TEST(PlaceFenetre, ACoteDeLaFenetrePrincipaleDuCoteOuIlYAPlace) {
    const R ecran{0, 0, 1366, 728};  // 1366 x 768 less a panel
    const R voulue{0, 0, 800, 640}, minimum{0, 0, 360, 400};
    const struct {
        const char* cas;
        R principale;
        R attendue;
    } cas[] = {
        // Room on the right: beside it, tops aligned.
        {"a gauche", {20, 50, 625, 330}, {645, 50, 721, 640}},
        // Room on the left only.
        {"a droite", {740, 60, 625, 330}, {0, 60, 740, 640}},
        // Centred: each side is narrower than wanted; the window narrows to
        // the larger room.
        {"au centre", {370, 219, 625, 330}, {995, 88, 371, 640}},
        // No room that the minimum fits: over the main window as little as
        // can be, on the side with the more room.
        {"tres large", {200, 0, 1000, 330}, {0, 0, 360, 640}},
    };
    for (const auto& c : cas) {
        const R r = PlacerACote(c.principale, voulue, minimum, ecran);
        EXPECT_EQ(r, c.attendue) << c.cas << ": " << r.x << "," << r.y << " " << r.largeur << "x"
                                 << r.hauteur;
        // Never off the screen.
        EXPECT_GE(r.x, ecran.x);
        EXPECT_GE(r.y, ecran.y);
        EXPECT_LE(r.Droite(), ecran.Droite());
        EXPECT_LE(r.Bas(), ecran.Bas());
    }
}

TEST(PlaceFenetre, UnePlaceHorsDeLEcranYRevient) {
    const R ecran{0, 24, 1366, 744};
    const struct {
        R place;
        R attendue;
    } cas[] = {
        {{100, 100, 700, 500}, {100, 100, 700, 500}},   // on screen: unchanged
        {{3000, -400, 700, 500}, {666, 24, 700, 500}},  // a screen since unplugged
        {{-50, 600, 700, 500}, {0, 268, 700, 500}},     // half off at the bottom left
        {{10, 30, 2000, 1500}, {0, 24, 1366, 744}},     // larger than the screen: shrunk
    };
    for (const auto& c : cas) EXPECT_EQ(GarderSurEcran(c.place, ecran), c.attendue);
}

TEST(StockagePlaceFenetre, GardeeDansLeMagasinEtPurgeeAvecLeReste) {
    test::DossierTemporaire dossier;
    MagasinFichiers magasin(dossier.Chemin());
    EXPECT_EQ(LirePlaceFenetre(magasin, kCleEcranEmule), std::nullopt);

    const R place{-120, 40, 812, 655};
    EcrirePlaceFenetre(magasin, kCleEcranEmule, place);
    MagasinFichiers relu(dossier.Chemin());
    EXPECT_EQ(LirePlaceFenetre(relu, kCleEcranEmule), place);

    // What is not a whole place of this version opens at the default place.
    const struct {
        const char* nom;
        int32_t valeur;
    } abimes[] = {{"Version", 2}, {"Largeur", 0}, {"Hauteur", -5}, {"X", 900'000}};
    for (const auto& a : abimes) {
        EcrirePlaceFenetre(magasin, kCleEcranEmule, place);
        ASSERT_TRUE(magasin.OuvrirCle(kCleEcranEmule, false));
        magasin.EcrireEntier(a.nom, a.valeur);
        magasin.FermerCle(true);
        EXPECT_EQ(LirePlaceFenetre(magasin, kCleEcranEmule), std::nullopt) << a.nom;
    }
    EcrirePlaceFenetre(magasin, kCleEcranEmule, place);
    ASSERT_TRUE(magasin.OuvrirCle(kCleEcranEmule, false));
    magasin.SupprimerValeur("Y");
    magasin.FermerCle(true);
    EXPECT_EQ(LirePlaceFenetre(magasin, kCleEcranEmule), std::nullopt);
    EcrirePlaceFenetre(magasin, kCleEcranEmule, place);
    ASSERT_TRUE(magasin.OuvrirCle(kCleEcranEmule, false));
    magasin.SupprimerValeur("Version");
    magasin.FermerCle(true);
    ASSERT_TRUE(magasin.OuvrirCle(kCleEcranEmule, false));
    magasin.EcrireChaine("Version", "1");
    magasin.FermerCle(true);
    EXPECT_EQ(LirePlaceFenetre(magasin, kCleEcranEmule), std::nullopt);

    EcrirePlaceFenetre(magasin, kCleEcranEmule, place);
    class Muet : public Bip {
      public:
        void Sonner() override {}
    } bip;
    PurgerParametres(magasin, bip);
    EXPECT_EQ(LirePlaceFenetre(magasin, kCleEcranEmule), std::nullopt);
    EXPECT_FALSE(magasin.OuvrirCle(kCleEcranEmule, false));
}

}  // namespace
}  // namespace kalvix
