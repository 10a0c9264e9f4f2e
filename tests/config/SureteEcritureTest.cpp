// A save interrupted at any step of the file replacement leaves the stored
// settings whole: the old ones before the rename, the new ones after it.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "config/EcrivainFichier.h"
#include "config/MagasinFichiers.h"
#include "config/StockageParametres.h"
#include "support/DossierTemporaire.h"

namespace kalvix {
namespace {

namespace fs = std::filesystem;
using Etape = EcrivainFichierStandard::Etape;
using test::DossierTemporaire;
using test::EcrireFichier;
using test::LireFichier;

constexpr Etape kEtapes[] = {Etape::Ouverture, Etape::PremiereMoitie, Etape::SecondeMoitie,
                             Etape::Vidage,    Etape::Fermeture,      Etape::Remplacement,
                             Etape::Termine};

// Not a std::exception: nothing on the way may mistake it for an ordinary error.
struct Plantage {};

ParametresOsd AnciensParametres() {
    ParametresOsd p;
    p.posVert = 20;
    p.messageDefilant = "ANCIEN MESSAGE";
    p.messages[0] = "ANCIEN";
    p.xOrigine = 10;
    p.yOrigine = 10;
    return p;
}

ParametresOsd NouveauxParametres() {
    ParametresOsd p;
    p.posVert = 140;
    p.hauteur = 9;
    p.messageDefilant = std::string(160, 'N');
    p.messages[5] = "NOUVEAU";
    p.xOrigine = 500;
    p.yOrigine = 300;
    return p;
}

ParametresOsd Relire(const fs::path& racine) {
    MagasinFichiers magasin(racine);
    ParametresOsd p;
    ChargerParametres(magasin, p, 1024, 768);
    return p;
}

std::size_t FichiersDans(const fs::path& dossier) {
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dossier)) ++n;
    return n;
}

TEST(SureteEcriture, SaveStoppedAtAnyStepLeavesOldOrNewSettingsWhole) {
    for (const Etape arret : kEtapes) {
        for (const bool plantage : {true, false}) {
            SCOPED_TRACE("step " + std::to_string(static_cast<int>(arret)) +
                         (plantage ? " crash" : " error"));
            DossierTemporaire dossier;
            {
                MagasinFichiers magasin(dossier.Chemin());
                SauverParametres(magasin, AnciensParametres());
            }
            auto ecrivain = std::make_shared<EcrivainFichierStandard>([&](Etape e) {
                if (e != arret) return;
                if (plantage) throw Plantage{};
                throw std::runtime_error("panne");
            });
            MagasinFichiers magasin(dossier.Chemin(), ecrivain);
            if (plantage) {
                EXPECT_THROW(SauverParametres(magasin, NouveauxParametres()), Plantage);
            } else {
                EXPECT_THROW(SauverParametres(magasin, NouveauxParametres()), ErreurMagasin);
            }
            const ParametresOsd relus = Relire(dossier.Chemin());
            EXPECT_EQ(relus, arret == Etape::Termine ? NouveauxParametres() : AnciensParametres());
            // Only the values file is left in the key's folder.
            EXPECT_EQ(FichiersDans(dossier / "Tevrane" / "Kalvix"), 1u);
        }
    }
}

TEST(SureteEcriture, FirstSaveStoppedBeforeTheRenameLeavesNoSettings) {
    DossierTemporaire dossier;
    auto ecrivain = std::make_shared<EcrivainFichierStandard>([](Etape e) {
        if (e == Etape::Remplacement) throw Plantage{};
    });
    MagasinFichiers magasin(dossier.Chemin(), ecrivain);
    EXPECT_THROW(SauverParametres(magasin, NouveauxParametres()), Plantage);
    EXPECT_EQ(Relire(dossier.Chemin()), ParametresOsd{});
}

// A process killed in the middle of a save leaves its temporary file behind:
// it neither disturbs the next load nor stops the next save.
TEST(SureteEcriture, LeftoverTemporaryFileIsHarmless) {
    DossierTemporaire dossier;
    {
        MagasinFichiers magasin(dossier.Chemin());
        SauverParametres(magasin, AnciensParametres());
    }
    const fs::path fichier = dossier / "Tevrane" / "Kalvix" / "valeurs.txt";
    fs::path restant = fichier;
    restant += ".0123456789ab.tmp";
    EcrireFichier(restant, "KALVIX-MAGASIN 1\n\"Position_verticale\"=ent");
    EXPECT_EQ(Relire(dossier.Chemin()), AnciensParametres());
    MagasinFichiers magasin(dossier.Chemin());
    SauverParametres(magasin, NouveauxParametres());
    EXPECT_EQ(Relire(dossier.Chemin()), NouveauxParametres());
}

TEST(EcrivainFichierStandard, ReplacesOrCreatesWithExactlyTheBytes) {
    DossierTemporaire dossier;
    EcrivainFichierStandard ecrivain;
    const fs::path cible = dossier / "f";
    const std::string octets("a\0\r\n\xFF", 5);
    ecrivain.RemplacerFichier(cible, octets);
    EXPECT_EQ(LireFichier(cible), octets);
    ecrivain.RemplacerFichier(cible, "");
    EXPECT_EQ(LireFichier(cible), "");
    EXPECT_EQ(FichiersDans(dossier.Chemin()), 1u);

    EXPECT_THROW(ecrivain.RemplacerFichier(dossier / "absent" / "f", "x"), std::exception);
    EXPECT_FALSE(fs::exists(dossier / "absent"));
}

}  // namespace
}  // namespace kalvix
