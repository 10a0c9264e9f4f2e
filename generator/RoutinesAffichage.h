#pragma once
// The firmware's video routines INIT, MAIN, PosVer, DISTXT, SHOWLINE, INCLINE,
// with the vertical position, letter height and horizontal position filled in.

#include <cstdint>

#include "generator/SortieAsm.h"

namespace kalvix {

void EcrireRoutinesAffichage(SortieAsm& sortie, int32_t posVert, int32_t hauteur, int32_t posHor);

}  // namespace kalvix
