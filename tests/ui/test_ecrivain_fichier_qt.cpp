/*
 * Checks the Qt file writer against real files in a temporary folder: first the bytes on disk,
 * then the error for a missing folder, then a settings round trip through MagasinFichiers.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "config/MagasinFichiers.h"
#include "config/StockageParametres.h"
#include "support/DossierTemporaire.h"
#include "ui/EcrivainFichierQt.h"

namespace kalvix {
namespace {

namespace fs = std::filesystem;

TEST(EcrivainFichierQt, ReplacesTheFileWholeWithExactlyTheBytes) {
    test::DossierTemporaire dossier;
    // A space and two-byte UTF-8 letters in the name ("valeurs été.txt") exercise the path
    // conversion too.
    const fs::path cible = dossier / "valeurs \xC3\xA9t\xC3\xA9.txt";
    std::string octets;
    // The counter is an int so that the loop can end after 0xFF; the 256 bytes include NUL, CR and
    // LF, which a text-mode or C-string write would alter.
    for (int c = 0; c <= 0xFF; ++c) octets += static_cast<char>(c);
    EcrivainFichierQt ecrivain;
    ecrivain.RemplacerFichier(cible, "ancien");
    ecrivain.RemplacerFichier(cible, octets);
    EXPECT_EQ(test::LireFichier(cible), octets);
    // Empty content must leave an empty file, not the previous 256 bytes.
    ecrivain.RemplacerFichier(cible, "");
    EXPECT_EQ(test::LireFichier(cible), "");
    // Nothing else is left beside it.
    std::size_t fichiers = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dossier.Chemin())) ++fichiers;
    EXPECT_EQ(fichiers, 1u);
}

TEST(EcrivainFichierQt, MissingFolderIsAnErrorNamingTheFile) {
    test::DossierTemporaire dossier;
    EcrivainFichierQt ecrivain;
    try {
        ecrivain.RemplacerFichier(dossier / "absent" / "valeurs.txt", "x");
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("absent/valeurs.txt"), std::string::npos) << e.what();
    }
    EXPECT_FALSE(fs::exists(dossier / "absent"));
}

TEST(EcrivainFichierQt, SettingsSavedThroughItComeBack) {
    test::DossierTemporaire dossier;
    MagasinFichiers magasin(dossier.Chemin(), std::make_shared<EcrivainFichierQt>());
    ParametresOsd sauves;
    sauves.posVert = 99;
    // Line ends, quote, backslash, equals sign and a non-ASCII byte must all survive saving and
    // loading.
    sauves.messages[2] = "\r\n\"\\=\xFF";
    SauverParametres(magasin, sauves);
    ParametresOsd charges;
    ChargerParametres(magasin, charges, 1024, 768);
    EXPECT_EQ(charges, sauves);
}

}  // namespace
}  // namespace kalvix
