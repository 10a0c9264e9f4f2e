// The board's field brought to the preview's size: where a lit cell lands,
// how much of each pixel it covers, and what a TV does not show.

#include <gtest/gtest.h>

#include "emulation/ZonesEcran.h"
#include "preview/ApercuFidele.h"

namespace kalvix {
namespace {

// A field of 312 lines of 64 us cut into 160 columns of 400 ns.
ImageTrame Champ() {
    ImageTrame t;
    t.lignes = 312;
    t.colonnes = 160;
    t.dureeColonneNs = 400;
    t.pixels.assign(312 * 160, 0);
    return t;
}
void Allumer(ImageTrame& t, int ligne, int colonne) {
    t.pixels[static_cast<std::size_t>(ligne) * 160 + static_cast<std::size_t>(colonne)] = 1;
}

TEST(ApercuFidele, LaZoneVisibleCouvreLApercu) {
    EXPECT_DOUBLE_EQ(XApercu(kDebutActifUs, 356), 0);
    EXPECT_DOUBLE_EQ(XApercu(kFinActifUs, 356), 356);
    EXPECT_DOUBLE_EQ(YApercu(kPremiereLigneActive, 267), 0);
    EXPECT_DOUBLE_EQ(YApercu(kDerniereLigneActive + 1, 267), 267);
}

TEST(ApercuFidele, CouvertureEtCadre) {
    ImageTrame t = Champ();
    // A block of 10 lines by 10 columns (4 us) in the middle: its inside is
    // wholly lit, its edges partly, and it lies within its frame.
    for (int l = 150; l < 160; ++l)
        for (int c = 90; c < 100; ++c) Allumer(t, l, c);
    // Cells a TV does not show: in the line blanking and in the field blanking.
    Allumer(t, 150, 5);
    Allumer(t, 3, 90);
    const MasqueApercu m = MettreAEchelle(t, 356, 267);
    ASSERT_EQ(m.niveaux.size(), 356u * 267u);
    const double x0 = XApercu(36.0, 356), x1 = XApercu(40.0, 356);
    const double y0 = YApercu(150, 267), y1 = YApercu(160, 267);
    EXPECT_EQ(m.gauche, int(x0));
    EXPECT_EQ(m.droite, int(x1) + 1);
    EXPECT_EQ(m.haut, int(y0));
    EXPECT_EQ(m.bas, int(y1) + 1);
    EXPECT_EQ(m.Niveau(int((x0 + x1) / 2), int((y0 + y1) / 2)), 255);
    const uint8_t bord = m.Niveau(int(x0), int((y0 + y1) / 2));
    EXPECT_GT(bord, 0);
    EXPECT_LT(bord, 255);
    // Nothing else is lit: the level adds up to the block's area.
    double somme = 0;
    for (uint8_t n : m.niveaux) somme += n / 255.0;
    EXPECT_NEAR(somme, (x1 - x0) * (y1 - y0), 1.0);
}

TEST(ApercuFidele, ChampVide) {
    const MasqueApercu m = MettreAEchelle(Champ(), 356, 267);
    EXPECT_TRUE(m.Vide());
    EXPECT_TRUE(MettreAEchelle(ImageTrame{}, 10, 10).Vide());
}

}  // namespace
}  // namespace kalvix
