// The user-interface tests run inside one real Qt application, on the
// offscreen platform unless another is asked for.

#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "ui/commun/TraductionsQt.h"

int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication application(argc, argv);
    // Windows closed by the tests must not end the application.
    QApplication::setQuitOnLastWindowClosed(false);
    // Qt's own texts in French, as in the program.
    kalvix::ChargerTraductions(kalvix::Langue::Francais);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
