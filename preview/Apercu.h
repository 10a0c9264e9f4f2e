#pragma once
// The preview's computation: what text to draw, where, how large, and the four
// captions; kept apart from any window so it can be tested on its own.

#include <cstdint>
#include <string>

#include "config/ParametresOsd.h"

namespace kalvix {

// Scroll state of the preview, owned by the main window.
struct EtatDefilement {
    int32_t debutFenetre = 0;   // 1-based start of the 11-character window; < 1 reads as 1
    int32_t longueurCycle = 0;  // number of window positions in one cycle
};

struct Apercu {
    std::string texte;  // 0 to 11 characters, Windows-1252
    int32_t x = 0;
    int32_t y = 0;
    int32_t taillePolice = 0;  // points
    std::string texteLPV;
    std::string texteLPH;
    std::string texteLHL;
    std::string texteLVD;
    // Scroll mode only (choixMessage 0 or less):
    bool modeDefilement = false;
    int32_t intervalle = 0;  // milliseconds
    int32_t longueurCycle = 0;
};

Apercu CalculerApercu(const ParametresOsd& parametres, int32_t debutFenetre,
                      char separateurDecimal = '.');

// One tick of the scroll timer: debutFenetre = (debutFenetre mod longueurCycle) + 1.
void AvancerDefilement(EtatDefilement& etat);

}  // namespace kalvix
