// The live emulation in the program: the emulated screen follows the main
// window's edits through gpasm in a private folder, warns when a TV would not
// show the text, and says so when gpasm is missing; the text is placed on the
// preview by dragging it. Pictures go to <build>/captures.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <filesystem>

#include "support/Gpasm.h"
#include "tests/ui/AideTestsUi.h"
#include "ui/emulation/FenetreEmulation.h"
#include "ui/principale/SurfaceApercu.h"
#include "ui/principale/TForm1.h"

namespace kalvix {
namespace {

// Waits until the newest live build asked for is on the screen.
bool AttendreImage(FenetreEmulation& ecran) {
    return QTest::qWaitFor(
        [&] { return ecran.NumeroDemande() > 0 && ecran.NumeroMontre() == ecran.NumeroDemande(); },
        20000);
}

// Waits until the layout has made room for the whole of the warnings, which
// a picture of the window should show.
bool AttendreMiseEnPage(FenetreEmulation& ecran) {
    auto* avertissements = test::Controle<QLabel>(ecran, "LabelAvertissements");
    return QTest::qWaitFor(
        [avertissements] {
            return avertissements->height() >=
                   avertissements->heightForWidth(avertissements->width());
        },
        10000);
}

bool Vide(const std::filesystem::path& dossier) {
    return std::filesystem::directory_iterator(dossier) == std::filesystem::directory_iterator();
}

class Direct : public ::testing::Test {
  protected:
    void SetUp() override {
        fenetre_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre_));
    }

    template <typename T>
    T* Controle(QWidget& w, const char* nom) {
        return test::Controle<T>(w, nom);
    }

    test::MagasinTemporaire magasin_;
    test::DossierTemporaire travail_;
    test::DossierCourant courant_{travail_.Chemin()};
    TForm1 fenetre_;
};

TEST_F(Direct, LEcranEmuleSuitLesModificationsEtAvertit) {
    fenetre_.CommandeEcranEmule();
    FenetreEmulation* ecran = fenetre_.EcranEmule();
    ASSERT_NE(ecran, nullptr);
    ecran->resize(760, 600);
    EXPECT_EQ(ecran->Source(), SourceEcran::ConfigurationEnCours);
    Controle<QComboBox>(*ecran, "ComboBoxSelecteur")->setCurrentIndex(1);
    ASSERT_TRUE(AttendreImage(*ecran)) << ecran->TexteEtat().toStdString();
    EXPECT_TRUE(ecran->TexteEtat().contains(
        QStringLiteral("Configuration en cours assemblée par l'assembleur intégré")))
        << ecran->TexteEtat().toStdString();
    EXPECT_GT(ecran->PixelsAllumes(), 100);
    EXPECT_TRUE(ecran->EnMarche());

    // In the middle: no warning, no tooltip.
    Controle<QSlider>(fenetre_, "TBposVert")->setValue(60);
    Controle<QSlider>(fenetre_, "TBposHor")->setValue(15);
    ASSERT_TRUE(AttendreImage(*ecran));
    EXPECT_EQ(ecran->TexteAvertissements(), QString());
    EXPECT_EQ(Controle<SurfaceApercu>(fenetre_, "ImageMire")->toolTip(), QString());

    // A message not on the preview changes the firmware all the same.
    const int avant = ecran->PixelsAllumes();
    Controle<QLineEdit>(fenetre_, "EditMessage1")->setText("I");
    ASSERT_TRUE(AttendreImage(*ecran));
    EXPECT_LT(ecran->PixelsAllumes(), avant);

    // Lowest, largest: the text leaves the picture at the bottom and runs on
    // into the next field; the preview's tooltip says it of every message.
    Controle<QLineEdit>(fenetre_, "EditMessage1")->setText("MESSAGE 1 *");
    Controle<QSlider>(fenetre_, "TBhauteur")->setValue(10);
    Controle<QSlider>(fenetre_, "TBposVert")->setValue(145);
    ASSERT_TRUE(AttendreImage(*ecran));
    const QString avertissements = ecran->TexteAvertissements();
    EXPECT_TRUE(avertissements.contains("en bas de l'image visible"))
        << avertissements.toStdString();
    EXPECT_TRUE(avertissements.contains("ne tient pas dans une trame"));
    auto* apercu = Controle<SurfaceApercu>(fenetre_, "ImageMire");
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return apercu->toolTip().contains("Message 1 : ") &&
                   apercu->toolTip().contains("ne tient pas dans une trame");
        },
        20000))
        << apercu->toolTip().toStdString();
    EXPECT_EQ(Controle<QLabel>(*ecran, "LabelAvertissements")->text(), avertissements);
    ecran->ImageEcran().save(test::DossierCaptures() + "/ecran_direct_bas.png");
    EXPECT_TRUE(AttendreMiseEnPage(*ecran));
    ecran->grab().save(test::DossierCaptures() + "/fenetre_direct_bas.png");

    // Back in the middle, then too far right: the end of the text is lost.
    Controle<QSlider>(fenetre_, "TBhauteur")->setValue(2);
    Controle<QSlider>(fenetre_, "TBposVert")->setValue(60);
    ASSERT_TRUE(AttendreImage(*ecran));
    EXPECT_EQ(ecran->TexteAvertissements(), QString());
    // 'M' lights the first and last column of each cell: at 26 the last
    // cell's ends at 62.8 us, past the active picture, without wrapping.
    Controle<QLineEdit>(fenetre_, "EditMessage1")->setText("MMMMMMMMMMM");
    Controle<QSlider>(fenetre_, "TBposHor")->setValue(26);
    ASSERT_TRUE(AttendreImage(*ecran));
    EXPECT_EQ(ecran->TexteAvertissements(),
              QString::fromUtf8("Le texte dépasse à droite de l'image visible : un téléviseur "
                                "n'en montre pas la fin (suppression ligne).\nLe texte sort de la "
                                "zone sûre pour les titres (80 % de l'image) : certains "
                                "téléviseurs le rogneront."));
    EXPECT_TRUE(AttendreMiseEnPage(*ecran));
    ecran->grab().save(test::DossierCaptures() + "/fenetre_direct_droite.png");

    // The frames are an option.
    Controle<QCheckBox>(*ecran, "CaseZonesSures")->setChecked(false);
    ecran->ImageEcran().save(test::DossierCaptures() + "/ecran_direct_sans_zones.png");

    // The working folder was never touched: no Kalvix.ASM, no Kalvix.HEX.
    EXPECT_TRUE(Vide(travail_.Chemin()));

    // The preview's warnings are the configuration's own: closing the screen
    // leaves them.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return apercu->toolTip().contains("Message 1 : d\u00e9passe \u00e0 droite"); },
        20000))
        << apercu->toolTip().toStdString();
    const QString bulle = apercu->toolTip();
    ecran->close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return fenetre_.EcranEmule() == nullptr; }, 10000));
    EXPECT_EQ(apercu->toolTip(), bulle);
}

// Without gpasm the built-in assembler shows the configuration; asked for
// gpasm (KALVIX_ASSEMBLEUR=gpasm), its absence is said and the file offered.
TEST_F(Direct, SansGpasmLAssembleurIntegreSuffitEtGpasmDemandeLeDit) {
    const char* ancien = getenv("PATH");
    const std::string pathAncien = ancien ? ancien : "";
    test::DossierTemporaire sansGpasm;
    setenv("PATH", sansGpasm.Chemin().c_str(), 1);
    fenetre_.CommandeEcranEmule();
    FenetreEmulation* ecran = fenetre_.EcranEmule();
    ASSERT_TRUE(AttendreImage(*ecran));
    EXPECT_TRUE(ecran->TexteEtat().contains(
        QStringLiteral("Configuration en cours assemblée par l'assembleur intégré")))
        << ecran->TexteEtat().toStdString();
    EXPECT_TRUE(ecran->EnMarche());
    ecran->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return fenetre_.EcranEmule() == nullptr; }, 10000));

    setenv("KALVIX_ASSEMBLEUR", "gpasm", 1);
    fenetre_.CommandeEcranEmule();
    unsetenv("KALVIX_ASSEMBLEUR");
    setenv("PATH", pathAncien.c_str(), 1);
    ecran = fenetre_.EcranEmule();
    ASSERT_TRUE(AttendreImage(*ecran));
    EXPECT_TRUE(ecran->TexteEtat().contains("installez le paquet gputils"))
        << ecran->TexteEtat().toStdString();
    EXPECT_FALSE(ecran->EnMarche());
    auto* versFichier = Controle<QPushButton>(*ecran, "BoutonSourceFichier");
    ASSERT_TRUE(versFichier->isVisibleTo(ecran));
    versFichier->click();
    EXPECT_EQ(ecran->Source(), SourceEcran::FichierHex);
    EXPECT_TRUE(ecran->TexteEtat().contains("Kalvix.HEX n'existe pas"))
        << ecran->TexteEtat().toStdString();
    EXPECT_FALSE(versFichier->isVisibleTo(ecran));
}

TEST_F(Direct, GlisserLeTexteDeLApercuDeplaceLesDeuxCurseurs) {
    auto* apercu = Controle<SurfaceApercu>(fenetre_, "ImageMire");
    auto* vertical = Controle<QSlider>(fenetre_, "TBposVert");
    auto* horizontal = Controle<QSlider>(fenetre_, "TBposHor");
    ASSERT_EQ(vertical->value(), 12);
    ASSERT_EQ(horizontal->value(), 10);
    const QRect zone = apercu->ZoneTexte();
    ASSERT_FALSE(zone.isEmpty());

    // Over the text the pointer shows the move shape; elsewhere it does not.
    const QPoint dehors(300, 200);
    ASSERT_FALSE(zone.contains(dehors));
    QTest::mouseMove(apercu, dehors);
    EXPECT_NE(apercu->cursor().shape(), Qt::SizeAllCursor);
    const QPoint prise = zone.topLeft() + QPoint(10, zone.height() / 2);
    QTest::mouseMove(apercu, prise);
    EXPECT_EQ(apercu->cursor().shape(), Qt::SizeAllCursor);

    // Pressing elsewhere and dragging moves nothing.
    QTest::mousePress(apercu, Qt::LeftButton, {}, dehors);
    QTest::mouseMove(apercu, dehors + QPoint(40, 40));
    QTest::mouseRelease(apercu, Qt::LeftButton, {}, dehors + QPoint(40, 40));
    EXPECT_EQ(vertical->value(), 12);
    EXPECT_EQ(horizontal->value(), 10);

    struct Cas {
        QPoint deplacement;
        int posVert;
        int posHor;
    };
    // From (12, 10), letters of size 2: the text's corner is at (19, 1).
    const Cas cas[] = {
        {{84, 0}, 12, 20},                             // ten steps of 8.4 pixels
        {{4, 0}, 12, 10},                              // half-way between 10 and 11: the smaller
        {{5, 0}, 12, 11},                              // nearer to 11
        {{84, 100}, 67, 20},                           // y 101 lies between 67 (100) and 68 (102)
        {{84, 101}, 68, 20},   {{-300, -300}, 12, 6},  // past the edges: held in the ranges
        {{340, 300}, 145, 36}, {{0, 0}, 12, 10},       // back where it was taken
    };
    const int dessins = fenetre_.NombreDessins();
    QTest::mousePress(apercu, Qt::LeftButton, {}, prise);
    for (const Cas& c : cas) {
        QTest::mouseMove(apercu, prise + c.deplacement);
        EXPECT_EQ(vertical->value(), c.posVert) << c.deplacement.x() << "," << c.deplacement.y();
        EXPECT_EQ(horizontal->value(), c.posHor) << c.deplacement.x() << "," << c.deplacement.y();
        EXPECT_EQ(apercu->cursor().shape(), Qt::SizeAllCursor);
    }
    QTest::mouseMove(apercu, prise + QPoint(84, 100));
    QTest::mouseRelease(apercu, Qt::LeftButton, {}, prise + QPoint(84, 100));
    EXPECT_EQ(vertical->value(), 67);
    EXPECT_EQ(horizontal->value(), 20);
    // What follows a slider move followed: captions and redraws.
    EXPECT_EQ(Controle<QLabel>(fenetre_, "LPV")->text(), QStringLiteral("67"));
    EXPECT_EQ(Controle<QLabel>(fenetre_, "LPH")->text(), QStringLiteral("20"));
    EXPECT_GT(fenetre_.NombreDessins(), dessins);
    // The text stands at the corner of (67, 20), the nearest to the pointer.
    EXPECT_EQ(apercu->ZoneTexte().topLeft(), QPoint(103, 100));
    fenetre_.grab().save(test::DossierCaptures() + "/apercu_glisse.png");

    // Released: moving on moves nothing.
    QTest::mouseMove(apercu, prise);
    EXPECT_EQ(vertical->value(), 67);
}

}  // namespace
}  // namespace kalvix
