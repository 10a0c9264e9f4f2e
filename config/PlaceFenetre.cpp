/*
 * Computes window rectangles by plain arithmetic: PlacerACote picks a side and a size, then
 * GarderSurEcran fits the result to the screen.
 */
#include "config/PlaceFenetre.h"

#include <algorithm>

namespace kalvix {

RectangleEcran GarderSurEcran(const RectangleEcran& fenetre, const RectangleEcran& ecran) {
    RectangleEcran r = fenetre;
    r.largeur = std::min(r.largeur, ecran.largeur);
    r.hauteur = std::min(r.hauteur, ecran.hauteur);
    // The size must be cut first: std::clamp needs its lower bound not to exceed the upper one.
    r.x = std::clamp(r.x, ecran.x, ecran.Droite() - r.largeur);
    r.y = std::clamp(r.y, ecran.y, ecran.Bas() - r.hauteur);
    return r;
}

RectangleEcran PlacerACote(const RectangleEcran& principale, const RectangleEcran& voulue,
                           const RectangleEcran& minimum, const RectangleEcran& ecran) {
    const int32_t placeDroite = ecran.Droite() - principale.Droite();
    const int32_t placeGauche = principale.x - ecran.x;
    const bool aDroite = placeDroite >= placeGauche;
    // With a screen 1920 wide and the main window from 100 to 900, 1020 beats 100, so the right
    // side wins.
    const int32_t place = std::max(aDroite ? placeDroite : placeGauche, 0);
    RectangleEcran r;
    r.largeur = std::max(std::min(voulue.largeur, place), minimum.largeur);
    r.hauteur = std::max(voulue.hauteur, minimum.hauteur);
    r.x = aDroite ? principale.Droite() : principale.x - r.largeur;
    r.y = principale.y;
    return GarderSurEcran(r, ecran);
}

}  // namespace kalvix
