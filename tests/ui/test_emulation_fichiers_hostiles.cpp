// The emulated screen given a Kalvix.HEX that cannot be a 16F84 image: a FIFO
// (reading it would wait for a writer) and a huge file are named at once.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "support/DossierTemporaire.h"
#include "ui/document/DocumentConfiguration.h"
#include "ui/emulation/FenetreEmulation.h"

namespace kalvix {
namespace {

TEST(FenetreEmulation, FifoOuFichierEnormeNommesSansAttendre) {
    test::DossierTemporaire dossier;
    const std::filesystem::path hex = dossier / "Kalvix.HEX";
    ASSERT_EQ(mkfifo(hex.c_str(), 0600), 0);
    DocumentConfiguration document;
    FenetreEmulation fenetre(document, dossier.Chemin());
    fenetre.ChoisirSource(SourceEcran::FichierHex);
    fenetre.show();
    fenetre.Recharger();
    EXPECT_FALSE(fenetre.EnMarche());
    EXPECT_EQ(fenetre.TexteEtat(), QStringLiteral("Kalvix.HEX n'est pas un fichier ordinaire."));

    std::filesystem::remove(hex);
    test::EcrireFichier(hex, ":00000001FF\r\n");
    std::filesystem::resize_file(hex, 1ull << 30);  // sparse
    fenetre.Recharger();
    EXPECT_FALSE(fenetre.EnMarche());
    EXPECT_TRUE(fenetre.TexteEtat().startsWith(
        QStringLiteral("Kalvix.HEX est trop grand (1073741824 octets)")))
        << fenetre.TexteEtat().toStdString();
}

}  // namespace
}  // namespace kalvix
