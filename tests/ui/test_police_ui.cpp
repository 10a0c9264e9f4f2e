// The font window on the real main window: pixels clicked in its grid change
// the configuration's font, the emulated board draws them, a saved
// configuration keeps them; keys, shifts, copy and paste; a font too long is
// shown in red and not handed to the configuration. Pictures go to
// <build>/captures.

#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <filesystem>

#include "support/Gpasm.h"
#include "support/PolicesEssai.h"
#include "tests/ui/AideTestsUi.h"
#include "ui/emulation/FenetreEmulation.h"
#include "ui/police/CartePolice.h"
#include "ui/police/FenetrePolice.h"
#include "ui/police/GrillePolice.h"
#include "ui/principale/TForm1.h"

namespace kalvix {
namespace {

const std::size_t kA = static_cast<std::size_t>(IndexGlyphe('A'));

class FenetrePoliceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        fenetre_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre_));
    }

    // Opens the font window from the main window's own menu.
    FenetrePolice* OuvrirParLeMenu() {
        QMenu* menu = fenetre_.CreerMenuFenetre();
        for (QAction* action : menu->actions()) {
            if (action->text().startsWith(QStringLiteral("Police de la carte (jeu de caractères)")))
                action->trigger();
        }
        delete menu;
        FenetrePolice* police = fenetre_.FenetrePoliceCarte();
        if (police != nullptr) {
            police->resize(640, 560);
            EXPECT_TRUE(QTest::qWaitForWindowExposed(police));
        }
        return police;
    }

    void Cliquer(FenetrePolice& police, int x, int y) {
        QTest::mouseClick(police.Grille(), Qt::LeftButton, {}, police.Grille()->CentrePoint(x, y));
    }

    test::MagasinTemporaire magasin_;
    test::DossierTemporaire travail_;
    test::DossierCourant courant_{travail_.Chemin()};
    TForm1 fenetre_;
};

bool AttendreImage(FenetreEmulation& ecran) {
    return QTest::qWaitFor(
        [&] { return ecran.NumeroDemande() > 0 && ecran.NumeroMontre() == ecran.NumeroDemande(); },
        20000);
}

TEST_F(FenetrePoliceTest, DesPointsCliquesVontALaCarteEtDansLaConfiguration) {
    FenetrePolice* police = OuvrirParLeMenu();
    ASSERT_NE(police, nullptr);
    EXPECT_TRUE(police->TexteTable().contains(QStringLiteral("246 lignes, 4 libres avant")))
        << police->TexteTable().toStdString();

    test::Controle<QLineEdit>(fenetre_, "EditMessage1")->setText("AAAA");
    fenetre_.CommandeEcranEmule();
    FenetreEmulation* ecran = fenetre_.EcranEmule();
    ASSERT_NE(ecran, nullptr);
    test::Controle<QComboBox>(*ecran, "ComboBoxSelecteur")->setCurrentIndex(1);
    ASSERT_TRUE(AttendreImage(*ecran)) << ecran->TexteEtat().toStdString();
    const int avant = ecran->PixelsAllumes();

    // 'A' chosen on the chart; its top row cleared, two eyes drawn.
    QTest::mouseClick(police->Carte(), Qt::LeftButton, {},
                      police->Carte()->CentreCellule(static_cast<int>(kA)));
    EXPECT_EQ(police->GlypheChoisi(), static_cast<int>(kA));
    ASSERT_EQ(PoliceIntegree().glyphes[kA][0], 0x0E);
    for (int x : {1, 2, 3}) Cliquer(*police, x, 0);
    Cliquer(*police, 1, 2);
    Cliquer(*police, 3, 2);
    const RangeesGlyphe attendu = {0x00, 0x11, 0x1B, 0x1F, 0x11, 0x11, 0x11};
    EXPECT_EQ(police->PoliceEditee().glyphes[kA], attendu);
    EXPECT_EQ(fenetre_.Parametres().police.glyphes[kA], attendu);
    EXPECT_TRUE(test::Controle<QLabel>(*police, "LabelGlyphe")->text().contains("modifié"));

    // The emulated board follows: 4 x (2 + 2 - 3) points more per row pair.
    ASSERT_TRUE(AttendreImage(*ecran)) << ecran->TexteEtat().toStdString();
    EXPECT_NE(ecran->PixelsAllumes(), avant);
    police->grab().save(test::DossierCaptures() + "/police_editeur.png");
    ecran->ImageEcran().save(test::DossierCaptures() + "/police_ecran_emule.png");

    // Saved, the font put back, the file opened again: the edit comes back,
    // and the open font window shows it.
    const auto fichier = travail_.Chemin() / "visage.kalvix";
    ASSERT_TRUE(fenetre_.EnregistrerConfiguration(fichier));
    police->RetablirPolice();
    EXPECT_EQ(fenetre_.Parametres().police, PoliceIntegree());
    ASSERT_TRUE(fenetre_.OuvrirConfiguration(fichier));
    EXPECT_EQ(fenetre_.Parametres().police.glyphes[kA], attendu);
    EXPECT_EQ(police->PoliceEditee().glyphes[kA], attendu);
}

TEST_F(FenetrePoliceTest, ClavierDecalagesCopierColler) {
    FenetrePolice* police = OuvrirParLeMenu();
    ASSERT_NE(police, nullptr);
    police->ChoisirGlyphe(IndexGlyphe('.'));
    police->Grille()->setFocus();
    // The dot's only point is at (2, 6): the cursor goes there and clears it.
    for (int i = 0; i < 2; ++i) QTest::keyClick(police->Grille(), Qt::Key_Right);
    for (int i = 0; i < 6; ++i) QTest::keyClick(police->Grille(), Qt::Key_Down);
    EXPECT_EQ(police->Grille()->Curseur(), QPoint(2, 6));
    QTest::keyClick(police->Grille(), Qt::Key_Space);
    const auto point = static_cast<std::size_t>(IndexGlyphe('.'));
    EXPECT_EQ(police->PoliceEditee().glyphes[point], RangeesGlyphe{});
    QTest::keyClick(police->Grille(), Qt::Key_Space);
    EXPECT_EQ(police->PoliceEditee(), PoliceIntegree());

    // Shifts by the window's keys: up twice, left once.
    QTest::keyClick(police->Grille(), Qt::Key_Up, Qt::ControlModifier);
    QTest::keyClick(police->Grille(), Qt::Key_Up, Qt::ControlModifier);
    QTest::keyClick(police->Grille(), Qt::Key_Left, Qt::ControlModifier);
    EXPECT_EQ(police->PoliceEditee().glyphes[point], (RangeesGlyphe{0, 0, 0, 0, 0x08, 0, 0}));

    // Copied, then pasted onto the next glyph ('A', by Page Down).
    QTest::keyClick(police->Grille(), Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(police->Grille(), Qt::Key_PageDown);
    EXPECT_EQ(police->GlypheChoisi(), static_cast<int>(point) + 1);
    QTest::keyClick(police->Grille(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(police->PoliceEditee().glyphes[point + 1], police->PoliceEditee().glyphes[point]);
    EXPECT_EQ(fenetre_.Parametres().police, police->PoliceEditee());

    // Back to the built-in glyph, then the whole font.
    test::Controle<QPushButton>(*police, "BoutonRetablirGlyphe")->click();
    EXPECT_EQ(police->PoliceEditee().glyphes[point + 1], PoliceIntegree().glyphes[point + 1]);
    test::Controle<QPushButton>(*police, "BoutonRetablirPolice")->click();
    EXPECT_EQ(fenetre_.Parametres().police, PoliceIntegree());

    // Escape closes the window.
    QTest::keyClick(police->Grille(), Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([this] { return fenetre_.FenetrePoliceCarte() == nullptr; }, 5000));
}

TEST_F(FenetrePoliceTest, UneTableTropLongueEnRougeEtLaConfigurationGardeLaDerniereQuiTient) {
    FenetrePolice* police = OuvrirParLeMenu();
    ASSERT_NE(police, nullptr);
    // Glyph after glyph pasted from a font with no shared rows at all.
    const Police sansRecouvrement = test::PoliceSansRecouvrement(kNombreGlyphes);
    Police derniereQuiTient;
    for (int g = 0; g < kNombreGlyphes; ++g) {
        police->ChoisirGlyphe(g);
        QString texte = QStringLiteral("KALVIX-GLYPHE 1:");
        for (uint8_t r : sansRecouvrement.glyphes[static_cast<std::size_t>(g)])
            texte += QStringLiteral("%1").arg(r, 2, 16, QChar('0')).toUpper();
        QGuiApplication::clipboard()->setText(texte);
        police->CollerGlyphe();
        if (!police->TableTropLongue()) derniereQuiTient = police->PoliceEditee();
    }
    EXPECT_EQ(police->PoliceEditee(), sansRecouvrement);
    EXPECT_TRUE(police->TableTropLongue());
    auto* label = test::Controle<QLabel>(*police, "LabelTable");
    EXPECT_TRUE(label->text().contains(QStringLiteral("294 lignes, 44 de trop")))
        << label->text().toStdString();
    EXPECT_TRUE(label->styleSheet().contains(QStringLiteral("#c00000")));
    EXPECT_EQ(fenetre_.Parametres().police, derniereQuiTient);
    police->grab().save(test::DossierCaptures() + "/police_trop_longue.png");
}

}  // namespace
}  // namespace kalvix
