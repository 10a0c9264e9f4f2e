// The help file's sections on configuration files, the console and the
// command line, as the help viewer shows them.

#include <gtest/gtest.h>

#include <QFile>
#include <QTextBrowser>
#include <QUrl>
#include <QWidget>
#include <filesystem>

#include "tests/ui/AideTestsUi.h"
#include "ui/aide/Aide.h"
#include "ui/aide/NavigateurAide.h"
#include "ui/aide/VisionneuseAide.h"

namespace kalvix {
namespace {

// Opens the help from a scratch working folder, looks for every listed topic in the page's plain
// text, then scrolls to three sections and saves a picture of each. The pictures are for the eye:
// nothing compares them.
TEST(Aide, FichiersDeConfigurationConsoleEtLigneDeCommande) {
    test::DossierTemporaire dossier;
    // Comes before the copy, whose relative target lands here; declared after `dossier`, it
    // restores the old working folder before that one is destroyed.
    test::DossierCourant courant(dossier.Chemin());
    ASSERT_TRUE(QFile::copy(QStringLiteral(KALVIX_SOURCE_DIR "/assets/kalvix.hlp"),
                            QStringLiteral("kalvix.hlp")));
    QWidget proprietaire;
    OuvrirAide(&proprietaire);
    auto* visionneuse = proprietaire.findChild<VisionneuseAide*>();
    ASSERT_NE(visionneuse, nullptr);
    const QString texte = visionneuse->navigateur()->toPlainText();
    for (const char* sujet :
         {"Configurations récentes", "Ctrl+S", "Ctrl+Maj+S", "Ctrl+O",
          "Enregistrer la configuration", "Fermer après un succès", "Copier", "Échap", "not found",
          "kalvix --generer", "kalvix club.kalvix", "Codes de sortie", "GPL-3.0-or-later",
          "QT_SCALE_FACTOR", "glisser"}) {
        EXPECT_TRUE(texte.contains(QString::fromUtf8(sujet))) << sujet;
    }
    // Sized before the jumps, since the width decides where lines wrap and so where a section
    // sits.
    visionneuse->resize(760, 560);
    for (const char* section : {"configurations", "console", "ligne-commande"}) {
        // Resolving a bare fragment keeps the file and swaps the anchor: after "#configurations",
        // "#console" replaces it.
        visionneuse->navigateur()->setSource(visionneuse->navigateur()->source().resolved(
            QUrl(QStringLiteral("#") + QString::fromLatin1(section))));
        visionneuse->grab().save(test::DossierCaptures() + QStringLiteral("/aide-") +
                                 QString::fromLatin1(section) + QStringLiteral(".png"));
    }
}

}  // namespace
}  // namespace kalvix
