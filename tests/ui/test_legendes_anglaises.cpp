// The preview's captions in English ("size 10", "8.33 cps") fit the fixed
// labels of the main window at every slider position; the window goes to
// <build>/captures.

#include <gtest/gtest.h>

#include <QLabel>
#include <QLocale>
#include <QSlider>
#include <QTest>

#include "langue/Langue.h"
#include "tests/ui/AideTestsUi.h"
#include "tests/ui/AnglaisTestsUi.h"
#include "ui/principale/TForm1.h"

namespace kalvix {
namespace {

// Drives two sliders of a real main window, built in English on a temporary store, through their
// whole range and measures the caption each one writes into its label. The fixture prepares the
// locale and the exposed window, TientEntiere compares text width with label width, and the test
// joins them, ending on two exact captions and a capture.
class LegendesAnglaises : public ::testing::Test {
  protected:
    void SetUp() override {
        QLocale::setDefault(QLocale::c());
        fenetre_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre_));
    }
    void TearDown() override { QLocale::setDefault(QLocale::system()); }

    // English from before the window is built until after it is gone.
    test::ProgrammeEnAnglais anglais_;
    // Declared before the window, so the store exists when the window is built and outlives it,
    // members being destroyed in reverse order.
    test::MagasinTemporaire magasin_;
    TForm1 fenetre_;
};

::testing::AssertionResult TientEntiere(const QLabel* etiquette) {
    // Measured in the label's own font; a text exactly as wide as the contents rectangle still
    // passes.
    const int largeur = etiquette->fontMetrics().horizontalAdvance(etiquette->text());
    if (largeur <= etiquette->contentsRect().width()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << etiquette->text().toStdString() << ": " << largeur
                                         << " px in " << etiquette->contentsRect().width();
}

TEST_F(LegendesAnglaises, TiennentDansLeursEtiquettes) {
    const struct {
        const char* curseur;
        const char* etiquette;
        const char* debut;
        const char* fin;
    } cas[] = {{"TBhauteur", "LHL", "size ", ""}, {"TBvitesseDef", "LVD", "", " cps"}};
    for (const auto& c : cas) {
        auto* curseur = test::Controle<QSlider>(fenetre_, c.curseur);
        const auto* etiquette = test::Controle<QLabel>(fenetre_, c.etiquette);
        for (int valeur = curseur->minimum(); valeur <= curseur->maximum(); ++valeur) {
            // QSlider signals only a change of value, so a slider already at its minimum leaves
            // the caption from construction to be checked first.
            curseur->setValue(valeur);
            EXPECT_TRUE(etiquette->text().startsWith(QLatin1String(c.debut)) &&
                        etiquette->text().endsWith(QLatin1String(c.fin)))
                << etiquette->text().toStdString();
            EXPECT_TRUE(TientEntiere(etiquette));
        }
    }
    // The loop leaves both sliders at their maximum; these values give the known captions checked
    // next and seen in the capture.
    test::Controle<QSlider>(fenetre_, "TBhauteur")->setValue(10);
    test::Controle<QSlider>(fenetre_, "TBvitesseDef")->setValue(6);
    EXPECT_EQ(test::Controle<QLabel>(fenetre_, "LHL")->text(), QStringLiteral("size 10"));
    EXPECT_EQ(test::Controle<QLabel>(fenetre_, "LVD")->text(), QStringLiteral("8.33 cps"));
    EXPECT_TRUE(fenetre_.grab().save(test::DossierCaptures() + "/legendes_anglaises.png"));
}

}  // namespace
}  // namespace kalvix
