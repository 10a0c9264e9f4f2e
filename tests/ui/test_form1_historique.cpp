// Undo and redo in the main window through its real controls: keys on a
// slider, a drag on the preview, words typed (and rewritten by the message
// filter) in a box, the defaults, the list; the Edit menu's names, and the
// title's mark gone when the edits are undone back to the file.

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <random>

#include "config/FichierConfiguration.h"
#include "support/TableConfigurations.h"
#include "tests/ui/AideTestsUi.h"
#include "ui/document/DocumentConfiguration.h"
#include "ui/principale/SurfaceApercu.h"
#include "ui/principale/TForm1.h"

namespace kalvix {
namespace {

using test::Controle;

// The fixture is built anew for each test, so the tests share no window, no settings and no undo
// history. Members are built in the order declared and destroyed in reverse, so the temporary
// store is there before the window and outlives it; keep magasin_ above fenetre_.
class Historique : public ::testing::Test {
  protected:
    void SetUp() override {
        fenetre_.show();
        // A failed assertion here keeps the test body from running, so no key is sent to a window
        // that isn't on screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre_));
    }
    // Looks the action up by its object name, not its text, since the text changes with the step
    // to undo. A name that isn't found gives null.
    QAction* Action(const char* nom) {
        return fenetre_.findChild<QAction*>(QString::fromLatin1(nom));
    }
    void CtrlZ(QWidget* cible) { QTest::keyClick(cible, Qt::Key_Z, Qt::ControlModifier); }
    void CtrlY(QWidget* cible) { QTest::keyClick(cible, Qt::Key_Y, Qt::ControlModifier); }
    // The settings as the bytes of a configuration file: comparing two of these strings compares
    // whole states at once, not one control at a time.
    std::string Octets() { return OctetsConfiguration(fenetre_.Document().Parametres()); }

    test::MagasinTemporaire magasin_;
    TForm1 fenetre_;
};

TEST_F(Historique, CtrlZDansUneBoiteDefaitMotParMotMemeApresLeFiltre) {
    auto* boite = Controle<QLineEdit>(fenetre_, "EditMessage2");
    boite->setFocus();
    boite->selectAll();
    QTest::mouseClick(boite, Qt::LeftButton);  // a new gesture
    // The click dropped the first selection. Without this second one the letters would go into the
    // old message instead of replacing it.
    boite->selectAll();
    test::Taper(boite, QStringLiteral("ab cd"));  // lower case: rewritten as typed
    ASSERT_EQ(boite->text(), QStringLiteral("AB CD"));
    EXPECT_EQ(Action("ActionAnnuler")->text(), QStringLiteral("&Annuler : message 2"));

    CtrlZ(boite);
    // The space belongs to the word before it, so the first undo takes back "CD" and leaves "AB ",
    // trailing space included.
    EXPECT_EQ(boite->text(), QStringLiteral("AB "));
    EXPECT_EQ(fenetre_.Document().Parametres().messages[1], "AB ");
    CtrlZ(boite);
    // Replacing the selected text and typing the first word are one step: the second undo goes
    // straight back to the old message, with no empty box in between.
    EXPECT_EQ(boite->text(), QStringLiteral("MESSAGE 2 *"));
    // Ctrl+Maj+Z and Ctrl+Y go forward again, in the box too.
    QTest::keyClick(boite, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(boite->text(), QStringLiteral("AB "));
    CtrlY(boite);
    EXPECT_EQ(boite->text(), QStringLiteral("AB CD"));
    EXPECT_FALSE(Action("ActionRetablir")->isEnabled());
}

TEST_F(Historique, UneSuiteDeTouchesUnGlisserEtLesValeursParDefautSontChacunUnPas) {
    auto* hauteur = Controle<QSlider>(fenetre_, "TBhauteur");
    auto* vertical = Controle<QSlider>(fenetre_, "TBposVert");
    auto* horizontal = Controle<QSlider>(fenetre_, "TBposHor");
    const int depart = hauteur->value();
    hauteur->setFocus();
    for (int i = 0; i < 3; ++i) QTest::keyClick(hauteur, Qt::Key_Right);
    ASSERT_EQ(hauteur->value(), depart + 3);
    EXPECT_EQ(Action("ActionAnnuler")->text(), QStringLiteral("&Annuler : hauteur des lettres"));

    // A drag of the text on the preview.
    auto* apercu = Controle<SurfaceApercu>(fenetre_, "ImageMire");
    const QPoint prise = apercu->ZoneTexte().topLeft() + QPoint(5, 5);
    QTest::mousePress(apercu, Qt::LeftButton, {}, prise);
    // Five moves of (17, 20) end at (85, 100) from the grip, which is where the button is then
    // released.
    for (int pas = 1; pas <= 5; ++pas) QTest::mouseMove(apercu, prise + QPoint(17 * pas, 20 * pas));
    QTest::mouseRelease(apercu, Qt::LeftButton, {}, prise + QPoint(85, 100));
    const int v = vertical->value(), h = horizontal->value();
    // The drag must have moved the text off 12, the default height, or the check after the reset
    // would prove nothing.
    ASSERT_NE(v, 12);
    EXPECT_EQ(Action("ActionAnnuler")->text(), QStringLiteral("&Annuler : déplacer le texte"));

    {
        // The answerer must exist before the click, because the button asks for confirmation; it
        // goes away at the end of this block.
        test::RepondeurBoites oui(QMessageBox::Yes);
        QTest::mouseClick(Controle<QPushButton>(fenetre_, "BoutonInitParams"), Qt::LeftButton);
    }
    EXPECT_EQ(hauteur->value(), 2);
    EXPECT_EQ(vertical->value(), 12);
    fenetre_.activateWindow();  // back from the box
    // Shortcuts reach the actions of an active window, so the undo keys below must wait for it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenetre_));

    CtrlZ(hauteur);  // the defaults
    EXPECT_EQ(vertical->value(), v);
    EXPECT_EQ(horizontal->value(), h);
    EXPECT_EQ(hauteur->value(), depart + 3);
    // Five mouse moves changed two sliders, yet one undo puts both back.
    CtrlZ(hauteur);  // the whole drag
    EXPECT_EQ(vertical->value(), 12);
    EXPECT_EQ(horizontal->value(), 10);
    CtrlZ(hauteur);  // the three keys
    EXPECT_EQ(hauteur->value(), depart);
    // Three undos emptied the history: keys, drag and defaults were one step each, and the menu
    // text loses its step name.
    EXPECT_FALSE(Action("ActionAnnuler")->isEnabled());
    EXPECT_EQ(Action("ActionAnnuler")->text(), QStringLiteral("&Annuler"));
}

TEST_F(Historique, AnnulerJusquAuFichierOteLaMarqueDuTitre) {
    test::DossierTemporaire dossier;
    test::EcrireFichier(dossier / "club.kalvix", OctetsConfiguration(test::ParametresEssai()));
    ASSERT_TRUE(fenetre_.OuvrirConfiguration(dossier / "club.kalvix"));
    EXPECT_FALSE(Action("ActionAnnuler")->isEnabled());  // a file opened: a fresh history
    auto* vitesse = Controle<QSlider>(fenetre_, "TBvitesseDef");
    vitesse->setFocus();
    QTest::keyClick(vitesse, Qt::Key_Right);
    EXPECT_TRUE(fenetre_.windowTitle().endsWith(QStringLiteral(" *")));
    CtrlZ(vitesse);
    // With the edit undone the title ends in the bare file name, so the mark follows the state of
    // the settings, not the mere fact that an edit was made.
    EXPECT_TRUE(fenetre_.windowTitle().endsWith(QStringLiteral("club.kalvix")));
    CtrlY(vitesse);
    EXPECT_TRUE(fenetre_.windowTitle().endsWith(QStringLiteral(" *")));
}

// Random edits through the real controls: undoing them all gives back the
// start's file bytes, redoing them all the end's.
TEST_F(Historique, DesSuitesAuHasardAnnuleesPuisRetabliesParLesTouches) {
    // A fixed seed repeats the same draws from run to run, so a failing sequence can be replayed.
    std::mt19937 aleatoire(7);
    // Both bounds are included: entre(0, 3) can pick any of the four names in the tables below.
    // Change the bounds along with the tables.
    const auto entre = [&](int a, int b) {
        return std::uniform_int_distribution<int>(a, b)(aleatoire);
    };
    const char* curseurs[] = {"TBposVert", "TBposHor", "TBhauteur", "TBvitesseDef"};
    const char* boites[] = {"EditMessageDef", "EditMessage1", "EditMessage4", "EditMessage6"};
    auto* liste = Controle<QComboBox>(fenetre_, "ComboBoxAff");
    for (int sequence = 0; sequence < 4; ++sequence) {
        // Each sequence from a fresh history, as after opening a file.
        fenetre_.Document().Remplacer(fenetre_.Document().Parametres(), {});
        const std::string depart = Octets();
        // Receives the undo and redo keys later. It starts as the list so that it is valid even if
        // no slider or box is ever drawn.
        QWidget* dernier = liste;
        for (int i = 0; i < 25; ++i) {
            switch (entre(0, 2)) {
                case 0: {
                    auto* curseur = Controle<QSlider>(fenetre_, curseurs[entre(0, 3)]);
                    curseur->setFocus();
                    QTest::keyClick(curseur, entre(0, 1) ? Qt::Key_Right : Qt::Key_PageUp);
                    dernier = curseur;
                    break;
                }
                case 1: {
                    auto* boite = Controle<QLineEdit>(fenetre_, boites[entre(0, 3)]);
                    boite->setFocus();
                    // Puts the caret at the end with nothing selected, so the key adds or removes
                    // one last character.
                    boite->end(false);
                    if (entre(0, 1))
                        test::Taper(boite, QStringLiteral("x"));
                    else
                        QTest::keyClick(boite, Qt::Key_Backspace);
                    dernier = boite;
                    break;
                }
                case 2:
                    test::ChoisirAffichage(fenetre_, entre(0, 7));
                    break;
            }
        }
        const std::string fin = Octets();
        // The number of steps isn't known, as neighbouring edits can merge and a key at the end of
        // a slider's range changes nothing. The loop therefore runs until the action is disabled,
        // and the limit of 200 stops it if that never happens.
        for (int garde = 0; garde < 200 && Action("ActionAnnuler")->isEnabled(); ++garde)
            CtrlZ(dernier);
        EXPECT_EQ(Octets(), depart) << "sequence " << sequence;
        for (int garde = 0; garde < 200 && Action("ActionRetablir")->isEnabled(); ++garde)
            CtrlY(dernier);
        EXPECT_EQ(Octets(), fin) << "sequence " << sequence;
    }
}

}  // namespace
}  // namespace kalvix
