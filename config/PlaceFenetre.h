#pragma once
// Where a second window of the program goes on the desktop: beside the main
// window rather than over it, and never off the screen. Rectangles are in
// desktop pixels, frames included.

#include <cstdint>

namespace kalvix {

struct RectangleEcran {
    int32_t x = 0;
    int32_t y = 0;
    int32_t largeur = 0;
    int32_t hauteur = 0;

    int32_t Droite() const { return x + largeur; }  // first column past it
    int32_t Bas() const { return y + hauteur; }
    bool operator==(const RectangleEcran&) const = default;
};

// A window of size `voulue` (at least `minimum`) beside `principale` on the
// screen's usable area `ecran`: on the side with the more room, its top on
// the main window's top; narrowed down to `minimum` to fit that room, and
// only when even that is too wide, over the main window as little as can be.
RectangleEcran PlacerACote(const RectangleEcran& principale, const RectangleEcran& voulue,
                           const RectangleEcran& minimum, const RectangleEcran& ecran);

// The same rectangle made to fit in `ecran`: shrunk to it if larger, then
// moved in by the least.
RectangleEcran GarderSurEcran(const RectangleEcran& fenetre, const RectangleEcran& ecran);

}  // namespace kalvix
