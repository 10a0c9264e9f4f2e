// The emulated screen as a television shows it (the woven frame kept 4:3 at
// any size, the x1 / x2 view, the safe areas' names off the text), its
// manners beside the main window, the stale Kalvix.HEX, and the status bar's
// note for the characters the board cannot show. Pictures go to
// <build>/captures.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSlider>
#include <QStatusBar>
#include <QTest>
#include <filesystem>

#include "support/Gpasm.h"
#include "tests/ui/AideTestsUi.h"
#include "ui/document/DocumentConfiguration.h"
#include "ui/emulation/EcranTele.h"
#include "ui/emulation/FenetreEmulation.h"
#include "ui/emulation/ZoneAvertissements.h"
#include "ui/principale/PanneauCentral.h"
#include "ui/principale/TForm1.h"

namespace kalvix {
namespace {

using test::Controle;

bool AttendreImage(FenetreEmulation& ecran) {
    return QTest::qWaitFor(
        [&] { return ecran.NumeroDemande() > 0 && ecran.NumeroMontre() == ecran.NumeroDemande(); },
        20000);
}

EcranTele* Tele(FenetreEmulation& fenetre) {
    return static_cast<EcranTele*>(Controle<QWidget>(fenetre, "EcranTele"));
}

bool Noir(QRgb c) { return qRed(c) < 20 && qGreen(c) < 20 && qBlue(c) < 20; }

// The live screen showing message 1 of `p`.
class Ecran : public ::testing::Test {
  protected:
    // The document edited: the screen follows.
    void Modifier(const ParametresOsd& p) { document_.Modifier(p, QStringLiteral("essai")); }
    void Montrer(const ParametresOsd& p, QSize taille = {900, 760}) {
        Modifier(p);
        fenetre_.resize(taille);
        fenetre_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre_));
        ASSERT_TRUE(AttendreImage(fenetre_)) << fenetre_.TexteEtat().toStdString();
    }
    static ParametresOsd Antenne() {
        ParametresOsd p;
        p.messages[0] = "ANTENNE 2";
        p.choixMessage = 1;
        return p;
    }

    test::DossierTemporaire dossier_;
    DocumentConfiguration document_;
    FenetreEmulation fenetre_{document_, dossier_.Chemin()};
};

TEST_F(Ecran, LImageGardeSesQuatreTiersATouteTaille) {
    Montrer(Antenne());
    EXPECT_EQ(fenetre_.Selecteur(), 1);  // the main window's choice
    const QSize tailles[] = {{1366, 768}, {700, 900}, {1300, 480}, {560, 520}};
    for (const QSize& taille : tailles) {
        SCOPED_TRACE(taille.width());
        fenetre_.resize(taille);
        EcranTele* tele = Tele(fenetre_);
        // The picture follows the window's size once the layout has run.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return fenetre_.size() == taille.expandedTo(fenetre_.minimumSizeHint()); },
            10000));
        QCoreApplication::processEvents();
        const QImage image = fenetre_.ImageEcran();
        EXPECT_EQ(image.size(), tele->size());
        const QRectF r = EcranTele::RectangleImage(image.size());
        EXPECT_NEAR(r.width() / r.height(), 4.0 / 3.0, 0.01);
        // Fills one side of the widget, centred on the other, black bars around.
        EXPECT_TRUE(qAbs(r.width() - image.width()) < 1 || qAbs(r.height() - image.height()) < 1);
        if (r.left() >= 2) {
            EXPECT_TRUE(Noir(image.pixel(0, image.height() / 2)));
            EXPECT_TRUE(Noir(image.pixel(image.width() - 1, image.height() / 2)));
        }
        if (r.top() >= 2) {
            EXPECT_TRUE(Noir(image.pixel(image.width() / 2, 0)));
            EXPECT_TRUE(Noir(image.pixel(image.width() / 2, image.height() - 1)));
        }
        // The test card's grey border inside.
        EXPECT_FALSE(
            Noir(image.pixel(QPointF(r.left() + r.width() * 0.03, r.center().y()).toPoint())));
        // The "A": its top-left cell lit, in both fields' rows.
        const double us = (4 + 3 * 10) * 0.4 + 0.2;
        for (double moitie : {0.25, 0.75}) {
            const QPointF a = EcranTele::Point(image.size(), us, 8 + 2 * 12 + 2 * 3 + moitie);
            EXPECT_EQ(image.pixel(a.toPoint()), qRgb(255, 255, 255)) << moitie;
        }
        if (taille == QSize(1366, 768)) {
            fenetre_.grab().save(test::DossierCaptures() + "/ecran_tele_1366x768_ajustee.png");
        }
    }
    // The warnings area keeps its height whatever it says: the picture does not move.
    auto* zone = Controle<QWidget>(fenetre_, "ZoneAvertissements");
    const int hauteur = zone->height();
    const QRect place = Tele(fenetre_)->geometry();
    ParametresOsd bas = Antenne();
    bas.hauteur = 10;
    bas.posVert = 145;
    Modifier(bas);
    ASSERT_TRUE(AttendreImage(fenetre_));
    for (int i = 0; i < 3; ++i) fenetre_.AvancerTrame();
    QCoreApplication::processEvents();
    EXPECT_GE(fenetre_.TexteAvertissements().count('\n'), 3);
    EXPECT_EQ(zone->height(), hauteur);
    EXPECT_EQ(Tele(fenetre_)->geometry(), place);
    fenetre_.grab().save(test::DossierCaptures() + "/ecran_tele_avertissements.png");
}

TEST_F(Ecran, VueFois1EtFois2UnPointOuDeuxParLigneDeLImage) {
    Montrer(Antenne(), {1366, 768});
    auto* vue = Controle<QComboBox>(fenetre_, "ComboBoxVue");
    ASSERT_NE(vue, nullptr);
    const struct {
        int element;
        QSize taille;
        const char* capture;
    } cas[] = {{1, {768, 576}, "ecran_tele_x1"}, {2, {1536, 1152}, "ecran_tele_x2"}};
    for (const auto& c : cas) {
        vue->setCurrentIndex(c.element);
        QCoreApplication::processEvents();
        const QImage image = fenetre_.ImageEcran();
        ASSERT_EQ(image.size(), c.taille);
        // One frame row is one (two) screen rows: a row of the A (its third,
        // where the left stroke is lit) is 2 field lines, 4 frame rows from
        // both fields, 4 x k screen rows; the firmware's line under it stays dark.
        const int k = c.element;
        const QPointF a =
            EcranTele::Point(image.size(), (4 + 3 * 10) * 0.4 + 0.2, 8 + 2 * 12 + 2 * 3);
        for (int y = 0; y < 4 * k; ++y)
            EXPECT_EQ(image.pixel(int(a.x()), int(a.y()) + y), qRgb(255, 255, 255)) << y;
        EXPECT_NE(image.pixel(int(a.x()), int(a.y()) + 4 * k), qRgb(255, 255, 255));
        image.save(test::DossierCaptures() + "/" + c.capture + ".png");
        fenetre_.grab().save(test::DossierCaptures() + "/" + c.capture + "_fenetre.png");
    }
    vue->setCurrentIndex(0);
    QCoreApplication::processEvents();
    EXPECT_LT(fenetre_.ImageEcran().width(), 1366);
}

// The names of the safe areas never lie on the text, wherever it is.
TEST_F(Ecran, LesNomsDesZonesSurNulTexte) {
    ParametresOsd p;
    p.messages = {"MMMMMMMMMMM", "MMMMMMMMMMM", "MMMMMMMMMMM", "", "", ""};
    Montrer(p);
    const struct {
        int choix, posVert, posHor, hauteur;
    } cas[] = {{0, 12, 10, 2},   // the first-run text, scrolling in
               {1, 12, 6, 1},    // top left, in the margin
               {2, 135, 26, 1},  // bottom right
               {3, 60, 15, 2}};  // nothing lit
    for (const auto& c : cas) {
        SCOPED_TRACE(c.posVert);
        p.choixMessage = c.choix;
        p.posVert = c.posVert;
        p.posHor = c.posHor;
        p.hauteur = c.hauteur;
        Modifier(p);
        ASSERT_TRUE(AttendreImage(fenetre_));
        for (int i = 0; i < (c.choix == 0 ? 200 : 3); ++i) fenetre_.AvancerTrame();
        const QSize taille = Tele(fenetre_)->size();
        const auto noms = Tele(fenetre_)->NomsZones(taille);
        EXPECT_EQ(noms.size(), 2u);
        // The text as drawn without frames: no lit pixel under a name.
        Controle<QCheckBox>(fenetre_, "CaseZonesSures")->setChecked(false);
        const QImage sans = fenetre_.ImageEcran();
        Controle<QCheckBox>(fenetre_, "CaseZonesSures")->setChecked(true);
        for (const auto& n : noms) {
            const QRect r = n.place.toAlignedRect().intersected(sans.rect());
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    ASSERT_NE(sans.pixel(x, y), qRgb(255, 255, 255))
                        << n.nom.toStdString() << " at " << x << "," << y;
        }
        fenetre_.ImageEcran().save(test::DossierCaptures() +
                                   QStringLiteral("/ecran_tele_noms_%1.png").arg(c.choix));
    }
}

// At any size of the picture the two names stand apart, even when their
// bands are thinner than their type, each on a dark ground of its own that
// the test card's colours (navy among them) show through only faintly.
TEST_F(Ecran, LesNomsDesZonesNeSeChevauchentPasEtRestentLisibles) {
    Montrer(Antenne());
    const EcranTele* tele = Tele(fenetre_);
    for (const QSize taille :
         {QSize(160, 120), QSize(320, 240), QSize(640, 480), QSize(1280, 960)}) {
        SCOPED_TRACE(taille.width());
        const auto noms = tele->NomsZones(taille);
        ASSERT_EQ(noms.size(), 2u);
        // The ink of a name in a band thinner than its type spills over.
        const auto encre = [](const auto& n) {
            const double deborde = std::max(0.0, (n.taillePolice + 2 - n.place.height()) / 2);
            return n.place.adjusted(0, -deborde, 0, deborde);
        };
        EXPECT_FALSE(encre(noms[0]).intersects(encre(noms[1])))
            << noms[0].nom.toStdString() << " / " << noms[1].nom.toStdString();
        QImage image(taille, QImage::Format_RGB32);
        QPainter p(&image);
        tele->Dessiner(p, taille);
        p.end();
        for (const auto& n : noms) {
            const QPoint coin = n.place.topLeft().toPoint() + QPoint(1, 1);
            const QRgb fond = image.pixel(coin);
            EXPECT_LT(qGray(fond), 60) << n.nom.toStdString() << " " << qRed(fond) << ","
                                       << qGreen(fond) << "," << qBlue(fond);
        }
        image.save(test::DossierCaptures() +
                   QStringLiteral("/ecran_tele_noms_%1.png").arg(taille.width()));
    }
}

// The warnings area: no scroll bar while its lines fit, four whole lines
// without one, a scroll bar only beyond.
TEST(ZoneAvertissements, QuatreLignesEntieresEtUneBarreSeulementAuDela) {
    QWidget fenetre;
    auto* zone = new ZoneAvertissements(&fenetre);
    zone->resize(600, zone->height());
    fenetre.resize(600, zone->height());
    fenetre.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre));
    const struct {
        const char* fichier;
        const char* avertissements;
        bool barre;
    } cas[] = {
        {"", "", false},
        {"Kalvix.HEX n'est pas la configuration en cours.", "un\ndeux\ntrois", false},
        {"", "un\ndeux\ntrois\nquatre", false},
        {"Kalvix.HEX n'est pas la configuration en cours.", "un\ndeux\ntrois\nquatre", true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.avertissements);
        zone->FixerMessageFichier(QString::fromUtf8(c.fichier));
        zone->FixerAvertissements(QString::fromUtf8(c.avertissements));
        QCoreApplication::processEvents();
        EXPECT_EQ(zone->verticalScrollBar()->isVisible(), c.barre);
        if (!c.barre) {
            // The last line whole: the lines' height at the area's width fits.
            EXPECT_LE(zone->widget()->heightForWidth(zone->viewport()->width()),
                      zone->viewport()->height());
        }
    }
    fenetre.grab().save(test::DossierCaptures() + QStringLiteral("/zone_avertissements.png"));
}

class EcranEtFenetre : public ::testing::Test {
  protected:
    void SetUp() override {
        fenetre_.ouvrirAide = [this](QWidget* proprietaire) {
            ++aides_;
            proprietaireAide_ = proprietaire;
        };
        fenetre_.move(0, 0);
        fenetre_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre_));
    }
    void TearDown() override {
        if (fenetre_.EcranEmule()) fenetre_.EcranEmule()->close();
    }
    // Ctrl+E in a message box of the main window (shortcuts go to the active window).
    FenetreEmulation* Ouvrir() {
        fenetre_.activateWindow();
        if (!QTest::qWaitForWindowActive(&fenetre_)) return nullptr;
        Controle<QLineEdit>(fenetre_, "EditMessage2")->setFocus();
        QTest::keyClick(Controle<QLineEdit>(fenetre_, "EditMessage2"), Qt::Key_E,
                        Qt::ControlModifier);
        FenetreEmulation* ecran = fenetre_.EcranEmule();
        if (ecran && !QTest::qWaitForWindowActive(ecran)) return nullptr;
        return ecran;
    }

    test::MagasinTemporaire magasin_;
    test::DossierTemporaire travail_;
    test::DossierCourant courant_{travail_.Chemin()};
    TForm1 fenetre_;
    int aides_ = 0;
    QWidget* proprietaireAide_ = nullptr;
};

TEST_F(EcranEtFenetre, CtrlEOuvreACoteSurLEcranPuisEchapFermeEtLaPlaceResteGardee) {
    FenetreEmulation* ecran = Ouvrir();
    ASSERT_NE(ecran, nullptr);
    EXPECT_TRUE(ecran->isVisible());
    EXPECT_EQ(ecran->windowTitle(), QString::fromUtf8(" Écran émulé de la carte"));
    EXPECT_EQ(Controle<QLineEdit>(fenetre_, "EditMessage2")->text(), QStringLiteral("MESSAGE 2 *"));
    const QRect bureau = fenetre_.screen()->availableGeometry();
    const QRect principale = fenetre_.frameGeometry();
    const QRect place = ecran->frameGeometry();
    EXPECT_TRUE(bureau.contains(place)) << place.x() << "," << place.y() << " " << place.width();
    // The main window at the left edge: the screen goes on its right, as
    // far from it as the screen allows, tops aligned.
    EXPECT_GT(place.left(), principale.left());
    EXPECT_TRUE(place.left() > principale.right() || place.right() == bureau.right());
    EXPECT_EQ(place.top(), principale.top());

    // F1 opens the help over it; Escape closes it.
    QTest::keyClick(Controle<QComboBox>(*ecran, "ComboBoxSelecteur"), Qt::Key_F1);
    EXPECT_EQ(aides_, 1);
    EXPECT_EQ(proprietaireAide_, ecran);
    ecran->move(place.topLeft() - QPoint(40, 0));
    ecran->resize(ecran->minimumSizeHint() + QSize(10, 20));
    const QRect deplacee = ecran->frameGeometry();
    QTest::keyClick(Controle<QComboBox>(*ecran, "ComboBoxSource"), Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return fenetre_.EcranEmule() == nullptr; }, 10000));

    // Opened again: where it was left.
    ecran = Ouvrir();
    ASSERT_NE(ecran, nullptr);
    EXPECT_EQ(ecran->frameGeometry(), deplacee);
}

TEST_F(EcranEtFenetre, LeSelecteurSuitAfficherEtMontreLesMessages) {
    Controle<QLineEdit>(fenetre_, "EditMessage1")->setText(QStringLiteral("ANTENNE 2"));
    Controle<QLineEdit>(fenetre_, "EditMessage4")->setText(QString());
    test::ChoisirAffichage(fenetre_, 1);
    FenetreEmulation* ecran = Ouvrir();
    ASSERT_NE(ecran, nullptr);
    auto* selecteur = Controle<QComboBox>(*ecran, "ComboBoxSelecteur");
    EXPECT_EQ(ecran->Selecteur(), 1);
    EXPECT_EQ(selecteur->itemText(1), QStringLiteral("1 : ANTENNE 2"));
    EXPECT_EQ(selecteur->itemText(4), QStringLiteral("4 : (vide)"));
    EXPECT_TRUE(selecteur->itemText(0).startsWith(QStringLiteral("0 : BONJOUR")));
    EXPECT_EQ(selecteur->itemText(7), QStringLiteral("7 : pas de texte (entrées en l'air)"));

    test::ChoisirAffichage(fenetre_, 3);
    EXPECT_EQ(ecran->Selecteur(), 3);
    // The user looks at another position: an edit elsewhere leaves it there.
    selecteur->setCurrentIndex(5);
    Controle<QLineEdit>(fenetre_, "EditMessage1")->setText(QStringLiteral("ANTENNE 3"));
    EXPECT_EQ(ecran->Selecteur(), 5);
    EXPECT_EQ(selecteur->itemText(1), QStringLiteral("1 : ANTENNE 3"));
    test::ChoisirAffichage(fenetre_, 0);
    EXPECT_EQ(ecran->Selecteur(), 0);
}

TEST_F(EcranEtFenetre, UnKalvixHexQuiNEstPasLaConfigurationEnCoursEstSignale) {
    if (test::CheminGpasm().empty()) GTEST_SKIP() << "gpasm absent";
    std::filesystem::copy_file(std::filesystem::path(KALVIX_SOURCE_DIR) / "examples" / "asm.bat",
                               travail_ / "asm.bat");
    const auto generer = [this] {
        test::RepondeurBoites repondeur;
        QTest::mouseClick(Controle<QPushButton>(fenetre_, "BoutonGenerer"), Qt::LeftButton);
    };
    generer();
    ASSERT_TRUE(std::filesystem::is_regular_file(travail_ / "Kalvix.HEX"));
    FenetreEmulation* ecran = Ouvrir();
    ASSERT_NE(ecran, nullptr);
    ecran->ChoisirSource(SourceEcran::FichierHex);
    EXPECT_TRUE(ecran->EnMarche()) << ecran->TexteEtat().toStdString();
    EXPECT_EQ(ecran->MessageFichier(), QString());
    auto* label = Controle<QLabel>(*ecran, "LabelFichierPerime");
    EXPECT_FALSE(label->isVisible());

    const QString attendu = QString::fromUtf8(
        "Kalvix.HEX ne correspond pas à la configuration en cours (Générer pour le mettre à "
        "jour)");
    // A message not on show, then a slider: the file is out of date.
    Controle<QLineEdit>(fenetre_, "EditMessage5")->setText(QStringLiteral("NOUVEAU"));
    EXPECT_EQ(ecran->MessageFichier(), attendu);
    EXPECT_TRUE(label->isVisible());
    ecran->grab().save(test::DossierCaptures() + "/ecran_tele_hex_perime.png");
    // Undone: the file is the configuration again.
    Controle<QLineEdit>(fenetre_, "EditMessage5")->setText(QStringLiteral("MESSAGE 5 *"));
    EXPECT_EQ(ecran->MessageFichier(), QString());
    Controle<QSlider>(fenetre_, "TBposHor")->setValue(20);
    EXPECT_EQ(ecran->MessageFichier(), attendu);

    generer();
    EXPECT_EQ(ecran->MessageFichier(), QString());
    EXPECT_FALSE(label->isVisible());
    // The live source says nothing of the file.
    Controle<QSlider>(fenetre_, "TBposHor")->setValue(21);
    ecran->ChoisirSource(SourceEcran::ConfigurationEnCours);
    EXPECT_EQ(ecran->MessageFichier(), QString());
}

TEST_F(EcranEtFenetre, UnCaractereSansGlypheEstNommeDansLaBarreDEtat) {
    auto* panneau = fenetre_.findChild<PanneauCentral*>(QStringLiteral("PanneauCentral"));
    ASSERT_NE(panneau, nullptr);
    auto* boite = Controle<QLineEdit>(fenetre_, "EditMessage3");
    const struct {
        const char* cas;
        QString tape;
        QString colle;
        QString note;
    } cas[] = {
        {"tape", QString::fromUtf8("ç"), QString(),
         QString::fromUtf8("« ç » n'existe pas sur la carte : remplacé par une espace")},
        {"colle", QString(), QStringLiteral("A-B:C-"),
         QString::fromUtf8("« - », « : » n'existent pas sur la carte : remplacés par des espaces")},
        // Not even in Windows-1252: named as typed.
        {"hors 1252", QString::fromUtf8("✓"), QString(),
         QString::fromUtf8("« ✓ » n'existe pas sur la carte : remplacé par une espace")},
        {"sans rien", QStringLiteral("a"), QString(), QString()},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        boite->clear();
        panneau->MontrerNote(QString(), 1);
        EXPECT_TRUE(QTest::qWaitFor([&] { return panneau->Note().isEmpty(); }, 10000));
        boite->setFocus();
        if (!c.tape.isEmpty()) test::Taper(boite, c.tape);
        if (!c.colle.isEmpty()) {
            QApplication::clipboard()->setText(c.colle);
            QTest::keyClick(boite, Qt::Key_V, Qt::ControlModifier);
        }
        EXPECT_EQ(panneau->Note(), c.note);
        if (!c.note.isEmpty()) {
            EXPECT_EQ(panneau->TexteAffiche(), c.note);
        }
        if (QString(c.cas) == "tape") {
            EXPECT_EQ(boite->text(), QStringLiteral(" "));
            Controle<QStatusBar>(fenetre_, "StatusBar1")
                ->grab()
                .save(test::DossierCaptures() + "/note_caractere_remplace.png");
        }
    }
    // The note goes by itself.
    test::Taper(boite, QString::fromUtf8("ç"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return panneau->Note().isEmpty(); }, 10000));
}

}  // namespace
}  // namespace kalvix
