/*
 * Flattens the record into name and value pairs; the type of each field, int32_t or std::string,
 * settles the kind under which SauverParametres stores it.
 */
#include "config/ValeursParametres.h"

#include <string>

#include "police/TextePolice.h"

namespace kalvix {

std::vector<ValeurStockee> ValeursParametres(const ParametresOsd& parametres) {
    std::vector<ValeurStockee> valeurs = {
        {"Auteur", std::string(kAuteurKalvix)},
        {"X_origine", parametres.xOrigine},
        {"Y_origine", parametres.yOrigine},
        {"Position_verticale", parametres.posVert},
        {"Position_horizontale", parametres.posHor},
        {"Hauteur_lettres", parametres.hauteur},
        {"Vitesse_defilement", parametres.vitesseDef},
        {"Choix_message", parametres.choixMessage},
        {"Message_defilant", parametres.messageDefilant},
    };
    // Names count from 1 and the array from 0: messages[0] becomes "Message_1", the name
    // ChargerParametres looks up for it.
    for (std::size_t i = 0; i < kNombreMessagesCourts; ++i)
        valeurs.push_back({"Message_" + std::to_string(i + 1), parametres.messages[i]});
    if (!EstPoliceIntegree(parametres.police))
        valeurs.push_back({std::string(kNomValeurPolice), TextePolice(parametres.police)});
    return valeurs;
}

}  // namespace kalvix
