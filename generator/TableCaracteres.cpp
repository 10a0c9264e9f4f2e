#include "generator/TableCaracteres.h"

namespace kalvix {

void EcrireTableCaracteres(SortieAsm& sortie) {
    sortie.Ligne("Table   ADDWF   PCL,F ; Point d'entree dans la table, W contient le pointeur.");
    sortie.Ligne("Tbase   equ     $");
}

}  // namespace kalvix
