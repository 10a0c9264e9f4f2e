// The user's Kalvix folder, made ready on first use, and the installed data
// folder found from the program's place.

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "config/DossierTravail.h"
#include "support/DossierTemporaire.h"

namespace kalvix {
namespace {

// The expected folder depends on two inputs: an absolute choice is taken as it is, a relative one
// is joined to the personal folder, and a null or empty choice gives "Kalvix" under the personal
// folder. So "osd/essais" with "/home/ana" becomes "/home/ana/osd/essais".
TEST(DossierTravail, ChoixDuDossierKalvix) {
    struct Cas {
        const char* choisi;
        const char* personnel;
        const char* attendu;
    };
    const Cas cas[] = {
        {nullptr, "/home/ana", "/home/ana/Kalvix"},
        {"", "/home/ana", "/home/ana/Kalvix"},
        {"/data/osd", "/home/ana", "/data/osd"},
        {"osd/essais", "/home/ana", "/home/ana/osd/essais"},
        {"/data/osd", nullptr, "/data/osd"},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(DossierKalvixUtilisateur(c.choisi, c.personnel), std::filesystem::path(c.attendu))
            << (c.choisi ? c.choisi : "(null)");
    }
    // With neither a choice nor a personal folder there is no base to build a path on, and null
    // and empty strings must fail alike.
    EXPECT_THROW(DossierKalvixUtilisateur(nullptr, nullptr), std::runtime_error);
    EXPECT_THROW(DossierKalvixUtilisateur("", ""), std::runtime_error);
}

TEST(DossierTravail, CreeAvecLExempleSansJamaisToucherAuScriptDeLUtilisateur) {
    test::DossierTemporaire racine;
    const std::filesystem::path donnees = racine / "share";
    std::filesystem::create_directories(donnees);
    test::EcrireFichier(donnees / "asm.bat", "gpasm Kalvix.ASM\n");

    const std::filesystem::path dossier = racine / "maison" / "Kalvix";
    // Neither "maison" nor "Kalvix" exists yet, so this call has to make the missing parents as
    // well as the folder itself.
    PreparerDossierTravail(dossier, donnees);
    EXPECT_EQ(test::LireFichier(dossier / "asm.bat"), "gpasm Kalvix.ASM\n");

    // The text now differs from the installed example, so a second call that copied it again would
    // show in the next check.
    test::EcrireFichier(dossier / "asm.bat", "mon script\n");
    PreparerDossierTravail(dossier, donnees);
    EXPECT_EQ(test::LireFichier(dossier / "asm.bat"), "mon script\n");

    // Without an installed example the folder is made all the same.
    const std::filesystem::path autre = racine / "autre";
    PreparerDossierTravail(autre, racine / "nulle-part");
    EXPECT_TRUE(std::filesystem::is_directory(autre));
    EXPECT_FALSE(std::filesystem::exists(autre / "asm.bat"));
}

TEST(DossierTravail, EchecsNommentLeDossier) {
    test::DossierTemporaire racine;
    test::EcrireFichier(racine / "fichier", "x");
    const std::filesystem::path donnees = racine / "share";
    std::filesystem::create_directories(donnees);
    test::EcrireFichier(donnees / "asm.bat", "exemple\n");

    // The first path has a regular file as its parent, the second is itself a regular file; in
    // both cases no folder can be made there.
    for (const std::filesystem::path& dossier :
         {racine / "fichier" / "Kalvix", racine / "fichier"}) {
        try {
            PreparerDossierTravail(dossier, donnees);
            ADD_FAILURE() << dossier;
        } catch (const std::runtime_error& erreur) {
            EXPECT_NE(std::string(erreur.what()).find(dossier.string()), std::string::npos)
                << erreur.what();
        }
    }

    // A folder where the example cannot be written (a dangling link named
    // asm.bat counts as the user's own and is left alone).
    const std::filesystem::path lien = racine / "lien";
    std::filesystem::create_directories(lien);
    // The target of the link does not exist, so a test that follows links would report no asm.bat,
    // and a write through the link would create "absent". The last check catches that.
    std::filesystem::create_symlink(racine / "absent", lien / "asm.bat");
    EXPECT_NO_THROW(PreparerDossierTravail(lien, donnees));
    EXPECT_FALSE(std::filesystem::exists(racine / "absent"));
}

TEST(DossierTravail, DonneesInstalleesDepuisLeDossierDuProgrammeFenetre) {
    // The ending "libexec/kalvix" becomes "share/kalvix" and whatever stands before it is kept, so
    // a tree unpacked under /tmp/paquet finds its own data.
    EXPECT_EQ(DossierDonnees("/usr/libexec/kalvix"), std::filesystem::path("/usr/share/kalvix"));
    EXPECT_EQ(DossierDonnees("/tmp/paquet/usr/local/libexec/kalvix"),
              std::filesystem::path("/tmp/paquet/usr/local/share/kalvix"));
}

}  // namespace
}  // namespace kalvix
