/*
 * Keeps the current file, its reference record and the recent list in step. The reference is
 * stored without the window's origin and compared the same way, so moving the window does not
 * count as a change.
 */
#include "config/ConfigurationCourante.h"

#include <utility>

#include "config/ChampsParametres.h"

namespace kalvix {

void ConfigurationCourante::Depart(const ParametresOsd& parametres) {
    reference_ = SansOrigine(parametres);
}

void ConfigurationCourante::Ouverte(const std::filesystem::path& fichier,
                                    const ParametresOsd& parametres) {
    fichier_ = fichier;
    reference_ = SansOrigine(parametres);
    recentes_ = AvecRecente(std::move(recentes_), fichier);
}

bool ConfigurationCourante::Modifiee(const ParametresOsd& parametres) const {
    return SansOrigine(parametres) != reference_;
}

void ConfigurationCourante::FixerRecentes(std::vector<std::filesystem::path> recentes) {
    // A list from outside goes through the same filter as Ouverte's, which keeps the promises made
    // for Recentes().
    recentes_ = ListeRecentes(std::move(recentes));
}

}  // namespace kalvix
