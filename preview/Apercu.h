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

// Width of the preview window and of every message shown on the board.
inline constexpr int kLargeurFenetre = 11;

Apercu CalculerApercu(const ParametresOsd& parametres, int32_t debutFenetre,
                      char separateurDecimal = '.');

// One tick of the scroll timer: debutFenetre = (debutFenetre mod longueurCycle) + 1.
// A cycle length of 0 or less leaves the start where it is.
void AvancerDefilement(EtatDefilement& etat);

// What a redraw does to the scroll timer before drawing.
enum class ActionMinuterie { Laisser, Activer, Desactiver };

struct DecisionMinuterie {
    ActionMinuterie action = ActionMinuterie::Laisser;
    bool rembobiner = false;       // set debutFenetre back to 0
    bool fixerIntervalle = false;  // set the timer's interval to `intervalle`
    int32_t intervalle = 0;        // milliseconds
};

// Timer handling of one redraw. `choixMessage` is the list's selection (a list
// without selection counts as 0); `expediteurEstListe` tells whether the redraw
// comes from the preview list itself: only then may the scroll start, stop or
// rewind. In scroll mode the interval is always refreshed.
DecisionMinuterie DeciderMinuterie(int32_t choixMessage, bool expediteurEstListe,
                                   int32_t vitesseDef);

// Everything a redraw decides without a window, in its order: the timer
// decision, the rewind (debutFenetre back to 0), the computation from the
// record and the possibly rewound start, and in scroll mode the new cycle
// length stored into `etat`. The caller then applies `minuterie` to its timer,
// sets the captions and draws `apercu.texte`.
struct Redessin {
    DecisionMinuterie minuterie;
    Apercu apercu;
};

Redessin PreparerRedessin(const ParametresOsd& parametres, EtatDefilement& etat,
                          bool expediteurEstListe, char separateurDecimal = '.');

}  // namespace kalvix
