#pragma once
// The values that a save of the configuration writes, in their order: the
// author's name, then the fourteen values of the record, then the font when
// it is not the built-in one. Both the settings store and the configuration
// files (*.kalvix) hold exactly these.

#include <string_view>
#include <vector>

#include "config/FichierValeurs.h"
#include "config/ParametresOsd.h"

namespace kalvix {

inline constexpr std::string_view kAuteurKalvix = "Equipe Kalvix";

// "Auteur", "X_origine", "Y_origine", "Position_verticale",
// "Position_horizontale", "Hauteur_lettres", "Vitesse_defilement",
// "Choix_message", "Message_defilant", "Message_1" .. "Message_6" and, for
// a font of the user's, "Police" (police/TextePolice.h).
std::vector<ValeurStockee> ValeursParametres(const ParametresOsd& parametres);

}  // namespace kalvix
