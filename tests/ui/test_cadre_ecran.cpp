// A window whose frame goes past the display's edge once the frame is known
// is brought back whole onto the display.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include "ui/commun/CentrageFenetre.h"

namespace kalvix {
namespace {

TEST(CadreDansEcran, LeCadreQuiDepasseEstRameneDansLEcran) {
    const QRect ecran = QGuiApplication::primaryScreen()->geometry();
    QWidget fenetre;
    fenetre.resize(300, 200);
    // The inner area just fits at the bottom-right corner; the frame does not.
    fenetre.move(ecran.right() + 1 - 300, ecran.bottom() + 1 - 200);
    GarderCadreQuandEncadree(&fenetre);
    fenetre.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre));
    if (fenetre.frameGeometry() == fenetre.geometry()) GTEST_SKIP() << "no window frame here";
    EXPECT_TRUE(QTest::qWaitFor([&] { return ecran.contains(fenetre.frameGeometry()); }, 10000));
    EXPECT_EQ(fenetre.frameGeometry().bottomRight(), ecran.bottomRight());
}

}  // namespace
}  // namespace kalvix
