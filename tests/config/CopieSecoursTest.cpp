// The recovery copy of a close by signal, on real files: what goes in comes
// back, a full disk leaves the copy before, and a damaged copy is refused
// whole without a throw.

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

#include "config/CopieSecours.h"
#include "config/FichierConfiguration.h"
#include "support/DossierTemporaire.h"
#include "support/EnfantLimite.h"
#include "support/PolicesEssai.h"
#include "support/TableConfigurations.h"

namespace kalvix {
namespace {

namespace fs = std::filesystem;
using test::DossierTemporaire;
using test::EcrireFichier;
using test::LireFichier;

CopieSecours CopieEssai() {
    std::mt19937 alea(7);
    CopieSecours copie;
    copie.parametres = test::ParametresEssai();
    copie.parametres.xOrigine = copie.parametres.yOrigine = 0;
    copie.parametres.messages[0] = "\"A\\B\"\n\xE9";
    copie.parametres.police = test::EditionAleatoire(alea);
    // Names are bytes: Latin-1, blanks and quotes come back as they were.
    copie.fichier = "/home/a/caf\xE9 \"club\".kalvix";
    copie.reference.hauteur = 9;
    copie.reference.messageDefilant = "AVANT";
    return copie;
}

TEST(CopieSecours, CeQuiEstEcritRevientEtLaCopiePriseDisparait) {
    DossierTemporaire dossier;
    const fs::path chemin = FichierCopieSecours(dossier.Chemin());
    EXPECT_EQ(chemin, dossier / "Tevrane" / "Kalvix" / "copie-secours.txt");
    EXPECT_TRUE(FichierCopieSecours({}).empty());  // a store with no place: no copy
    EXPECT_EQ(LireCopieSecours(chemin).etat, LectureCopieSecours::Etat::Absente);

    // The store's key folder is made when missing (the first close ever).
    EcrivainFichierStandard ecrivain;
    CopieSecours copie = CopieEssai();
    copie.parametres.xOrigine = 300;  // a copy holds no place on the screen
    EcrireCopieSecours(ecrivain, chemin, copie);
    copie.parametres.xOrigine = 0;

    const LectureCopieSecours lecture = LireCopieSecours(chemin);
    ASSERT_EQ(lecture.etat, LectureCopieSecours::Etat::Lue) << lecture.erreur;
    EXPECT_EQ(lecture.copie, copie);

    EXPECT_TRUE(SupprimerCopieSecours(chemin));
    EXPECT_EQ(LireCopieSecours(chemin).etat, LectureCopieSecours::Etat::Absente);
    EXPECT_TRUE(SupprimerCopieSecours(chemin));  // none there: no failure
}

TEST(CopieSecours, DisquePleinLaisseLaCopiePrecedente) {
    DossierTemporaire dossier;
    const fs::path chemin = FichierCopieSecours(dossier.Chemin());
    EcrivainFichierStandard ecrivain;
    CopieSecours avant = CopieEssai();
    EcrireCopieSecours(ecrivain, chemin, avant);
    const std::string octets = LireFichier(chemin);

    CopieSecours apres = CopieEssai();
    apres.parametres.messageDefilant = std::string(150, 'N');
    const int statut = test::DansUnEnfantLimite(200, [&] {
        try {
            EcrivainFichierStandard limite;
            EcrireCopieSecours(limite, chemin, apres);
        } catch (const std::exception&) {
            return 0;
        }
        return 1;
    });
    EXPECT_EQ(statut, 0);  // the failure was seen
    EXPECT_EQ(LireFichier(chemin), octets);
    int fichiers = 0;
    for ([[maybe_unused]] const auto& entree : fs::directory_iterator(chemin.parent_path()))
        ++fichiers;
    EXPECT_EQ(fichiers, 1);  // no temporary file left
    EXPECT_EQ(LireCopieSecours(chemin).copie, avant);
}

// Each damage gives a refusal naming the copy and what is wrong with it.
TEST(CopieSecours, UneCopieAbimeeEstRefuseeEntiere) {
    const std::string bonne = OctetsCopieSecours(CopieEssai());
    const auto remplacer = [&bonne](const std::string& avant, const std::string& apres) {
        std::string octets = bonne;
        const std::size_t place = octets.find(avant);
        EXPECT_NE(place, std::string::npos) << avant;
        return place == std::string::npos ? octets : octets.replace(place, avant.size(), apres);
    };
    const struct {
        const char* nom;
        std::string octets;
        const char* attendu;
    } cas[] = {
        {"coupee", bonne.substr(0, bonne.find("\"Reference\"") + 20), "ligne 5"},
        {"vide", "", "fichier vide"},
        {"pas un fichier de valeurs", "bonjour\n", "premi\xE8re ligne"},
        {"autre version", remplacer("\"Copie_secours\"=entier:1", "\"Copie_secours\"=entier:2"),
         "version \"2\""},
        {"sans version", remplacer("\"Copie_secours\"=entier:1\n", ""), "'Copie_secours'"},
        {"sans fichier", remplacer("\"Fichier\"", "\"Dossier\""), "'Fichier' : absente"},
        {"nom relatif", remplacer("/home/a/", ""), "nom de fichier absolu attendu"},
        {"reference abimee", remplacer("\"Reference\"=\"KALVIX", "\"Reference\"=\"XALVIK"),
         "'Reference'"},
        {"configuration abimee",
         remplacer("\"Hauteur_lettres\"=entier:7", "\"Hauteur_lettres\"=\"7\""), "Hauteur_lettres"},
        {"configuration absente", bonne.substr(0, bonne.find("\"Auteur\"")), "aucun param\xE8tre"},
    };
    DossierTemporaire dossier;
    const fs::path chemin = dossier / "copie-secours.txt";
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        EcrireFichier(chemin, c.octets);
        const LectureCopieSecours lecture = LireCopieSecours(chemin);
        EXPECT_EQ(lecture.etat, LectureCopieSecours::Etat::Refusee);
        EXPECT_NE(lecture.erreur.find("copie-secours.txt"), std::string::npos) << lecture.erreur;
        EXPECT_NE(lecture.erreur.find(c.attendu), std::string::npos) << lecture.erreur;
    }

    // Not a file at all, or far too large: refused before a byte is read.
    fs::remove(chemin);
    fs::create_directory(chemin);
    EXPECT_NE(LireCopieSecours(chemin).erreur.find("pas un fichier ordinaire"), std::string::npos);
    fs::remove(chemin);
    EcrireFichier(chemin, bonne);
    fs::resize_file(chemin, std::uintmax_t{64} << 20);
    const LectureCopieSecours enorme = LireCopieSecours(chemin);
    EXPECT_EQ(enorme.etat, LectureCopieSecours::Etat::Refusee);
    EXPECT_NE(enorme.erreur.find("trop volumineux"), std::string::npos) << enorme.erreur;
}

}  // namespace
}  // namespace kalvix
