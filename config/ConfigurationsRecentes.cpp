/*
 * Holds the recent list's rules in one place: AvecRecente only puts the new name in front, and
 * ListeRecentes drops what is empty, repeated or too many.
 */
#include "config/ConfigurationsRecentes.h"

#include <algorithm>
#include <utility>

namespace kalvix {

std::vector<std::filesystem::path> ListeRecentes(std::vector<std::filesystem::path> recentes) {
    std::vector<std::filesystem::path> liste;
    for (std::filesystem::path& fichier : recentes) {
        if (fichier.empty() || std::find(liste.begin(), liste.end(), fichier) != liste.end())
            continue;
        liste.push_back(std::move(fichier));
        if (liste.size() == kNombreConfigurationsRecentes) break;
    }
    return liste;
}

std::vector<std::filesystem::path> AvecRecente(std::vector<std::filesystem::path> recentes,
                                               const std::filesystem::path& fichier) {
    // With A, B, C, adding C gives C, A, B, C, then C, A, B: the first of each name wins, so the
    // older place goes.
    recentes.insert(recentes.begin(), fichier);
    return ListeRecentes(std::move(recentes));
}

}  // namespace kalvix
