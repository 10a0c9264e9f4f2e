#pragma once
// What one video field of the board shows: 312 lines, each cut into columns
// of one instruction cycle from the line sync on; a cell is 1 where RB4 lit
// the picture.

#include <cstdint>
#include <vector>

namespace kalvix {

struct ImageTrame {
    int lignes = 0;
    int colonnes = 0;
    uint32_t dureeColonneNs = 0;  // width of a column: one instruction cycle
    std::vector<uint8_t> pixels;  // lignes x colonnes, row by row

    bool Allume(int ligne, int colonne) const {
        return pixels[static_cast<std::size_t>(ligne) * static_cast<std::size_t>(colonnes) +
                      static_cast<std::size_t>(colonne)] != 0;
    }
    int NombreAllumes() const {
        int n = 0;
        for (uint8_t p : pixels) n += p;
        return n;
    }
};

}  // namespace kalvix
