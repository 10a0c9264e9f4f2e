/*
 * Compares two configuration records into a bit mask, and strips the window's origin from a
 * record.
 */
#include "config/ChampsParametres.h"

namespace kalvix {

Champs ChampsDifferents(const ParametresOsd& a, const ParametresOsd& b) {
    Champs champs = 0;
    if (a.posVert != b.posVert) champs |= kChampPosVert;
    if (a.posHor != b.posHor) champs |= kChampPosHor;
    if (a.hauteur != b.hauteur) champs |= kChampHauteur;
    if (a.vitesseDef != b.vitesseDef) champs |= kChampVitesseDef;
    if (a.choixMessage != b.choixMessage) champs |= kChampChoixMessage;
    // The bound is included because index 0 is the scrolling message and the short ones start at
    // 1; message 3 sets bit 8.
    for (std::size_t i = 0; i <= kNombreMessagesCourts; ++i) {
        if (TexteMessage(a, i) != TexteMessage(b, i)) champs |= ChampMessage(i);
    }
    if (a.police != b.police) champs |= kChampPolice;
    return champs;
}

// Taken by value: the caller's record keeps its origin.
ParametresOsd SansOrigine(ParametresOsd parametres) {
    parametres.xOrigine = 0;
    parametres.yOrigine = 0;
    return parametres;
}

}  // namespace kalvix
