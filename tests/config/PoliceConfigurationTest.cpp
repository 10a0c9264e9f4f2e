// The font in the settings store, in configuration files and in font files:
// written only when it is not the built-in one, read back whole, refused
// whole when damaged or too long for the board; a stored one that cannot be
// used is kept, with a copy of the store.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "config/FichierConfiguration.h"
#include "config/FichierPolice.h"
#include "config/MagasinFichiers.h"
#include "config/StockageParametres.h"
#include "police/TextePolice.h"
#include "support/DossierTemporaire.h"
#include "support/PolicesEssai.h"
#include "support/TableConfigurations.h"

namespace kalvix {
namespace {

using test::DossierTemporaire;
using test::EcrireFichier;
using test::LireFichier;

std::filesystem::path FichierMagasin(const DossierTemporaire& dossier) {
    return dossier / "Tevrane" / "Kalvix" / "valeurs.txt";
}

ParametresOsd AvecPolice(const Police& police) {
    ParametresOsd p = test::ParametresEssai();
    p.police = police;
    return p;
}

TEST(PoliceConfiguration, EcriteSeulementQuandElleNEstPasLaPoliceIntegree) {
    DossierTemporaire dossier;
    const ParametresOsd integree = test::ParametresEssai();
    const ParametresOsd visage = AvecPolice(test::PoliceVisage());
    std::string avant;
    {
        MagasinFichiers magasin(dossier.Chemin());
        SauverParametres(magasin, integree);
        avant = LireFichier(FichierMagasin(dossier));
        SauverParametres(magasin, visage);
    }
    EXPECT_EQ(avant.find("\"Police\""), std::string::npos);
    EXPECT_NE(LireFichier(FichierMagasin(dossier)).find("\"Police\"=\"1:"), std::string::npos);
    {
        MagasinFichiers magasin(dossier.Chemin());
        ParametresOsd charge;
        ChargerParametres(magasin, charge, 1024, 768);
        EXPECT_EQ(charge.police, visage.police);
        // Back to the built-in font: the store is what it was before.
        SauverParametres(magasin, integree);
    }
    EXPECT_EQ(LireFichier(FichierMagasin(dossier)), avant);

    EXPECT_EQ(OctetsConfiguration(integree).find("Police"), std::string::npos);
    const auto fichier = dossier / "club.kalvix";
    EcrivainFichierStandard ecrivain;
    EnregistrerConfiguration(ecrivain, fichier, visage);
    EXPECT_EQ(LireConfiguration(fichier, ParametresOsd{}, 1024, 768).police, visage.police);
    EXPECT_EQ(LireFichierPolice(fichier), visage.police);
    // A file saved with the built-in font gives it back over an edited one.
    EnregistrerConfiguration(ecrivain, fichier, integree);
    EXPECT_EQ(LireConfiguration(fichier, visage, 1024, 768).police, PoliceIntegree());
}

// A stored font that cannot be used: the other values are applied, the font
// stays as it was, and the report names the value and its fault.
TEST(PoliceConfiguration, PoliceEndommageeDuMagasinNommeeEtNonAppliquee) {
    const std::string tropLongue = TextePolice(test::PoliceSansRecouvrement(kNombreGlyphes));
    struct Cas {
        std::string valeur;
        std::string attendu;
    } const cas[] = {
        {"\"1:0E11\"", "valeur 'Police' : police illisible (4 chiffres au lieu de 588)"},
        {"\"9:\"", "valeur 'Police' : police d'une version inconnue (9)"},
        {"\"" + tropLongue + "\"", "valeur 'Police' : Police trop longue"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.attendu);
        DossierTemporaire dossier;
        std::filesystem::create_directories(FichierMagasin(dossier).parent_path());
        EcrireFichier(FichierMagasin(dossier),
                      "KALVIX-MAGASIN 1\n\"Hauteur_lettres\"=entier:7\n"
                      "\"Police\"=" +
                          c.valeur + "\n");
        MagasinFichiers magasin(dossier.Chemin());
        ParametresOsd charge;
        charge.police = test::PoliceVisage();
        try {
            ChargerParametres(magasin, charge, 1024, 768);
            ADD_FAILURE() << "aucune erreur";
        } catch (const ErreurMagasin& e) {
            EXPECT_NE(std::string(e.what()).find(c.attendu), std::string::npos) << e.what();
        }
        EXPECT_EQ(charge.hauteur, 7);
        EXPECT_EQ(charge.police, test::PoliceVisage());
    }
}

// A stored font this program cannot use, closed with the built-in font or
// with one of the user's: the store's contents are kept aside whole before
// they are rewritten, and the value is never removed for nothing.
TEST(PoliceConfiguration, PoliceInutilisableDuMagasinGardeeAvecSaCopie) {
    std::string rangee = TextePolice(test::PoliceVisage());
    rangee.replace(2 + 14, 2, "7F");
    const std::string cas[] = {
        "\"Police\"=\"" + rangee + "\"",
        "\"Police\"=\"2:" + std::string(600, 'A') + "\"",
        "\"Police\"=\"" + TextePolice(test::PoliceSansRecouvrement(kNombreGlyphes)) + "\"",
        "\"Police\"=entier:7",
    };
    for (const std::string& police : cas) {
        SCOPED_TRACE(police.substr(0, 20));
        for (const bool policeALUtilisateur : {false, true}) {
            DossierTemporaire dossier;
            const auto fichier = FichierMagasin(dossier);
            std::filesystem::create_directories(fichier.parent_path());
            const std::string octets =
                "KALVIX-MAGASIN 1\n\"Hauteur_lettres\"=entier:7\n" + police + "\n";
            EcrireFichier(fichier, octets);
            ParametresOsd charge;
            {
                MagasinFichiers magasin(dossier.Chemin());
                EXPECT_THROW(ChargerParametres(magasin, charge, 1024, 768), ErreurMagasin);
                EXPECT_EQ(charge.police, PoliceIntegree());
                if (policeALUtilisateur) charge.police = test::PoliceVisage();
                SauverParametres(magasin, charge);
            }
            EXPECT_EQ(LireFichier(fichier.string() + ".endommage"), octets);
            const std::string apres = LireFichier(fichier);
            if (policeALUtilisateur) {
                EXPECT_NE(apres.find("\"Police\"=\"" + TextePolice(test::PoliceVisage())),
                          std::string::npos)
                    << apres;
            } else {
                EXPECT_NE(apres.find(police + "\n"), std::string::npos) << apres;
            }
        }
    }
}

TEST(PoliceConfiguration, FichierAvecPoliceEndommageeRefuseEnEntier) {
    DossierTemporaire dossier;
    const auto fichier = dossier / "club.kalvix";
    EcrireFichier(fichier, "KALVIX-MAGASIN 1\n\"Hauteur_lettres\"=entier:7\n\"Police\"=\"1:ZZ\"\n");
    const ParametresOsd depart;
    ParametresOsd p = depart;
    try {
        ChargerConfiguration(LireOctetsConfiguration(fichier), fichier, p, 1024, 768);
        FAIL() << "aucune erreur";
    } catch (const ErreurConfiguration& e) {
        EXPECT_NE(std::string(e.what()).find("ligne 3 : valeur 'Police' : police illisible"),
                  std::string::npos)
            << e.what();
    }
    EXPECT_EQ(p, depart);
}

TEST(FichierPolice, ExportEtImportDUnePoliceSeule) {
    DossierTemporaire dossier;
    const auto fichier = dossier / "club.kalvixpolice";
    EcrivainFichierStandard ecrivain;
    EnregistrerPolice(ecrivain, fichier, test::PoliceVisage());
    EXPECT_EQ(LireFichier(fichier).substr(0, 33), "KALVIX-MAGASIN 1\n; Police Kalvix\n");
    EXPECT_EQ(LireFichierPolice(fichier), test::PoliceVisage());
    // The built-in font is exported too: a club may share it as a start.
    EnregistrerPolice(ecrivain, fichier, PoliceIntegree());
    EXPECT_EQ(LireFichierPolice(fichier), PoliceIntegree());
}

TEST(FichierPolice, FichiersSansPoliceUtilisableRefusesEnLesNommant) {
    DossierTemporaire dossier;
    struct Cas {
        const char* nom;
        std::string octets;
        std::string attendu;
    } const cas[] = {
        {"sans.kalvixpolice", "KALVIX-MAGASIN 1\n\"Auteur\"=\"x\"\n", "' : aucune police Kalvix"},
        {"entier.kalvixpolice", "KALVIX-MAGASIN 1\n\"Police\"=entier:3\n",
         "', ligne 2 : valeur 'Police' : type incorrect"},
        {"etranger.kalvixpolice", "GIF89a", "' : ce n'est pas un fichier de valeurs Kalvix"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        EcrireFichier(dossier / c.nom, c.octets);
        try {
            LireFichierPolice(dossier / c.nom);
            ADD_FAILURE() << "aucune erreur";
        } catch (const ErreurConfiguration& e) {
            EXPECT_NE(std::string(e.what()).find(std::string(c.nom) + c.attendu), std::string::npos)
                << e.what();
        }
    }
    EXPECT_THROW(LireFichierPolice(dossier / "absent.kalvixpolice"), ErreurConfiguration);

    // A file of 5 GB (sparse: it takes no room) is not read, and is called
    // what it was meant to be.
    const auto enorme = dossier / "enorme.kalvixpolice";
    EcrireFichier(enorme, "KALVIX-MAGASIN 1\n");
    std::filesystem::resize_file(enorme, std::uintmax_t{5} << 30);
    try {
        LireFichierPolice(enorme);
        ADD_FAILURE() << "aucune erreur";
    } catch (const ErreurConfiguration& e) {
        EXPECT_NE(std::string(e.what()).find("enorme.kalvixpolice' : trop volumineux pour un "
                                             "fichier de police (5368709120 octets ; au plus "
                                             "1048576)"),
                  std::string::npos)
            << e.what();
    }
}

// Whatever can be exported can be imported: a font too long for the board
// too, which the editor then holds while it is made shorter.
TEST(FichierPolice, UnePoliceTropLonguePourLaCarteFaitLAllerRetour) {
    DossierTemporaire dossier;
    const auto fichier = dossier / "longue.kalvixpolice";
    EcrivainFichierStandard ecrivain;
    for (const Police& police :
         {test::PoliceSansRecouvrement(kNombreGlyphes), test::PoliceALaBorneQuiNeTientPas()}) {
        ASSERT_LT(Empaqueter(police).LignesRestantes(), 0);
        EnregistrerPolice(ecrivain, fichier, police);
        EXPECT_EQ(LireFichierPolice(fichier), police);
    }
}

}  // namespace
}  // namespace kalvix
