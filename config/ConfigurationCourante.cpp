#include "config/ConfigurationCourante.h"

#include <algorithm>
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
    std::vector<std::filesystem::path> recentes = recentes_;
    recentes.insert(recentes.begin(), fichier);
    FixerRecentes(std::move(recentes));
}

bool ConfigurationCourante::Modifiee(const ParametresOsd& parametres) const {
    return SansOrigine(parametres) != reference_;
}

void ConfigurationCourante::FixerRecentes(std::vector<std::filesystem::path> recentes) {
    recentes_.clear();
    for (std::filesystem::path& fichier : recentes) {
        if (fichier.empty() ||
            std::find(recentes_.begin(), recentes_.end(), fichier) != recentes_.end())
            continue;
        recentes_.push_back(std::move(fichier));
        if (recentes_.size() == kNombreConfigurationsRecentes) break;
    }
}

}  // namespace kalvix
