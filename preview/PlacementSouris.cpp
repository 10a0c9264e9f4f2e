/*
 * Turns slider positions into the text's corner on the preview, and a corner back into positions
 * by trying the slider's values through the same truncating formulas. A drag chains the two.
 */
#include "preview/PlacementSouris.h"

#include <algorithm>
#include <cstdlib>

namespace kalvix {

namespace {

int32_t Abscisse(int32_t posHor) { return posHor * 84 / 10 - 65; }
int32_t Ordonnee(int32_t posVert, int32_t hauteur) { return posVert * 18 / 10 - hauteur - 18; }

// The value of the range whose image lies nearest to `cible` (the smaller of
// two equally near); a plain search over at most 134 values.
template <typename Image>
int32_t PlusProche(Plage plage, int32_t cible, Image image) {
    int32_t meilleure = plage.min;
    for (int32_t v = plage.min; v <= plage.max; ++v) {
        // The strict comparison keeps the smaller of two equally near values. For x = 30, posHor
        // 11 gives 27 and 12 gives 35, so 11 wins.
        if (std::abs(image(v) - cible) < std::abs(image(meilleure) - cible)) meilleure = v;
    }
    return meilleure;
}

}  // namespace

Point CoinTexte(PositionsTexte positions, int32_t hauteur) {
    return {Abscisse(positions.posHor), Ordonnee(positions.posVert, hauteur)};
}

PositionsTexte PositionsPourCoin(Point coin, int32_t hauteur) {
    const int32_t h = std::clamp(hauteur, kPlageHauteur.min, kPlageHauteur.max);
    PositionsTexte positions;
    positions.posHor = PlusProche(kPlagePosHor, coin.x, Abscisse);
    positions.posVert =
        PlusProche(kPlagePosVert, coin.y, [h](int32_t v) { return Ordonnee(v, h); });
    return positions;
}

PositionsTexte PositionsPendantGlisser(PositionsTexte auDepart, Point depart, Point pointeur,
                                       int32_t hauteur) {
    // Computed from the positions at the press, not from the last ones shown, so that rounding to
    // slider steps does not add up during the drag.
    const Point coin = CoinTexte(auDepart, hauteur);
    return PositionsPourCoin({coin.x + pointeur.x - depart.x, coin.y + pointeur.y - depart.y},
                             hauteur);
}

}  // namespace kalvix
