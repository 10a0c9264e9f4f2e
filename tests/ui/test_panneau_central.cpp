// The status bar's middle panel: its caption, a warnings line kept until
// cleared, a brief note that goes by itself, all within the panel's size.

#include <gtest/gtest.h>

#include <QStatusBar>
#include <QTest>

#include "tests/ui/AideTestsUi.h"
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
    QTRY_VERIFY_WITH_TIMEOUT(panneau->Note().isEmpty(), 10000);
    EXPECT_EQ(panneau->TexteAffiche(), longue);

    panneau->FixerAvertissement(QString());
    EXPECT_EQ(panneau->text(), legende);
    EXPECT_EQ(panneau->font(), fenetre.findChild<QStatusBar*>()->font());
    EXPECT_EQ(panneau->geometry(), place);
}

}  // namespace
}  // namespace kalvix
