// Typing and pasting into the message boxes of the main window: the filter
// rewrites in place with the caret kept, the length limits hold for the user
// only, and the preview redraws only for the message on show.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include "tests/ui/AideTestsUi.h"
#include "ui/principale/TForm1.h"

namespace kalvix {
namespace {

using test::Taper;

class SaisieMessages : public ::testing::Test {
  protected:
    void SetUp() override {
        fenetre_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre_));
    }
    QLineEdit* Boite(const char* nom) {
        return fenetre_.findChild<QLineEdit*>(QString::fromLatin1(nom));
    }
    void Choisir(int element) { test::ChoisirAffichage(fenetre_, element); }

    test::MagasinTemporaire magasin_;
    TForm1 fenetre_;
};

TEST_F(SaisieMessages, LettreMinusculeOuAccentueeReecriteCurseurApresElle) {
    struct Cas {
        QChar tape;
        QString attendu;
    };
    for (const Cas& cas :
         {Cas{QChar(u'é'), QStringLiteral("ABCED")}, Cas{QChar(u'a'), QStringLiteral("ABCAD")},
          Cas{QChar(u'z'), QStringLiteral("ABCzD")}, Cas{QChar(u'ç'), QStringLiteral("ABC D")},
          Cas{QChar(u','), QStringLiteral("ABC D")}}) {
        QLineEdit* boite = Boite("EditMessage2");
        boite->setText(QStringLiteral("ABCD"));
        boite->setFocus();
        boite->setCursorPosition(3);
        Taper(boite, QString(cas.tape));
        EXPECT_EQ(boite->text(), cas.attendu) << QString(cas.tape).toStdString();
        EXPECT_EQ(boite->cursorPosition(), 4) << QString(cas.tape).toStdString();
        EXPECT_FALSE(boite->hasSelectedText());
    }
}

TEST_F(SaisieMessages, CaractereDejaAffichableNeChangeNiTexteNiSelection) {
    QLineEdit* boite = Boite("EditMessage2");
    boite->setText(QStringLiteral("ABCD"));
    boite->setCursorPosition(1);
    QTest::keyClick(boite, Qt::Key_Q, Qt::ShiftModifier);  // "Q"
    EXPECT_EQ(boite->text(), QStringLiteral("AQBCD"));
    EXPECT_EQ(boite->cursorPosition(), 2);
}

TEST_F(SaisieMessages, LimiteDeLongueurPourLaFrappeEtLeCollageSeulement) {
    QLineEdit* court = Boite("EditMessage1");
    // A full box refuses one more character.
    court->setText(QStringLiteral("MESSAGE 1 *"));
    court->end(false);
    Taper(court, QStringLiteral("X"));
    EXPECT_EQ(court->text(), QStringLiteral("MESSAGE 1 *"));
    // Typing over a selection replaces it.
    court->setSelection(0, 1);
    Taper(court, QStringLiteral("N"));
    EXPECT_EQ(court->text(), QStringLiteral("NESSAGE 1 *"));

    // A paste is cut to the room left, then filtered (tab and line break become spaces).
    court->setText(QStringLiteral("ABC"));
    court->end(false);
    QApplication::clipboard()->setText(QStringLiteral("x\ty\nzHELLO WORLD"));
    QTest::keyClick(court, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(court->text(), QStringLiteral("ABCX Y zHEL"));
    QTest::keyClick(court, Qt::Key_V, Qt::ControlModifier);  // full: nothing more
    EXPECT_EQ(court->text(), QStringLiteral("ABCX Y zHEL"));

    // Text put in by the program is not cut; the user cannot lengthen it further.
    court->setText(QStringLiteral("QUINZE CARACTERES"));
    EXPECT_EQ(court->text(), QStringLiteral("QUINZE CARACTERES"));
    court->end(false);
    Taper(court, QStringLiteral("X"));
    EXPECT_EQ(court->text(), QStringLiteral("QUINZE CARACTERES"));
    QTest::keyClick(court, Qt::Key_Backspace);
    EXPECT_EQ(court->text(), QStringLiteral("QUINZE CARACTERE"));

    QLineEdit* defilant = Boite("EditMessageDef");
    defilant->clear();
    QApplication::clipboard()->setText(QString(200, QChar(u'b')));
    QTest::keyClick(defilant, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(defilant->text(), QString(160, QChar(u'B')));
}

TEST_F(SaisieMessages, CollageDuMenuEtSaisieParMethodeDEntreeAussiCoupes) {
    QLineEdit* court = Boite("EditMessage5");
    court->setText(QStringLiteral("MESSAGE"));
    court->end(false);
    QApplication::clipboard()->setText(QStringLiteral("a-b-c-d-e"));
    QContextMenuEvent clic(QContextMenuEvent::Mouse, QPoint(5, 5),
                           court->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(court, &clic);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QAction* coller = nullptr;
    for (QAction* action : menu->actions()) {
        if (action->text().startsWith(QCoreApplication::translate("QLineEdit", "&Paste"))) {
            coller = action;
        }
    }
    ASSERT_NE(coller, nullptr);
    coller->trigger();
    menu->close();
    EXPECT_EQ(court->text(), QStringLiteral("MESSAGEA B "));

    court->setText(QStringLiteral("MESSAGE 5"));
    court->end(false);
    QInputMethodEvent validation(QString(), {});
    validation.setCommitString(QStringLiteral("été"));
    QApplication::sendEvent(court, &validation);
    EXPECT_EQ(court->text(), QStringLiteral("MESSAGE 5ET"));
}

TEST_F(SaisieMessages, ApercuRedessineSeulementPourLeMessageAffiche) {
    Choisir(1);
    const QImage avant = fenetre_.ImageApercu().copy();
    const int dessins = fenetre_.NombreDessins();

    // Message 3 is not on show: its text is filtered, the picture is left alone.
    QLineEdit* trois = Boite("EditMessage3");
    trois->setText(QStringLiteral("ABC"));
    trois->setCursorPosition(0);
    Taper(trois, QStringLiteral("b"));
    EXPECT_EQ(trois->text(), QStringLiteral("BABC"));
    EXPECT_EQ(fenetre_.NombreDessins(), dessins);
    EXPECT_EQ(fenetre_.ImageApercu(), avant);

    // Message 1 is: each change redraws, and the new text shows.
    QLineEdit* un = Boite("EditMessage1");
    un->clear();
    EXPECT_EQ(fenetre_.NombreDessins(), dessins + 1);
    EXPECT_NE(fenetre_.ImageApercu(), avant);
    Taper(un, QStringLiteral("a"));  // rewritten to "A": the nested run redraws too
    EXPECT_EQ(fenetre_.NombreDessins(), dessins + 3);
    EXPECT_EQ(un->text(), QStringLiteral("A"));

    // Picking message 3 then shows its new text.
    Choisir(3);
    const QImage troisAffiche = fenetre_.ImageApercu().copy();
    trois->setText(QStringLiteral("MESSAGE 3 *"));
    EXPECT_NE(fenetre_.ImageApercu(), troisAffiche);
}

}  // namespace
}  // namespace kalvix
