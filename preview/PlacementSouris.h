#pragma once
// Placing the text on the preview with the mouse: the positions whose
// preview places the text where the pointer has dragged it. The inverse of
// the preview's own placement, x = posHor x 8.4 - 65 and
// y = posVert x 1.8 - hauteur - 18 (truncated), snapped to whole slider
// steps and held in the sliders' ranges.

#include <cstdint>

#include "config/ParametresOsd.h"

namespace kalvix {

struct PositionsTexte {
    int32_t posVert = kPosVertDefaut;
    int32_t posHor = kPosHorDefaut;
    bool operator==(const PositionsTexte&) const = default;
};

struct Point {
    int32_t x = 0;
    int32_t y = 0;
};

// The text's top-left corner in the preview for these positions.
Point CoinTexte(PositionsTexte positions, int32_t hauteur);

// The positions whose corner lies nearest to `coin` (on each axis; of two
// equally near, the smaller value), within the sliders' ranges.
PositionsTexte PositionsPourCoin(Point coin, int32_t hauteur);

// A drag: pressed at `depart` while the positions were `auDepart`, the
// pointer is now at `pointeur`; the text follows the pointer, keeping the
// place where it was taken.
PositionsTexte PositionsPendantGlisser(PositionsTexte auDepart, Point depart, Point pointeur,
                                       int32_t hauteur);

}  // namespace kalvix
