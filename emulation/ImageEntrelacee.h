#pragma once
// What a PAL television makes of the board's fields: two fields in a row
// woven into one frame, the field of even number on the even rows, the next
// one half a line lower on the odd rows (the LM1881's frame sync ends past a
// line sync in the second field of a frame, so the board starts counting one
// half line later there). Where the two fields differ, as with a text that
// runs on into the next field, the newer one shows at full light and the
// other as the fading glow of the tube: the picture flickers as it would.

#include <cstdint>
#include <vector>

#include "emulation/ImageTrame.h"

namespace kalvix {

enum class Lumiere : uint8_t { Eteint = 0, Remanent = 1, Allume = 2 };

struct ImageEntrelacee {
    int lignes = 0;  // twice the field's: row 2 x l + p is line l of the field of parity p
    int colonnes = 0;
    uint32_t dureeColonneNs = 0;
    std::vector<Lumiere> pixels;  // lignes x colonnes, row by row

    Lumiere Valeur(int ligne, int colonne) const {
        return pixels[static_cast<std::size_t>(ligne) * static_cast<std::size_t>(colonnes) +
                      static_cast<std::size_t>(colonne)];
    }
};

// `recente` is field number `numeroRecente` of the board, `precedente` the
// one before it. A `precedente` of another shape (the text-width trimmer
// moved, or none yet) counts as the same as `recente`.
ImageEntrelacee Entrelacer(const ImageTrame& recente, uint64_t numeroRecente,
                           const ImageTrame& precedente);

}  // namespace kalvix
