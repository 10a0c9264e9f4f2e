// The live preview of the main window: the scroll started, restarted and
// stopped from the list, the speed slider, the captions, the ticks going on
// behind a message box; a scrolling frame goes to <build>/captures. The tests
// wait for ticks, never for a length of time: a loaded machine slows them.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QSlider>
#include <QTest>
#include <QTimer>

#include "tests/ui/AideTestsUi.h"
#include "ui/principale/TForm1.h"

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
    // Waits until the scroll has reached `debut`.
    bool AttendreDebut(int debut) {
        return QTest::qWaitFor([&] { return fenetre_.Defilement().debutFenetre >= debut; }, 10000);
    }
    // Lets `n` periods of `intervalle` ms go by as the event loop sees them,
    // counted on a timer of the test's own: a load that would slow the scroll
    // slows the count alike.
    static bool LaisserPasser(int n, int intervalle) {
        int tops = 0;
        QTimer temoin;
        QObject::connect(&temoin, &QTimer::timeout, [&tops] { ++tops; });
        temoin.start(intervalle);
        return QTest::qWaitFor([&tops, n] { return tops >= n; }, 10000);
    }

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

    ASSERT_TRUE(AttendreDebut(3));
    EXPECT_NE(fenetre_.ImageApercu(), blancs);  // letters came in from the right

    Choisir(0);  // picked again: back to the lead-in, still scrolling
    EXPECT_EQ(fenetre_.Defilement().debutFenetre, 0);
    EXPECT_TRUE(fenetre_.Minuterie()->isActive());
    EXPECT_EQ(fenetre_.ImageApercu(), blancs);

    Choisir(3);
    EXPECT_FALSE(fenetre_.Minuterie()->isActive());
    const int debut = fenetre_.Defilement().debutFenetre;
    ASSERT_TRUE(LaisserPasser(3, 120));  // three ticks' time: none came
    EXPECT_EQ(fenetre_.Defilement().debutFenetre, debut);
}

TEST_F(ApercuVivant, VitesseChangeLIntervalleAussitotEtLaLegende) {
    Choisir(0);
    EXPECT_EQ(fenetre_.Minuterie()->interval(), 500);
    ASSERT_TRUE(AttendreDebut(2));
    const int debut = fenetre_.Defilement().debutFenetre;

    auto* vitesse = Controle<QSlider>("TBvitesseDef");
    vitesse->setValue(6);
    EXPECT_EQ(fenetre_.Minuterie()->interval(), 120);
    // At once: the next tick is one new period away (120 ms, up to 5 % more
    // for a coarse timer), not what was left of the old one.
    EXPECT_LT(fenetre_.Minuterie()->remainingTime(), 130);
    EXPECT_EQ(Legende("LVD"), QStringLiteral("8.33 car/s"));
    EXPECT_EQ(fenetre_.Defilement().debutFenetre, debut);  // goes on from where it was
    EXPECT_TRUE(AttendreDebut(debut + 2));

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
    // A keystroke redraws the message on show; the interval it sets again is
    // the same, so the period runs on: typed late in a period, the key leaves
    // the next tick as near as it was, and the ticks go on.
    boite->setFocus();
    boite->end(false);
    QTimer* minuterie = fenetre_.Minuterie();
    for (int i = 0; i < 6; ++i) {
        const int vu = fenetre_.Defilement().debutFenetre;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return fenetre_.Defilement().debutFenetre > vu && minuterie->remainingTime() <= 40;
            },
            10000))
            << i;
        const int reste = minuterie->remainingTime();
        QTest::keyClick(boite, Qt::Key_A);  // "a", rewritten to "A"
        EXPECT_LE(minuterie->remainingTime(), reste) << i;
    }
    EXPECT_EQ(boite->text(), QStringLiteral("SALUTAAAAAA"));
    EXPECT_EQ(fenetre_.Defilement().longueurCycle, 17 + 6);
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
    bool avancePendantBoite = false;
    {
        test::ActionSurModale attendre([&](QWidget* boite) {
            avancePendantBoite = AttendreDebut(fenetre_.Defilement().debutFenetre + 2);
            static_cast<QMessageBox*>(boite)->button(QMessageBox::No)->click();
        });
        fenetre_.BoutonInitParamsClick();
        EXPECT_TRUE(attendre.Faite());
    }
    EXPECT_TRUE(avancePendantBoite);
}

TEST_F(ApercuVivant, ImageDUnInstantDuDefilement) {
    Controle<QSlider>("TBhauteur")->setValue(4);
    Controle<QSlider>("TBposVert")->setValue(60);
    Controle<QSlider>("TBposHor")->setValue(8);
    Controle<QSlider>("TBvitesseDef")->setValue(6);
    Choisir(0);
    ASSERT_TRUE(AttendreDebut(14));
    fenetre_.Minuterie()->stop();
    ASSERT_TRUE(fenetre_.ImageApercu().save(test::DossierCaptures() +
                                            QStringLiteral("/apercu_defilement.png")));
    ASSERT_TRUE(
        fenetre_.grab().save(test::DossierCaptures() + QStringLiteral("/fenetre_defilement.png")));
}

}  // namespace
}  // namespace kalvix
