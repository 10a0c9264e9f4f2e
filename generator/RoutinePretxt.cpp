#include "generator/RoutinePretxt.h"

namespace kalvix {

void EcrirePretxt(SortieAsm& sortie, int32_t /*vitesseDef*/) {
    sortie.Ligne("PRETXT");
}

}  // namespace kalvix
