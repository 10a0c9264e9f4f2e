// The tests' box answerer: every box that shows up gets its answer, also
// boxes built one after another in the same place, as a handler that shows
// two boxes in a row does.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <optional>

#include "tests/ui/AideTestsUi.h"

namespace kalvix {
namespace {

TEST(RepondeurBoites, ChaqueBoiteEstReponduMemeALAdresseDeLaPrecedente) {
    test::RepondeurBoites repondeur(QMessageBox::Yes);
    // A box left unanswered is shut after a while, so that the test fails
    // instead of hanging.
    QTimer garde;
    garde.setSingleShot(true);
    QObject::connect(&garde, &QTimer::timeout, [] {
        if (QWidget* modale = QApplication::activeModalWidget()) modale->hide();
    });

    std::optional<QMessageBox> boite;
    const QMessageBox* premiere = nullptr;
    for (int i = 0; i < 3; ++i) {
        boite.emplace(QMessageBox::Question, QStringLiteral("Boite %1").arg(i),
                      QStringLiteral("Texte %1").arg(i), QMessageBox::Yes | QMessageBox::No);
        if (i == 0) premiere = &*boite;
        ASSERT_EQ(&*boite, premiere);  // the same storage each time
        garde.start(10000);
        EXPECT_EQ(boite->exec(), QMessageBox::Yes) << i;
        garde.stop();
    }
    ASSERT_EQ(repondeur.boites.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(repondeur.boites[std::size_t(i)].legende, QStringLiteral("Boite %1").arg(i));
        EXPECT_EQ(repondeur.boites[std::size_t(i)].icone, QMessageBox::Question);
    }
}

}  // namespace
}  // namespace kalvix
