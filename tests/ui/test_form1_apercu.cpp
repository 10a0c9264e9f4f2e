// The live preview of the main window: the scroll started, restarted and
// stopped from the list, the speed slider, the captions, the ticks going on
// behind a message box; a scrolling frame goes to <build>/captures.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QSlider>
#include <QTest>
#include <QTimer>

#include "tests/ui/AideTestsUi.h"
#include "ui/TForm1.h"

namespace kalvix {
namespace {

class ApercuVivant : public ::testing::Test {
  protected:
    void SetUp() override {
        QLocale::setDefault(QLocale::c());
        fenetre_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre_));
    }
    void TearDown() override { QLocale::setDefault(QLocale::system()); }

    template <typename T>
    T* Controle(const char* nom) {
        return test::Controle<T>(fenetre_, nom);
    }
    void Choisir(int element) { test::ChoisirAffichage(fenetre_, element); }
    QString Legende(const char* nom) { return Controle<QLabel>(nom)->text(); }

    test::MagasinTemporaire magasin_;
    TForm1 fenetre_;
};

TEST_F(ApercuVivant, ChoisirLeDefilantDemarreDepuisLesBlancsLeRechoisirRepartAutreArrete) {
    Controle<QSlider>("TBvitesseDef")->setValue(6);  // a user move: 120 ms ticks
    EXPECT_FALSE(fenetre_.Minuterie()->isActive());  // still: only the caption changed
    EXPECT_EQ(Legende("LVD"), QStringLiteral("8.33 car/s"));

    Choisir(0);
    EXPECT_TRUE(fenetre_.Minuterie()->isActive());
    EXPECT_EQ(fenetre_.Minuterie()->interval(), 120);
    EXPECT_EQ(fenetre_.Defilement().debutFenetre, 0);
    EXPECT_EQ(fenetre_.Defilement().longueurCycle, 172);
    const QImage blancs = fenetre_.ImageApercu().copy();  // the blank lead-in: the card alone

    QTest::qWait(700);
    EXPECT_GE(fenetre_.Defilement().debutFenetre, 3);
    EXPECT_NE(fenetre_.ImageApercu(), blancs);  // letters came in from the right

    Choisir(0);  // picked again: back to the lead-in, still scrolling
    EXPECT_EQ(fenetre_.Defilement().debutFenetre, 0);
    EXPECT_TRUE(fenetre_.Minuterie()->isActive());
    EXPECT_EQ(fenetre_.ImageApercu(), blancs);

    Choisir(3);
    EXPECT_FALSE(fenetre_.Minuterie()->isActive());
    const int debut = fenetre_.Defilement().debutFenetre;
    QTest::qWait(300);
    EXPECT_EQ(fenetre_.Defilement().debutFenetre, debut);
}

TEST_F(ApercuVivant, VitesseChangeLIntervalleAussitotEtLaLegende) {
    Choisir(0);
    EXPECT_EQ(fenetre_.Minuterie()->interval(), 500);
    QTest::qWait(1100);
    const int debut = fenetre_.Defilement().debutFenetre;
    EXPECT_GE(debut, 2);

    auto* vitesse = Controle<QSlider>("TBvitesseDef");
    vitesse->setValue(6);
    EXPECT_EQ(fenetre_.Minuterie()->interval(), 120);
    EXPECT_EQ(Legende("LVD"), QStringLiteral("8.33 car/s"));
    EXPECT_EQ(fenetre_.Defilement().debutFenetre, debut);  // goes on from where it was
    QTest::qWait(400);
    EXPECT_GE(fenetre_.Defilement().debutFenetre, debut + 2);

    const std::pair<int, const char*> legendes[] = {{10, "5 car/s"},
                                                    {20, "2.5 car/s"},
                                                    {55, "0.9 car/s"},
                                                    {77, "0.64 car/s"},
                                                    {78, "0.64 car/s"}};
    for (const auto& [valeur, legende] : legendes) {
        vitesse->setValue(valeur);
        EXPECT_EQ(Legende("LVD"), QString::fromLatin1(legende)) << valeur;
        EXPECT_EQ(fenetre_.Minuterie()->interval(), valeur * 20);
    }

    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    vitesse->setValue(6);
    EXPECT_EQ(Legende("LVD"), QStringLiteral("8,33 car/s"));
}

TEST_F(ApercuVivant, TaperPendantLeDefilementNeRelancePasLaPeriode) {
    Controle<QSlider>("TBvitesseDef")->setValue(6);  // 120 ms ticks
    auto* boite = Controle<QLineEdit>("EditMessageDef");
    boite->setText(QStringLiteral("SALUT"));
    Choisir(0);
    const int debut = fenetre_.Defilement().debutFenetre;
    // A keystroke every 60 ms redraws the message on show each time; the
    // interval it sets again is the same, so the ticks go on meanwhile.
    boite->setFocus();
    boite->end(false);
    for (int i = 0; i < 12; ++i) {
        QTest::keyClick(boite, Qt::Key_A);  // "a", rewritten to "A"
        QTest::qWait(60);
    }
    EXPECT_EQ(boite->text(), QStringLiteral("SALUTAAAAAAAAAAAA"));
    EXPECT_EQ(fenetre_.Defilement().longueurCycle, 17 + 12);
    EXPECT_GE(fenetre_.Defilement().debutFenetre, debut + 3);
}

TEST_F(ApercuVivant, CurseursMettentAJourLesLegendesEtLImage) {
    const QImage avant = fenetre_.ImageApercu().copy();
    Controle<QSlider>("TBposVert")->setValue(145);
    Controle<QSlider>("TBposHor")->setValue(36);
    Controle<QSlider>("TBhauteur")->setValue(10);
    EXPECT_EQ(Legende("LPV"), QStringLiteral("145"));
    EXPECT_EQ(Legende("LPH"), QStringLiteral("36"));
    EXPECT_EQ(Legende("LHL"), QStringLiteral("taille 10"));
    EXPECT_NE(fenetre_.ImageApercu(), avant);
    // Text low and right on the picture: no white in its top-left quarter.
    const QImage apercu = fenetre_.ImageApercu();
    bool blancEnHaut = false;
    for (int y = 0; y < 120; ++y) {
        for (int x = 0; x < 170; ++x) blancEnHaut |= apercu.pixel(x, y) == qRgb(255, 255, 255);
    }
    EXPECT_FALSE(blancEnHaut);
}

TEST_F(ApercuVivant, MessageCourtVideNeDessineQueLaMire) {
    Controle<QLineEdit>("EditMessage2")->clear();
    Choisir(2);
    const QImage vide = fenetre_.ImageApercu().copy();
    Controle<QLineEdit>("EditMessage2")->setText(QStringLiteral("AB"));
    EXPECT_NE(fenetre_.ImageApercu(), vide);
    Controle<QLineEdit>("EditMessage2")->clear();
    EXPECT_EQ(fenetre_.ImageApercu(), vide);
}

TEST_F(ApercuVivant, DefilementContinueDerriereUneBoiteModale) {
    Controle<QSlider>("TBvitesseDef")->setValue(6);
    Choisir(0);
    int debutPendantBoite = -1;
    {
        test::ActionSurModale attendre([&](QWidget* boite) {
            QTimer::singleShot(500, boite, [&, boite] {
                debutPendantBoite = fenetre_.Defilement().debutFenetre;
                static_cast<QMessageBox*>(boite)->button(QMessageBox::No)->click();
            });
        });
        fenetre_.BoutonInitParamsClick();
    }
    EXPECT_GE(debutPendantBoite, 2);
}

TEST_F(ApercuVivant, ImageDUnInstantDuDefilement) {
    Controle<QSlider>("TBhauteur")->setValue(4);
    Controle<QSlider>("TBposVert")->setValue(60);
    Controle<QSlider>("TBposHor")->setValue(8);
    Controle<QSlider>("TBvitesseDef")->setValue(6);
    Choisir(0);
    while (fenetre_.Defilement().debutFenetre < 14) QTest::qWait(20);
    fenetre_.Minuterie()->stop();
    ASSERT_TRUE(fenetre_.ImageApercu().save(test::DossierCaptures() +
                                            QStringLiteral("/apercu_defilement.png")));
    ASSERT_TRUE(
        fenetre_.grab().save(test::DossierCaptures() + QStringLiteral("/fenetre_defilement.png")));
}

}  // namespace
}  // namespace kalvix
