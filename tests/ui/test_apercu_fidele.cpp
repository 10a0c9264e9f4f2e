// The main window's board: the faithful preview paints the field the
// configuration's firmware draws on the emulated board, and every message's
// warnings show on the preview and in the status bar, emulated screen open
// or not. Pictures go to <build>/captures.

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <algorithm>
#include <cmath>

#include "direct/AssembleurInterne.h"
#include "direct/ChaineDirecte.h"
#include "emulation/ZonesEcran.h"
#include "tests/ui/AideTestsUi.h"
#include "ui/commun/Ressources.h"
#include "ui/document/DocumentConfiguration.h"
#include "ui/principale/CarteApercu.h"
#include "ui/principale/PanneauCentral.h"
#include "ui/principale/SurfaceApercu.h"
#include "ui/principale/TForm1.h"

namespace kalvix {
namespace {

class CarteDuApercu : public ::testing::Test {
  protected:
    void SetUp() override {
        fenetre_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre_));
    }

    // Sets the controls as the user would and waits for the board's answer.
    void Regler(int posVert, int posHor, int hauteur, int choix) {
        Controle<QSlider>("TBposVert")->setValue(posVert);
        Controle<QSlider>("TBposHor")->setValue(posHor);
        Controle<QSlider>("TBhauteur")->setValue(hauteur);
        test::ChoisirAffichage(fenetre_, choix);
        ASSERT_TRUE(AttendreCarte());
    }
    bool AttendreCarte() {
        CarteApercu* carte = fenetre_.CarteDuApercu();
        return QTest::qWaitFor(
            [carte] {
                return carte->NumeroDemande() > 0 && carte->NumeroRecu() == carte->NumeroDemande();
            },
            20000);
    }
    template <typename T>
    T* Controle(const char* nom) {
        return test::Controle<T>(fenetre_, nom);
    }
    SurfaceApercu* Apercu() { return Controle<SurfaceApercu>("ImageMire"); }
    PanneauCentral* Panneau() { return fenetre_.findChild<PanneauCentral*>(); }

    test::MagasinTemporaire magasin_;
    TForm1 fenetre_;
};

// The field the board draws for the window's configuration, from the chain
// alone.
ImageTrame ChampDeLaCarte(const ParametresOsd& parametres) {
    AssembleurInterne assembleur;
    ChaineDirecte chaine(assembleur);
    ResultatDirect r =
        chaine.Construire({parametres, parametres.choixMessage}, [] { return false; });
    EXPECT_EQ(r.issue, IssueDirecte::Pret) << r.message;
    return r.derniereTrame;
}

int Clarte(QRgb c) { return qRed(c) + qGreen(c) + qBlue(c); }

TEST_F(CarteDuApercu, LApercuFideleEstLeChampDeLaCarte) {
    Controle<QLineEdit>("EditMessage1")->setText(QStringLiteral("ANTENNE 2"));
    const QImage mire = ImageMire().convertToFormat(QImage::Format_RGB32);
    struct Cas {
        int posVert, posHor, hauteur;
        const char* capture;
    };
    for (const Cas c : {Cas{60, 16, 2, "apercu_fidele_taille2.png"},
                        Cas{40, 14, 10, "apercu_fidele_taille10.png"}}) {
        SCOPED_TRACE(c.capture);
        fenetre_.FixerApercuFidele(false);
        Regler(c.posVert, c.posHor, c.hauteur, 1);
        const QImage bureau = fenetre_.ImageApercu().copy();
        fenetre_.FixerApercuFidele(true);
        const QImage image = fenetre_.ImageApercu().copy();
        ASSERT_NE(image, bureau);
        fenetre_.grab().save(test::DossierCaptures() + "/" + c.capture);

        // Every lit cell of the board's field lights the preview where the
        // test card shows that place of the field; away from them, the card.
        const ImageTrame champ = ChampDeLaCarte(fenetre_.Parametres());
        ASSERT_GT(champ.NombreAllumes(), 50);
        const double sx = image.width() / (kFinActifUs - kDebutActifUs);
        const double sy = image.height() / double(kDerniereLigneActive + 1 - kPremiereLigneActive);
        QImage proche(image.size(), QImage::Format_Grayscale8);
        proche.fill(0);
        QPoint premier(-1, -1);
        for (int l = 0; l < champ.lignes; ++l) {
            for (int k = 0; k < champ.colonnes; ++k) {
                if (!champ.Allume(l, k)) continue;
                const double t = (k + 0.5) * champ.dureeColonneNs / 1000.0;
                const int x = int((t - kDebutActifUs) * sx);
                const int y = int((l + 0.5 - kPremiereLigneActive) * sy);
                ASSERT_TRUE(image.rect().contains(x, y));
                EXPECT_GT(Clarte(image.pixel(x, y)), Clarte(mire.pixel(x, y))) << x << "," << y;
                for (int dy = -2; dy <= 2; ++dy)
                    for (int dx = -3; dx <= 3; ++dx)
                        if (image.rect().contains(x + dx, y + dy))
                            proche.setPixel(x + dx, y + dy, 255);
                if (premier.x() < 0) premier = QPoint(x, y);
            }
        }
        int differents = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qGray(proche.pixel(x, y)) == 0 && image.pixel(x, y) != mire.pixel(x, y))
                    ++differents;
        EXPECT_EQ(differents, 0);
        // The mouse takes the text where the board drew it.
        EXPECT_TRUE(Apercu()->ZoneTexte().contains(premier));
    }
    // At letter height 10 the desktop font cuts "ANTENNE 2"; the board does not.
    EXPECT_EQ(Apercu()->toolTip(), QString());
}

TEST_F(CarteDuApercu, OnFaitGlisserLeTexteDeLaCarte) {
    Controle<QLineEdit>("EditMessage1")->setText(QStringLiteral("ANTENNE 2"));
    Regler(60, 16, 2, 1);
    fenetre_.FixerApercuFidele(true);
    const QRect zone = Apercu()->ZoneTexte();
    ASSERT_FALSE(zone.isEmpty());
    const QPoint prise = zone.center();
    QTest::mousePress(Apercu(), Qt::LeftButton, {}, prise);
    QTest::mouseMove(Apercu(), prise + QPoint(84, 18));  // ten and ten steps
    QTest::mouseRelease(Apercu(), Qt::LeftButton, {}, prise + QPoint(84, 18));
    EXPECT_EQ(Controle<QSlider>("TBposHor")->value(), 26);
    EXPECT_EQ(Controle<QSlider>("TBposVert")->value(), 70);
    // The board's text follows, where the board draws it.
    ASSERT_TRUE(AttendreCarte());
    const QRect apres = Apercu()->ZoneTexte();
    EXPECT_NEAR(apres.left() - zone.left(), 82, 4);
    EXPECT_NEAR(apres.top() - zone.top(), 19, 2);
}

// The board's own scroll, one field every 20 ms; an edit keeps it going
// where it was instead of starting again from the blanks.
TEST_F(CarteDuApercu, LeDefilementEstCeluiDeLaCarteEtContinueApresUneModification) {
    const QImage mire = ImageMire().convertToFormat(QImage::Format_RGB32);
    Controle<QSlider>("TBvitesseDef")->setValue(6);
    Regler(60, 16, 2, 0);
    fenetre_.FixerApercuFidele(true);
    const auto lettres = [&] { return fenetre_.ImageApercu() != mire; };
    ASSERT_TRUE(QTest::qWaitFor(lettres, 20000));
    const QImage avant = fenetre_.ImageApercu().copy();
    ASSERT_TRUE(QTest::qWaitFor([&] { return fenetre_.ImageApercu() != avant; }, 20000));

    Controle<QSlider>("TBposHor")->setValue(17);
    ASSERT_TRUE(AttendreCarte());
    EXPECT_TRUE(lettres());
}

TEST_F(CarteDuApercu, LesAvertissementsDeTousLesMessagesSeMontrentEtSEffacent) {
    // Message 3 alone is long enough to run off the right edge; the selector
    // shows message 1.
    for (const char* nom :
         {"EditMessageDef", "EditMessage2", "EditMessage4", "EditMessage5", "EditMessage6"})
        Controle<QLineEdit>(nom)->setText(QString());
    Controle<QLineEdit>("EditMessage1")->setText(QStringLiteral("ANTENNE 2"));
    Controle<QLineEdit>("EditMessage3")->setText(QStringLiteral("ABCDEFGHIJK"));
    Regler(60, 26, 2, 1);
    EXPECT_TRUE(Apercu()->MarqueAvertissement());
    EXPECT_TRUE(Apercu()->toolTip().contains(
        QStringLiteral("Message 3 : dépasse à droite de l'image visible")))
        << Apercu()->toolTip().toStdString();
    EXPECT_TRUE(Apercu()->toolTip().contains(QStringLiteral("position horizontale 25 au plus")));
    EXPECT_EQ(Panneau()->Avertissement(),
              QStringLiteral("Message 3 : dépasse à droite de l'image visible"))
        << Panneau()->Avertissement().toStdString();
    EXPECT_EQ(Panneau()->TexteAffiche(), Panneau()->Avertissement());
    fenetre_.grab().save(test::DossierCaptures() + "/avertissements_fenetre.png");

    Regler(60, 16, 2, 1);
    EXPECT_FALSE(Apercu()->MarqueAvertissement());
    EXPECT_EQ(Apercu()->toolTip(), QString());
    EXPECT_EQ(Panneau()->Avertissement(), QString());
}

TEST_F(CarteDuApercu, LeChoixSeRetrouveAuDemarrageSuivant) {
    QAction* action = fenetre_.findChild<QAction*>(QStringLiteral("ActionApercuFidele"));
    ASSERT_NE(action, nullptr);
    EXPECT_FALSE(action->isChecked());  // a store without the value: as before
    QTest::keyClick(&fenetre_, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(action->isChecked());
    EXPECT_TRUE(fenetre_.ApercuFidele());
    fenetre_.close();
    EXPECT_NE(
        test::LireFichier(magasin_.DossierCle() / "valeurs.txt").find("\"Apercu_fidele\"=entier:1"),
        std::string::npos);

    TForm1 suivante;
    suivante.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&suivante));
    EXPECT_TRUE(suivante.ApercuFidele());
    EXPECT_TRUE(suivante.findChild<QAction*>(QStringLiteral("ActionApercuFidele"))->isChecked());
}

}  // namespace
}  // namespace kalvix

namespace kalvix {
namespace {

// The board behind the preview on a document alone: it follows the
// document's edits and their undoing by itself.
TEST(CarteApercuDocument, SuitLeDocumentEtSesAnnulations) {
    DocumentConfiguration document;
    CarteApercu carte(document);
    const auto attendre = [&carte] {
        return QTest::qWaitFor(
            [&carte] {
                return carte.NumeroDemande() > 0 && carte.NumeroRecu() == carte.NumeroDemande();
            },
            20000);
    };
    ASSERT_TRUE(attendre());
    const QString depart = carte.Problemes();

    // Far to the right, the eleven letters of the messages run off the picture.
    document.FixerValeur(kChampPosHor, kPlagePosHor.max);
    ASSERT_TRUE(attendre());
    EXPECT_TRUE(carte.Problemes().contains(QStringLiteral("dépasse à droite")))
        << carte.Problemes().toStdString();

    document.Annuler();
    ASSERT_TRUE(attendre());
    EXPECT_EQ(carte.Problemes(), depart);
}

}  // namespace
}  // namespace kalvix

namespace kalvix {
namespace {

// A board on a short message stops once its fields repeat, and the next edit
// starts it again; the scrolling message keeps it running.
TEST(CarteApercuDocument, UneCarteImmobileSArreteJusquALaModificationSuivante) {
    DocumentConfiguration document;
    CarteApercu carte(document);
    carte.FixerFidele(true);
    const auto attendreCarte = [&carte] {
        return QTest::qWaitFor(
            [&carte] {
                return carte.NumeroDemande() > 0 && carte.NumeroRecu() == carte.NumeroDemande();
            },
            20000);
    };
    document.FixerValeur(kChampChoixMessage, 1);
    ASSERT_TRUE(attendreCarte());
    ASSERT_TRUE(QTest::qWaitFor([&carte] { return !carte.EnMarche(); }, 20000));
    ASSERT_NE(carte.Trame(), nullptr);

    document.FixerMessage(1, "ANTENNE 2");
    ASSERT_TRUE(attendreCarte());
    EXPECT_TRUE(carte.EnMarche());
    ASSERT_TRUE(QTest::qWaitFor([&carte] { return !carte.EnMarche(); }, 20000));

    // Scrolling: many fields later, it still runs.
    document.FixerValeur(kChampChoixMessage, 0);
    ASSERT_TRUE(attendreCarte());
    QSignalSpy trames(&carte, &CarteApercu::trameChangee);
    ASSERT_TRUE(QTest::qWaitFor([&trames] { return trames.count() >= 20; }, 20000));
    EXPECT_TRUE(carte.EnMarche());
}

}  // namespace
}  // namespace kalvix
