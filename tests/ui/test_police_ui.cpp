// The font window on the real main window: pixels clicked in its grid change
// the configuration's font, the emulated board draws them, a saved
// configuration keeps them; keys, shifts, copy and paste; a font too long is
// shown in red and not handed to the configuration. On a document alone:
// each edit is one named step of the document's history, which the
// window's keys undo and redo; a font too long for the board goes out to a
// file after a warning and comes back; the grid stays still. A stored font
// that cannot be used survives a close, with a copy of the store. Pictures
// go to <build>/captures.

#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QUndoStack>
#include <filesystem>
#include <string>
#include <utility>

#include "config/EcrivainFichier.h"
#include "config/FichierPolice.h"
#include "police/TextePolice.h"
#include "support/Gpasm.h"
#include "support/PolicesEssai.h"
#include "tests/ui/AideTestsUi.h"
#include "ui/document/DocumentConfiguration.h"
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
    {
        test::RepondeurBoites oui(QMessageBox::Yes);
        police->RetablirPolice();
        EXPECT_EQ(oui.boites.size(), 1u);
    }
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
    const Police avant = fenetre_.Parametres().police;
    {
        test::RepondeurBoites oui(QMessageBox::Yes);
        test::Controle<QPushButton>(*police, "BoutonRetablirPolice")->click();
    }
    EXPECT_EQ(fenetre_.Parametres().police, PoliceIntegree());
    // The box gone, the font window is the active one again (as the desktop
    // does); Ctrl+Z there: the main window's font comes back too.
    police->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(police));
    QTest::keyClick(police->Grille(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(police->PoliceEditee(), avant);
    EXPECT_EQ(fenetre_.Parametres().police, avant);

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

    // Ctrl+Z drops the draft too long: back to the last font that fits,
    // which the configuration has, its history as it was.
    const int pas = fenetre_.Document().Historique().index();
    QTest::keyClick(police->Grille(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(police->TableTropLongue());
    EXPECT_EQ(police->PoliceEditee(), derniereQuiTient);
    EXPECT_EQ(fenetre_.Document().Historique().index(), pas);
    EXPECT_FALSE(label->styleSheet().contains(QStringLiteral("#c00000")));
}

// The font window on a document alone, active as the user's window.
class PoliceDuDocument : public ::testing::Test {
  protected:
    void SetUp() override {
        fenetre_.resize(640, 560);
        fenetre_.show();
        fenetre_.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&fenetre_));
        fenetre_.ChoisirGlyphe(static_cast<int>(kA));
    }
    QPoint Point(int x, int y) const { return fenetre_.Grille()->CentrePoint(x, y); }
    void Touches(Qt::Key touche, Qt::KeyboardModifiers modificateurs) {
        QTest::keyClick(fenetre_.Grille(), touche, modificateurs);
    }
    const QUndoStack& Historique() const { return document_.Historique(); }
    const RangeesGlyphe& A() const { return document_.PoliceCarte().glyphes[kA]; }

    DocumentConfiguration document_;
    FenetrePolice fenetre_{document_};
};

TEST_F(PoliceDuDocument, UnTraitEstUnPasQueCtrlZDefait) {
    GrillePolice* grille = fenetre_.Grille();
    ASSERT_EQ(A()[1], 0x11);
    // Pressed on (1, 1), dragged over (2, 1) and (3, 1): three points, one step.
    QTest::mousePress(grille, Qt::LeftButton, {}, Point(1, 1));
    QTest::mouseMove(grille, Point(2, 1));
    QTest::mouseMove(grille, Point(3, 1));
    QTest::mouseRelease(grille, Qt::LeftButton, {}, Point(3, 1));
    EXPECT_EQ(A()[1], 0x1F);
    EXPECT_EQ(Historique().count(), 1);
    EXPECT_EQ(Historique().undoText(), QStringLiteral("tracer sur le caractère"));
    // The next stroke is a step of its own.
    QTest::mouseClick(grille, Qt::LeftButton, {}, Point(0, 0));
    EXPECT_EQ(A()[0], 0x1E);
    EXPECT_EQ(Historique().count(), 2);

    // Ctrl+Z in the font window: one stroke, then the other; the grid redrawn.
    Touches(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(A()[0], 0x0E);
    EXPECT_EQ(A()[1], 0x1F);
    Touches(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(document_.PoliceCarte(), PoliceIntegree());
    EXPECT_EQ(grille->Glyphe(), PoliceIntegree().glyphes[kA]);
    EXPECT_FALSE(fenetre_.ActionAnnuler()->isEnabled());
    // Ctrl+Shift+Z and Ctrl+Y redo them.
    EXPECT_TRUE(fenetre_.ActionRetablir()->isEnabled());
    Touches(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(A()[1], 0x1F);
    EXPECT_EQ(A()[0], 0x0E);
    Touches(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(A()[0], 0x1E);
    EXPECT_EQ(grille->Glyphe(), A());
    EXPECT_FALSE(fenetre_.ActionRetablir()->isEnabled());
}

TEST_F(PoliceDuDocument, ToutRetablirDemandeSiDesDessinsSePerdentEtEstUnPas) {
    auto* bouton = test::Controle<QPushButton>(fenetre_, "BoutonRetablirPolice");
    {
        // Nothing would be lost: no question, no step.
        test::RepondeurBoites repondeur(QMessageBox::Yes);
        bouton->click();
        EXPECT_TRUE(repondeur.boites.empty());
        EXPECT_EQ(Historique().count(), 0);
    }
    fenetre_.Decaler(Sens::Bas);
    EXPECT_EQ(Historique().undoText(), QStringLiteral("décaler le caractère"));
    const Police decalee = document_.PoliceCarte();

    // Asked, No by default: the font stays.
    QMessageBox::StandardButton parDefaut = QMessageBox::NoButton;
    QMessageBox::StandardButtons boutons;
    {
        test::ActionSurModale non([&](QWidget* modale) {
            auto* boite = qobject_cast<QMessageBox*>(modale);
            if (boite == nullptr) return;
            parDefaut = boite->standardButton(boite->defaultButton());
            boutons = boite->standardButtons();
            boite->button(QMessageBox::No)->click();
        });
        bouton->click();
        EXPECT_TRUE(non.Faite());
    }
    EXPECT_EQ(parDefaut, QMessageBox::No);
    EXPECT_EQ(boutons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(document_.PoliceCarte(), decalee);
    EXPECT_EQ(Historique().count(), 1);

    // Yes: the built-in font, one step, which Ctrl+Z takes back.
    {
        test::RepondeurBoites oui(QMessageBox::Yes);
        bouton->click();
        EXPECT_EQ(oui.boites.size(), 1u);
    }
    EXPECT_EQ(document_.PoliceCarte(), PoliceIntegree());
    EXPECT_EQ(Historique().count(), 2);
    EXPECT_EQ(Historique().undoText(), QStringLiteral("rétablir toute la police"));
    // The box gone, the font window is the active one again (as the desktop does).
    fenetre_.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenetre_));
    Touches(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(document_.PoliceCarte(), decalee);
    EXPECT_EQ(fenetre_.PoliceEditee(), decalee);
}

TEST_F(PoliceDuDocument, UneImportationEstUnPas) {
    test::DossierTemporaire dossier;
    Police importee = PoliceIntegree();
    importee.glyphes[kA] = DecalerGlyphe(importee.glyphes[kA], Sens::Haut);
    EcrivainFichierStandard ecrivain;
    EnregistrerPolice(ecrivain, dossier / "haute.kalvixpolice", importee);

    ASSERT_TRUE(fenetre_.ImporterPolice(dossier / "haute.kalvixpolice"));
    EXPECT_EQ(document_.PoliceCarte(), importee);
    EXPECT_EQ(Historique().count(), 1);
    EXPECT_EQ(Historique().undoText(), QStringLiteral("importer une police"));
    Touches(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(document_.PoliceCarte(), PoliceIntegree());
    EXPECT_EQ(fenetre_.PoliceEditee(), PoliceIntegree());
}

// A font too long for the board: imported into the editor, exported after a
// warning only, and the exported file imports back into an editor.
TEST_F(PoliceDuDocument, UnePoliceTropLongueSExporteApresAvertissementEtSeReimporte) {
    test::DossierTemporaire dossier;
    const Police longue = test::PoliceALaBorneQuiNeTientPas();
    EcrivainFichierStandard ecrivain;
    EnregistrerPolice(ecrivain, dossier / "longue.kalvixpolice", longue);
    ASSERT_TRUE(fenetre_.ImporterPolice(dossier / "longue.kalvixpolice"));
    EXPECT_TRUE(fenetre_.TableTropLongue());
    EXPECT_EQ(fenetre_.PoliceEditee(), longue);
    EXPECT_EQ(document_.PoliceCarte(), PoliceIntegree());  // the last font that fits

    const auto copie = dossier / "copie.kalvixpolice";
    {
        test::RepondeurBoites non(QMessageBox::No);
        EXPECT_FALSE(fenetre_.ExporterPolice(copie));
        ASSERT_EQ(non.boites.size(), 1u);
        EXPECT_EQ(non.boites[0].icone, QMessageBox::Warning);
        EXPECT_EQ(non.boites[0].boutons, QMessageBox::Yes | QMessageBox::No);
        EXPECT_TRUE(non.boites[0].texte.contains(QStringLiteral("251 lignes, 1 de trop")))
            << non.boites[0].texte.toStdString();
    }
    EXPECT_FALSE(std::filesystem::exists(copie));
    {
        test::RepondeurBoites oui(QMessageBox::Yes);
        EXPECT_TRUE(fenetre_.ExporterPolice(copie));
        EXPECT_EQ(oui.boites.size(), 1u);
    }
    DocumentConfiguration autre;
    FenetrePolice seconde(autre);
    ASSERT_TRUE(seconde.ImporterPolice(copie));
    EXPECT_EQ(seconde.PoliceEditee(), longue);
    EXPECT_TRUE(seconde.TableTropLongue());

    // A font that fits goes without a question. (The boxes gone, the font
    // window is the active one again, as the desktop does.)
    fenetre_.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenetre_));
    Touches(Qt::Key_Z, Qt::ControlModifier);
    ASSERT_FALSE(fenetre_.TableTropLongue());
    test::RepondeurBoites repondeur;
    EXPECT_TRUE(fenetre_.ExporterPolice(copie));
    EXPECT_TRUE(repondeur.boites.empty());
    EXPECT_EQ(LireFichierPolice(copie), PoliceIntegree());
}

// Copying, pasting and the captions that come with them ("copié",
// "— modifié") leave the grid where it was, cell for cell.
TEST_F(PoliceDuDocument, LaGrilleNeBougePasQuandOnCopieEtColle) {
    GrillePolice* grille = fenetre_.Grille();
    auto place = [&] {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        return std::make_pair(grille->geometry(), grille->CentrePoint(4, 6));
    };
    const auto avant = place();
    fenetre_.ChoisirGlyphe(IndexGlyphe('W'));
    fenetre_.CopierGlyphe();
    EXPECT_EQ(place(), avant);
    fenetre_.ChoisirGlyphe(static_cast<int>(kA));
    fenetre_.CollerGlyphe();
    ASSERT_TRUE(test::Controle<QLabel>(fenetre_, "LabelGlyphe")->text().contains("modifié"));
    EXPECT_EQ(place(), avant);
    fenetre_.ChoisirGlyphe(IndexGlyphe('z'));
    fenetre_.CollerGlyphe();
    EXPECT_EQ(place(), avant);
}

// The real store at a real close: a stored font that cannot be used (a
// damaged row, a later version's value, a font past $0FF) is kept, and the
// store's contents are kept aside first as valeurs.txt.endommage.
TEST(PoliceDuMagasin, UnePoliceInutilisableSurvitALaFermetureAvecSaCopie) {
    std::string rangee = TextePolice(test::PoliceVisage());
    rangee.replace(2 + 20, 2, "G0");
    const std::string valeurs[] = {
        rangee,
        "2:" + TextePolice(test::PoliceVisage()).substr(2) + ";relief=3",
        TextePolice(test::PoliceSansRecouvrement(kNombreGlyphes)),
    };
    for (const std::string& valeur : valeurs) {
        SCOPED_TRACE(valeur.substr(0, 12));
        test::MagasinTemporaire magasin;
        const auto fichier = magasin.DossierCle() / "valeurs.txt";
        std::filesystem::create_directories(fichier.parent_path());
        const std::string ligne = "\"Police\"=\"" + valeur + "\"\n";
        const std::string octets = "KALVIX-MAGASIN 1\n\"Hauteur_lettres\"=entier:7\n" + ligne;
        test::EcrireFichier(fichier, octets);
        {
            test::RepondeurBoites repondeur;
            TForm1 fenetre;
            fenetre.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre));
            ASSERT_TRUE(QTest::qWaitFor([&] { return !repondeur.boites.empty(); }, 20000));
            EXPECT_TRUE(repondeur.boites[0].texte.contains(QStringLiteral("valeur 'Police'")))
                << repondeur.boites[0].texte.toStdString();
            EXPECT_EQ(fenetre.Parametres().hauteur, 7);
            EXPECT_EQ(fenetre.Parametres().police, PoliceIntegree());
            EXPECT_TRUE(fenetre.close());
        }
        EXPECT_EQ(test::LireFichier(fichier.string() + ".endommage"), octets);
        EXPECT_NE(test::LireFichier(fichier).find(ligne), std::string::npos)
            << test::LireFichier(fichier);
    }
}

}  // namespace
}  // namespace kalvix
