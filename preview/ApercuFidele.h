#pragma once
// The faithful preview: a field of the emulated board brought to the size of
// the preview's test card. The test card stands for the part of the field a
// PAL set shows (the visible picture of emulation/ZonesEcran.h), so a lit cell
// lands where the television shows it over that card. Each preview pixel
// gets the share of its area that lit cells cover, as a level 0 to 255;
// what the set does not show is left out.

#include <cstdint>
#include <vector>

#include "emulation/ImageTrame.h"

namespace kalvix {

struct MasqueApercu {
    int largeur = 0;
    int hauteur = 0;
    std::vector<uint8_t> niveaux;  // largeur x hauteur, row by row; 255: wholly lit
    // The smallest rectangle holding every pixel above 0, [gauche, droite) x
    // [haut, bas); all four 0 when nothing is lit.
    int gauche = 0;
    int haut = 0;
    int droite = 0;
    int bas = 0;

    bool Vide() const { return droite <= gauche; }
    uint8_t Niveau(int x, int y) const {
        return niveaux[static_cast<std::size_t>(y) * static_cast<std::size_t>(largeur) +
                       static_cast<std::size_t>(x)];
    }
};

// Where a point of the field (microseconds after the line sync, field line)
// falls in a preview of `largeur` x `hauteur` pixels.
double XApercu(double tempsUs, int largeur);
double YApercu(double ligne, int hauteur);

// The field scaled to `largeur` x `hauteur` (both at least 1).
MasqueApercu MettreAEchelle(const ImageTrame& trame, int largeur, int hauteur);

}  // namespace kalvix
