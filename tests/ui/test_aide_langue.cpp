// The help in the program's language: in English the viewer opens
// en/kalvix.hlp of the folder, in French kalvix.hlp, and English falls back
// to the French file where there is no translation.

#include <gtest/gtest.h>

#include <QTextBrowser>
#include <QWidget>
#include <filesystem>

#include "langue/Langue.h"
#include "tests/ui/AideTestsUi.h"
#include "ui/aide/Aide.h"
#include "ui/aide/NavigateurAide.h"
#include "ui/aide/VisionneuseAide.h"

namespace kalvix {
namespace {

namespace fs = std::filesystem;

const fs::path kAssets = fs::path(KALVIX_SOURCE_DIR) / "assets";

// The program's language for one test, French again afterwards.
class AideLangue : public ::testing::Test {
  protected:
    void TearDown() override { ChoisirLangueProgramme(Langue::Francais); }

    // Opens the help as F1 does and gives what the viewer shows.
    QString TexteAffiche(QWidget& proprietaire) {
        OuvrirAide(&proprietaire);
        auto* visionneuse = proprietaire.findChild<VisionneuseAide*>();
        return visionneuse == nullptr ? QString() : visionneuse->navigateur()->toPlainText();
    }

    test::DossierTemporaire dossier_;
};

TEST_F(AideLangue, LaVisionneuseOuvreLeFichierDeLaLangueDuProgramme) {
    fs::copy_file(kAssets / "kalvix.hlp", dossier_.Chemin() / "kalvix.hlp");
    fs::create_directory(dossier_.Chemin() / "en");
    fs::copy_file(kAssets / "en" / "kalvix.hlp", dossier_.Chemin() / "en" / "kalvix.hlp");
    test::DossierCourant courant(dossier_.Chemin());

    const struct {
        Langue langue;
        fs::path fichier;
        QString titre, section;
    } cas[] = {
        {Langue::Anglais, fs::path("en") / "kalvix.hlp", QStringLiteral("Kalvix: help"),
         QStringLiteral("Wiring the board")},
        {Langue::Francais, "kalvix.hlp", QStringLiteral("Kalvix : aide"),
         QStringLiteral("Câblage de la carte")},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(NomLangue(c.langue));
        ChoisirLangueProgramme(c.langue);
        EXPECT_EQ(CheminFichierAide(), fs::current_path() / c.fichier);
        QWidget proprietaire;
        const QString texte = TexteAffiche(proprietaire);
        EXPECT_TRUE(texte.startsWith(c.titre)) << texte.left(80).toStdString();
        EXPECT_TRUE(texte.contains(c.section));
        if (c.langue == Langue::Anglais) {
            proprietaire.findChild<VisionneuseAide*>()->grab().save(test::DossierCaptures() +
                                                                    QStringLiteral("/aide_en.png"));
        }
    }
}

TEST_F(AideLangue, EnAnglaisSansTraductionLAideFrancaiseReste) {
    fs::copy_file(kAssets / "kalvix.hlp", dossier_.Chemin() / "kalvix.hlp");
    fs::create_directory(dossier_.Chemin() / "en");  // an empty en/ changes nothing
    test::DossierCourant courant(dossier_.Chemin());
    ChoisirLangueProgramme(Langue::Anglais);
    EXPECT_EQ(CheminFichierAide(), fs::current_path() / "kalvix.hlp");
    QWidget proprietaire;
    EXPECT_TRUE(TexteAffiche(proprietaire).startsWith(QStringLiteral("Kalvix : aide")));
}

}  // namespace
}  // namespace kalvix
