#pragma once
// The short list of configuration files opened or saved lately, as the
// window's menu shows it and the settings store keeps it: newest first, at
// most kNombreConfigurationsRecentes, no name twice, no empty name.
//
//   recentes = AvecRecente(std::move(recentes), "/home/a/club.kalvix");

#include <cstddef>
#include <filesystem>
#include <vector>

namespace kalvix {

inline constexpr std::size_t kNombreConfigurationsRecentes = 5;

// `recentes` as the list keeps them: the first of each name, in their order.
std::vector<std::filesystem::path> ListeRecentes(std::vector<std::filesystem::path> recentes);

// `fichier` at the head of `recentes` (moved there when it was already in).
std::vector<std::filesystem::path> AvecRecente(std::vector<std::filesystem::path> recentes,
                                               const std::filesystem::path& fichier);

}  // namespace kalvix
