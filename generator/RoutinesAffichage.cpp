#include "generator/RoutinesAffichage.h"

namespace kalvix {

void EcrireRoutinesAffichage(SortieAsm& sortie, int32_t /*posVert*/, int32_t /*hauteur*/,
                             int32_t /*posHor*/) {
    sortie.Ligne("INIT    CLRF    LIGNE                   ; Initialisations diverses...");
}

}  // namespace kalvix
