// The status bar's middle panel: its caption, a warnings line kept until
// cleared, a brief note that goes by itself, all within the panel's size.

#include <gtest/gtest.h>

#include <QStatusBar>
#include <QTest>

#include "tests/ui/AideTestsUi.h"
#include "ui/principale/NoteCaracteres.h"
#include "ui/principale/PanneauCentral.h"
#include "ui/principale/TForm1.h"

namespace kalvix {
namespace {

TEST(PanneauCentral, UneNotePasseAuDessusDeLAvertissementPuisSEnVaSansBougerLePanneau) {
    test::MagasinTemporaire magasin;
    TForm1 fenetre;
    auto* panneau = fenetre.findChild<PanneauCentral*>(QStringLiteral("PanneauCentral"));
    ASSERT_NE(panneau, nullptr);
    const QString legende = panneau->text();
    const QRect place = panneau->geometry();
    EXPECT_EQ(panneau->TexteAffiche(), legende);

    const QString longue = QStringLiteral("Message 3 : dépasse à droite. ").repeated(8);
    panneau->FixerAvertissement(longue);
    EXPECT_EQ(panneau->TexteAffiche(), longue);
    EXPECT_NE(panneau->text(), longue);  // elided to the panel
    EXPECT_LE(panneau->fontMetrics().horizontalAdvance(panneau->text()), place.width());

    EXPECT_EQ(panneau->toolTip(), longue);

    // The note for a blanked character is a little too long for the panel's
    // own type: it is set smaller, not cut.
    const QString note =
        QStringLiteral("« ç » n'existe pas sur la carte : remplacé par une espace");
    panneau->MontrerNote(note, 50);
    EXPECT_EQ(panneau->TexteAffiche(), note);
    EXPECT_EQ(panneau->text(), note);
    EXPECT_TRUE(panneau->toolTip().isEmpty());
    panneau->grab().save(test::DossierCaptures() + QStringLiteral("/panneau_note.png"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return panneau->Note().isEmpty(); }, 10000));
    EXPECT_EQ(panneau->TexteAffiche(), longue);

    panneau->FixerAvertissement(QString());
    EXPECT_EQ(panneau->text(), legende);
    EXPECT_EQ(panneau->font(), fenetre.findChild<QStatusBar*>()->font());
    EXPECT_EQ(panneau->geometry(), place);
}

// The note for several blanked characters is too long for one line even in
// smaller type: it goes on two, whole, within the panel. What the program is
// busy with (asm.bat running) stands over the note and the warnings until
// it is done.
TEST(PanneauCentral, UneLongueNoteSurDeuxLignesEtLOccupationAuDessusDeTout) {
    test::MagasinTemporaire magasin;
    TForm1 fenetre;
    fenetre.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre));
    auto* panneau = fenetre.findChild<PanneauCentral*>(QStringLiteral("PanneauCentral"));
    ASSERT_NE(panneau, nullptr);
    const QRect place = panneau->geometry();

    // The longest note the filter writes, and more: too long for one line
    // even at four fifths of the type, whatever the desktop's fonts.
    QString note = NoteCaracteresEffaces(QStringLiteral("çéàùôî"));
    while (panneau->fontMetrics().horizontalAdvance(note) < place.width() * 3 / 2)
        note += QStringLiteral(" (vérifiez)");
    ASSERT_LT(panneau->fontMetrics().horizontalAdvance(note), place.width() * 2);
    panneau->MontrerNote(note, 60000);
    EXPECT_EQ(panneau->text(), note);
    EXPECT_TRUE(panneau->toolTip().isEmpty());
    EXPECT_TRUE(panneau->wordWrap());
    const QRect dedans = panneau->contentsRect();
    const QRect encre = panneau->fontMetrics().boundingRect(
        dedans, Qt::AlignCenter | Qt::TextWordWrap, panneau->text());
    EXPECT_TRUE(dedans.contains(encre)) << encre.height() << " > " << dedans.height();
    EXPECT_EQ(panneau->geometry(), place);
    panneau->grab().save(test::DossierCaptures() + QStringLiteral("/panneau_note_longue.png"));

    panneau->FixerAvertissement(QStringLiteral("Message 3 : dépasse à droite."));
    const QString occupation = QStringLiteral("asm.bat en cours — Arrêter dans la console");
    panneau->FixerOccupation(occupation);
    EXPECT_EQ(panneau->TexteAffiche(), occupation);
    EXPECT_EQ(panneau->text(), occupation);
    panneau->FixerOccupation(QString());
    EXPECT_EQ(panneau->TexteAffiche(), note);
    EXPECT_EQ(panneau->geometry(), place);
}

}  // namespace
}  // namespace kalvix
