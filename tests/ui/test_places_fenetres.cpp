// Where the help viewer and the console of asm.bat open: beside the window
// that called them, on the side with room, never over it when the screen
// has room for both.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include "support/DossierTemporaire.h"
#include "tests/ui/AideTestsUi.h"
#include "ui/aide/VisionneuseAide.h"
#include "ui/console/ConsoleAssemblage.h"
#include "ui/console/InterpreteurAssemblage.h"

namespace kalvix {
namespace {

struct Cas {
    const char* nom;
    int appelantX;  // from the screen's left edge; negative: from its right edge
    bool aDroite;   // where the new window is expected
};

const Cas kCas[] = {
    {"appelant à gauche", 0, true},
    {"appelant à droite", -1, false},
};

// The caller, 300 x 200, at the left or the right edge of the screen.
void PlacerAppelant(QWidget& appelant, const Cas& c) {
    const QRect ecran = QGuiApplication::primaryScreen()->availableGeometry();
    appelant.resize(300, 200);
    appelant.move(c.appelantX >= 0 ? ecran.x() + c.appelantX : ecran.right() + 1 - 300,
                  ecran.y() + 40);
    appelant.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&appelant));
}

void VerifierACote(const QWidget& appelant, const QWidget& fenetre, const Cas& c) {
    const QRect ecran = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect a = appelant.frameGeometry();
    const QRect f = fenetre.frameGeometry();
    EXPECT_FALSE(f.intersects(a)) << c.nom;
    EXPECT_TRUE(ecran.contains(f)) << c.nom;
    EXPECT_EQ(f.top(), a.top()) << c.nom;
    if (c.aDroite) {
        EXPECT_EQ(f.left(), a.right() + 1) << c.nom;
    } else {
        EXPECT_EQ(f.right(), a.left() - 1) << c.nom;
    }
}

TEST(PlacesFenetres, LAideSOuvreACoteDeLaFenetreQuiLaDemande) {
    for (const Cas& c : kCas) {
        QWidget appelant;
        PlacerAppelant(appelant, c);
        auto* aide = new VisionneuseAide(&appelant);
        aide->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(aide));
        VerifierACote(appelant, *aide, c);
        // Opened again after the caller moved: beside it again.
        aide->close();
        const Cas autre = kCas[c.aDroite ? 1 : 0];
        PlacerAppelant(appelant, autre);
        aide->show();
        VerifierACote(appelant, *aide, autre);
    }
}

TEST(PlacesFenetres, LaConsoleSOuvreACoteDeLaFenetrePrincipale) {
    for (const Cas& c : kCas) {
        QWidget proprietaire;
        PlacerAppelant(proprietaire, c);
        test::DossierTemporaire dossier;
        test::EcrireFichier(dossier / "asm.bat", "echo assemblage\nexit 1\n");
        InterpreteurAssemblage interpreteur(&proprietaire, false);
        interpreteur.ExecuterEtAttendre(dossier.Chemin(), "asm.bat");
        ConsoleAssemblage* console = InterpreteurAssemblage::Console(&proprietaire);
        ASSERT_NE(console, nullptr);
        ASSERT_TRUE(console->isVisible());
        VerifierACote(proprietaire, *console, c);
        // Still wide enough to read a good part of its 80 columns.
        EXPECT_GE(console->width(), 400) << c.nom;
    }
}

}  // namespace
}  // namespace kalvix
