#pragma once
// Writing a writer's values into a values file (config/FichierValeurs.h)
// that someone may have edited by hand: every line the writer does not own
// stays where it is, byte for byte (comments, blank lines, values of names
// it does not know, their line ends), and only the writer's own values are
// rewritten, in place.
//
//   KALVIX-MAGASIN 1\r\n                KALVIX-MAGASIN 1\r\n
//   ; salle des fetes\r\n               ; salle des fetes\r\n
//   "Hauteur_lettres"=entier:3\r\n  ->  "Hauteur_lettres"=entier:5\r\n
//   "Lieu"="club"\r\n                   "Lieu"="club"\r\n
//
// The result always reads back without a fault: a line the reader would
// refuse (damaged, or a second line for a name) that is not one of the
// writer's is kept as a comment ("; " before it); a second line for one of
// the writer's names goes.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "config/FichierValeurs.h"

namespace kalvix {

// The bytes of a values file holding `valeurs`, made from `existant`:
//  - a line whose name is in `siens` (the writer's names, those of
//    `valeurs` included) holds that value: kept as it is when it already
//    does, else rewritten with its indentation and line end; such a line for
//    a name of `siens` that `valeurs` does not hold goes;
//  - the values `existant` lacks come, in their order, after the last line
//    of one of the writer's values (at the end when there is none), with the
//    file's line end (that of its first line);
//  - when `existant` is empty, or is not a values file of this version (its
//    first line), the result is EcrireFichierValeurs(valeurs, commentaire).
std::string FusionnerValeurs(std::string_view existant, const std::vector<ValeurStockee>& valeurs,
                             std::span<const std::string_view> siens, std::string_view commentaire);

}  // namespace kalvix
