// The emulated screen window, Kalvix.HEX source: runs the Kalvix.HEX that the Generate command
// produced (generator + examples/asm.bat + gpasm) and shows the board's
// picture; says clearly when the file is missing or damaged.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QSlider>
#include <QTest>
#include <filesystem>

#include "AideTestsUi.h"
#include "generator/GenererFichiers.h"
#include "support/BoiteMessageEnregistree.h"
#include "support/DossierTemporaire.h"
#include "support/Gpasm.h"
#include "support/InterpreteurPosix.h"
#include "ui/document/DocumentConfiguration.h"
#include "ui/emulation/EcranTele.h"
#include "ui/emulation/FenetreEmulation.h"

namespace kalvix {
namespace {

// Writes Kalvix.ASM and runs the example asm.bat in the folder, as the
// program's Generate command does.
bool Generer(const std::filesystem::path& dossier, const ParametresOsd& p) {
    std::filesystem::copy_file(std::filesystem::path(KALVIX_SOURCE_DIR) / "examples" / "asm.bat",
                               dossier / "asm.bat");
    test::BoiteMessageEnregistree boites;
    test::InterpreteurPosix interpreteur;
    return GenererFichiers(p, boites, interpreteur, dossier) == ResultatGeneration::HexDisponible;
}

TEST(FenetreEmulation, MontreLeTexteDeLaCarteEtSuitLeSelecteur) {
    if (test::CheminGpasm().empty()) GTEST_SKIP() << "gpasm absent";
    test::DossierTemporaire dossier;
    ParametresOsd p;
    p.messages[0] = "BONJOUR TV*";
    ASSERT_TRUE(Generer(dossier.Chemin(), p));

    DocumentConfiguration document;
    FenetreEmulation fenetre(document, dossier.Chemin());
    fenetre.ChoisirSource(SourceEcran::FichierHex);
    fenetre.resize(760, 560);
    fenetre.show();
    EXPECT_TRUE(fenetre.EnMarche()) << fenetre.TexteEtat().toStdString();
    EXPECT_TRUE(fenetre.TexteEtat().contains("Kalvix.HEX lu"));

    // Position 7 (all inputs open): nothing lit.
    for (int i = 0; i < 3; ++i) fenetre.AvancerTrame();
    EXPECT_EQ(fenetre.PixelsAllumes(), 0);

    auto* selecteur = fenetre.findChild<QComboBox*>("ComboBoxSelecteur");
    ASSERT_NE(selecteur, nullptr);
    selecteur->setCurrentIndex(1);
    for (int i = 0; i < 3; ++i) fenetre.AvancerTrame();
    const int allumes = fenetre.PixelsAllumes();
    EXPECT_GT(allumes, 100);

    // The white text is on the picture, where the board puts it: row 0 on
    // field line 8 + 2 x posVert, from cycle 4 + 3 x posHor of the line.
    const QImage image = fenetre.ImageEcran();
    const QPointF b =
        EcranTele::Point(image.size(), (4 + 3 * p.posHor) * 0.4 + 0.2, 8 + 2 * p.posVert + 0.5);
    EXPECT_EQ(image.pixel(b.toPoint()), qRgb(255, 255, 255));  // top-left pixel of the "B"
    image.save(test::DossierCaptures() + "/ecran_emule.png");

    // A faster oscillator narrows the text: the same cells, narrower.
    auto* duree = fenetre.findChild<QSlider*>("TBdureeCycle");
    ASSERT_NE(duree, nullptr);
    duree->setValue(300);
    for (int i = 0; i < 2; ++i) fenetre.AvancerTrame();
    EXPECT_EQ(fenetre.PixelsAllumes(), allumes);
    fenetre.ImageEcran().save(test::DossierCaptures() + "/ecran_emule_0.3us.png");

    // The scrolling message starts from the blanks.
    selecteur->setCurrentIndex(0);
    fenetre.AvancerTrame();
    EXPECT_EQ(fenetre.PixelsAllumes(), 0);

    // Hidden, the board stands still; shown again, it goes on.
    fenetre.hide();
    EXPECT_FALSE(fenetre.EnMarche());
    fenetre.show();
    EXPECT_TRUE(fenetre.EnMarche());
}

TEST(FenetreEmulation, DitClairementQuandKalvixHexManqueOuEstAbime) {
    test::DossierTemporaire dossier;
    DocumentConfiguration document;
    FenetreEmulation fenetre(document, dossier.Chemin());
    fenetre.ChoisirSource(SourceEcran::FichierHex);
    fenetre.show();
    EXPECT_FALSE(fenetre.EnMarche());
    // The folder looked in is named, from the root.
    EXPECT_EQ(fenetre.TexteEtat(),
              QString::fromUtf8("Le fichier Kalvix.HEX n'existe pas dans le dossier ") +
                  QString::fromStdString(dossier.Chemin().string()) +
                  QString::fromUtf8(" : générez et assemblez d'abord le programme."));
    fenetre.AvancerTrame();  // a stray tick does nothing
    EXPECT_EQ(fenetre.PixelsAllumes(), 0);

    test::EcrireFichier(dossier / "Kalvix.HEX", ":0200000005283\r\n:00000001FF\r\n");
    fenetre.Recharger();
    EXPECT_FALSE(fenetre.EnMarche());
    EXPECT_EQ(fenetre.TexteEtat(),
              QString::fromUtf8("Kalvix.HEX, ligne 1 : nombre impair de chiffres hexadécimaux."));

    test::EcrireFichier(dossier / "Kalvix.HEX", ":02080000FF3FB8\r\n:00000001FF\r\n");
    fenetre.Recharger();
    EXPECT_FALSE(fenetre.EnMarche());
    EXPECT_TRUE(fenetre.TexteEtat().contains("0x0400 n'existe pas dans un PIC16F84"));

    // No configuration word: the chip keeps it erased, watchdog on, which the
    // emulator refuses before running anything.
    test::EcrireFichier(dossier / "Kalvix.HEX", ":0200000063009B\r\n:00000001FF\r\n");
    fenetre.Recharger();
    EXPECT_FALSE(fenetre.EnMarche());
    EXPECT_TRUE(fenetre.TexteEtat().contains("chien de garde"))
        << fenetre.TexteEtat().toStdString();

    // A program the emulator refuses halfway stops with the reason.
    test::EcrireFichier(dossier / "Kalvix.HEX",
                        ":0200000063009B\r\n:02400E00F33F7E\r\n:00000001FF\r\n");
    fenetre.Recharger();
    EXPECT_TRUE(fenetre.EnMarche());
    fenetre.AvancerTrame();
    EXPECT_FALSE(fenetre.EnMarche());
    EXPECT_TRUE(fenetre.TexteEtat().contains("SLEEP")) << fenetre.TexteEtat().toStdString();
}

}  // namespace
}  // namespace kalvix

namespace kalvix {
namespace {

// A still picture is painted once; a scrolling one at every change.
TEST(FenetreEmulation, UneImageImmobileNEstPasRepeinte) {
    if (test::CheminGpasm().empty()) GTEST_SKIP() << "gpasm absent";
    test::DossierTemporaire dossier;
    ParametresOsd p;
    p.messages[0] = "IMMOBILE";
    ASSERT_TRUE(Generer(dossier.Chemin(), p));
    DocumentConfiguration document;
    FenetreEmulation fenetre(document, dossier.Chemin());
    fenetre.ChoisirSource(SourceEcran::FichierHex);
    fenetre.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre));
    auto* selecteur = fenetre.findChild<QComboBox*>("ComboBoxSelecteur");
    ASSERT_NE(selecteur, nullptr);

    const struct {
        int position;
        bool bouge;
    } cas[] = {{1, false}, {0, true}};
    for (const auto& c : cas) {
        selecteur->setCurrentIndex(c.position);
        // The scrolling message starts from its blanks: let it come in.
        for (int i = 0; i < 150; ++i) fenetre.AvancerTrame();
        QCoreApplication::processEvents();
        const int avant = fenetre.NombrePeintures();
        for (int i = 0; i < 50; ++i) {
            fenetre.AvancerTrame();
            QCoreApplication::processEvents();
        }
        if (c.bouge)
            EXPECT_GE(fenetre.NombrePeintures() - avant, 2) << c.position;
        else
            EXPECT_EQ(fenetre.NombrePeintures(), avant) << c.position;
    }
}

}  // namespace
}  // namespace kalvix

namespace kalvix {
namespace {

// Waits until the newest live build asked for is on the screen.
bool AttendreImage(FenetreEmulation& ecran) {
    return QTest::qWaitFor(
        [&] { return ecran.NumeroDemande() > 0 && ecran.NumeroMontre() == ecran.NumeroDemande(); },
        20000);
}

// The live screen follows the document's edits and their undoing by itself.
TEST(FenetreEmulation, SuitLeDocumentEtSesAnnulations) {
    test::DossierTemporaire dossier;
    DocumentConfiguration document;
    FenetreEmulation fenetre(document, dossier.Chemin());
    auto* selecteur = fenetre.findChild<QComboBox*>("ComboBoxSelecteur");
    ASSERT_NE(selecteur, nullptr);
    ASSERT_TRUE(AttendreImage(fenetre)) << fenetre.TexteEtat().toStdString();
    EXPECT_EQ(fenetre.Selecteur(), 7);
    EXPECT_EQ(fenetre.PixelsAllumes(), 0);
    const QString nomAvant = selecteur->itemText(1);

    document.FixerMessage(1, "ANTENNE 2");
    document.FixerValeur(kChampChoixMessage, 1);
    EXPECT_EQ(selecteur->itemText(1), QStringLiteral("1 : ANTENNE 2"));
    EXPECT_EQ(fenetre.Selecteur(), 1);
    ASSERT_TRUE(AttendreImage(fenetre)) << fenetre.TexteEtat().toStdString();
    EXPECT_GT(fenetre.PixelsAllumes(), 100);

    // Ctrl+Z in this window undoes the document's last step.
    fenetre.show();
    fenetre.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenetre));
    QTest::keyClick(&fenetre, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(document.Parametres().choixMessage, 7);
    EXPECT_EQ(fenetre.Selecteur(), 7);
    ASSERT_TRUE(AttendreImage(fenetre));
    EXPECT_EQ(fenetre.PixelsAllumes(), 0);
    document.Annuler();
    EXPECT_EQ(selecteur->itemText(1), nomAvant);
}

}  // namespace
}  // namespace kalvix
