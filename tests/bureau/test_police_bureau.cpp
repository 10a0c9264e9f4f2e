// The font window on a real display (Xvfb and openbox, see sous_x.sh), driven
// with real X events: xdotool presses the keys and the mouse buttons, and
// every event goes through the X server and the window's own routing, as a
// user's do. The test only reads where the controls are.
//  - the grid does not move: after Ctrl+C ("copié" shows), after a click,
//    after Page Down and Ctrl+V ("— modifié" shows), clicks 2 pixels inside
//    the far corners of the grid as it first was turn the corner points;
//  - "Exporter la police..." with a font too long for the board warns first:
//    No (the default, Enter) writes nothing; Yes leads to the file dialog,
//    and the file written imports back into an editor.

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <tuple>

#include "config/EcrivainFichier.h"
#include "config/FichierPolice.h"
#include "support/DossierTemporaire.h"
#include "support/PolicesEssai.h"
#include "tests/ui/AideTestsUi.h"
#include "ui/document/DocumentConfiguration.h"
#include "ui/police/FenetrePolice.h"
#include "ui/police/GrillePolice.h"

namespace kalvix {
namespace {

// Runs xdotool with `arguments` and waits for it: its events are then in
// the X server's queue.
void Xdotool(const QStringList& arguments) {
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), arguments);
    ASSERT_TRUE(xdotool.waitForFinished(30000)) << arguments.join(' ').toStdString();
    ASSERT_EQ(xdotool.exitCode(), 0) << xdotool.readAllStandardError().toStdString();
}

void Touches(const QString& touches) { Xdotool({QStringLiteral("key"), touches}); }

// A click at `point` of `widget`, placed from its window's own X window: the
// X server knows where the window manager has put it, even before Qt does.
void Cliquer(QWidget* widget, QPoint point) {
    QWidget* fenetre = widget->window();
    const QPoint dansFenetre = widget->mapTo(fenetre, point);
    Xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"),
             QString::number(fenetre->winId()), QString::number(dansFenetre.x()),
             QString::number(dansFenetre.y()), QStringLiteral("click"), QStringLiteral("1")});
}

void Cliquer(QWidget* widget) { Cliquer(widget, widget->rect().center()); }

class PoliceAuBureau : public ::testing::Test {
  protected:
    void SetUp() override {
        if (QGuiApplication::platformName() != QStringLiteral("xcb"))
            GTEST_SKIP() << "sans écran X";
        fenetre_.resize(640, 560);
        fenetre_.show();
        fenetre_.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&fenetre_));
        ASSERT_TRUE(QTest::qWaitFor([this] { return fenetre_.Grille()->hasFocus(); }, 10000));
    }

    DocumentConfiguration document_;
    FenetrePolice fenetre_{document_};
};

TEST_F(PoliceAuBureau, UnCollageLaisseLaGrilleEnPlace) {
    GrillePolice* grille = fenetre_.Grille();
    // Two points 2 pixels inside the grid's outer corners, as it is now: a
    // grid moved or shrunk by a few pixels misses one of them.
    const int demi = (grille->CentrePoint(1, 0) - grille->CentrePoint(0, 0)).x() / 2;
    const QPoint coinHaut = grille->CentrePoint(0, 0) - QPoint(demi - 2, demi - 2);
    const QPoint coinBas = grille->CentrePoint(4, 6) + QPoint(demi - 3, demi - 3);
    const QPoint hautDansFenetre = grille->mapTo(&fenetre_, coinHaut);
    const QPoint basDansFenetre = grille->mapTo(&fenetre_, coinBas);

    // Points turned by real clicks at those two places, on glyph `g`.
    auto cliquerLesCoins = [&](int g) {
        const auto index = static_cast<std::size_t>(g);
        RangeesGlyphe attendu = document_.PoliceCarte().glyphes[index];
        for (const auto& [place, x, y] :
             {std::tuple{hautDansFenetre, 0, 0}, std::tuple{basDansFenetre, 4, 6}}) {
            PoserPoint(attendu, x, y, !PointAllume(attendu, x, y));
            // What the last key or click changed in the layout is done
            // before the click comes.
            QCoreApplication::sendPostedEvents();
            Cliquer(&fenetre_, place);
            ASSERT_TRUE(QTest::qWaitFor(
                [&] { return document_.PoliceCarte().glyphes[index] == attendu; }, 10000))
                << "point (" << x << ", " << y << ") du glyphe " << g;
        }
    };

    // Glyph 0 copied by the keyboard ("copié" shows), then clicked on.
    const RangeesGlyphe source = PoliceIntegree().glyphes[0];
    auto* etat = test::Controle<QLabel>(fenetre_, "LabelEtat");
    Touches(QStringLiteral("ctrl+c"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !etat->text().isEmpty(); }, 10000));
    cliquerLesCoins(0);
    // Pasted onto glyph 1 (Page Down), which shows "— modifié", then
    // clicked on.
    Touches(QStringLiteral("Next"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return fenetre_.GlypheChoisi() == 1; }, 10000));
    Touches(QStringLiteral("ctrl+v"));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return document_.PoliceCarte().glyphes[1] == source; }, 10000));
    cliquerLesCoins(1);
}

TEST_F(PoliceAuBureau, UnePoliceTropLongueSExporteApresAvertissement) {
    test::DossierTemporaire dossier;
    const Police longue = test::PoliceALaBorneQuiNeTientPas();
    EcrivainFichierStandard ecrivain;
    EnregistrerPolice(ecrivain, dossier / "longue.kalvixpolice", longue);
    ASSERT_TRUE(fenetre_.ImporterPolice(dossier / "longue.kalvixpolice"));
    ASSERT_TRUE(fenetre_.TableTropLongue());
    auto* exporter = test::Controle<QPushButton>(fenetre_, "BoutonExporter");

    // Enter on the warning: No, the default. The command then ends, with
    // no file dialog (the test gets back only once the command has ended).
    bool avertie = false;
    {
        test::ActionSurModale entree([&](QWidget* modale) {
            avertie = qobject_cast<QMessageBox*>(modale) != nullptr;
            Touches(QStringLiteral("Return"));
        });
        // What the import changed in the layout is done before the click comes.
        QCoreApplication::sendPostedEvents();
        Cliquer(exporter);
        ASSERT_TRUE(QTest::qWaitFor([&] { return entree.Faite(); }, 40000));
        ASSERT_TRUE(
            QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; }, 10000));
    }
    EXPECT_TRUE(avertie);
    EXPECT_FALSE(std::filesystem::exists(dossier / "copie.kalvixpolice"));
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenetre_));

    // Yes, clicked: the file dialog, where the name is typed. The boxes are
    // answered from a timer, which runs inside their own event loops; past
    // half a minute a box left open is hidden, so the test fails, not hangs.
    const auto copie = dossier / "copie.kalvixpolice";
    bool oui = false;
    bool nomTape = false;
    QElapsedTimer chrono;
    chrono.start();
    QTimer sonde;
    QObject::connect(&sonde, &QTimer::timeout, [&] {
        QWidget* modale = QApplication::activeModalWidget();
        if (modale == nullptr || !modale->isVisible()) return;
        if (chrono.elapsed() > 30000) {
            modale->hide();
        } else if (auto* boite = qobject_cast<QMessageBox*>(modale); boite && !oui) {
            oui = true;
            QCoreApplication::sendPostedEvents();
            Cliquer(boite->button(QMessageBox::Yes));
        } else if (qobject_cast<QFileDialog*>(modale) && modale->isActiveWindow() && !nomTape) {
            nomTape = true;
            Xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"),
                     QString::fromStdString(copie.string())});
            Touches(QStringLiteral("Return"));
        }
    });
    sonde.start(20);
    QCoreApplication::sendPostedEvents();
    Cliquer(exporter);
    ASSERT_TRUE(QTest::qWaitFor([&] { return std::filesystem::exists(copie); }, 40000));
    EXPECT_TRUE(oui);
    EXPECT_TRUE(nomTape);
    sonde.stop();
    DocumentConfiguration autre;
    FenetrePolice seconde(autre);
    ASSERT_TRUE(seconde.ImporterPolice(copie));
    EXPECT_EQ(seconde.PoliceEditee(), longue);
}

}  // namespace
}  // namespace kalvix
