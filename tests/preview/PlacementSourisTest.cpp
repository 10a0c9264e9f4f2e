#include <gtest/gtest.h>

#include <vector>

#include "preview/PlacementSouris.h"

namespace kalvix {
namespace {

TEST(PlacementSouris, LeCoinEstCeluiDeLApercu) {
    // The preview's own placement: x = posHor x 8.4 - 65, y = posVert x 1.8 - hauteur - 18.
    EXPECT_EQ(CoinTexte({12, 6}, 2).x, -15);
    EXPECT_EQ(CoinTexte({12, 36}, 2).x, 237);
    EXPECT_EQ(CoinTexte({12, 10}, 2).y, 1);
    EXPECT_EQ(CoinTexte({145, 10}, 1).y, 242);
}

TEST(PlacementSouris, LeTexteSuitLePointeurAuPasPresEtDansLesPlages) {
    struct Cas {
        PositionsTexte auDepart;
        int32_t hauteur;
        Point depart;
        Point pointeur;
        PositionsTexte attendu;
    };
    const std::vector<Cas> cas = {
        // Still pointer: nothing moves, wherever the text was taken.
        {{12, 10}, 2, {30, 10}, {30, 10}, {12, 10}},
        {{80, 25}, 7, {200, 120}, {200, 120}, {80, 25}},
        // 84 pixels right: ten steps of 8.4 pixels.
        {{12, 10}, 2, {30, 10}, {114, 10}, {12, 20}},
        // Half-way between 10 (x 19) and 11 (x 27): the smaller; one pixel more: 11.
        {{12, 10}, 2, {30, 10}, {34, 10}, {12, 10}},
        {{12, 10}, 2, {30, 10}, {35, 10}, {12, 11}},
        // 100 pixels down from y 1: y 101 lies between 67 (y 100) and 68 (y 102).
        {{12, 10}, 2, {30, 10}, {30, 110}, {67, 10}},
        {{12, 10}, 2, {30, 10}, {30, 111}, {68, 10}},
        // Both at once, from elsewhere, with other letters.
        {{100, 20}, 10, {150, 170}, {108, 134}, {80, 15}},
        // Past the picture's edges: held at the ends of the ranges.
        {{12, 10}, 2, {30, 10}, {-500, -500}, {12, 6}},
        {{12, 10}, 2, {30, 10}, {900, 900}, {145, 36}},
        {{145, 36}, 1, {300, 250}, {300, 260}, {145, 36}},
    };
    for (const Cas& c : cas) {
        const PositionsTexte obtenu =
            PositionsPendantGlisser(c.auDepart, c.depart, c.pointeur, c.hauteur);
        EXPECT_EQ(obtenu.posVert, c.attendu.posVert)
            << "pointeur " << c.pointeur.x << "," << c.pointeur.y;
        EXPECT_EQ(obtenu.posHor, c.attendu.posHor)
            << "pointeur " << c.pointeur.x << "," << c.pointeur.y;
    }
}

TEST(PlacementSouris, ChaqueCoinDeLApercuRedonneSesPositions) {
    for (int32_t hauteur : {1, 2, 10}) {
        for (int32_t v = kPlagePosVert.min; v <= kPlagePosVert.max; ++v) {
            for (int32_t h = kPlagePosHor.min; h <= kPlagePosHor.max; ++h) {
                ASSERT_EQ(PositionsPourCoin(CoinTexte({v, h}, hauteur), hauteur),
                          (PositionsTexte{v, h}));
            }
        }
    }
}

}  // namespace
}  // namespace kalvix
