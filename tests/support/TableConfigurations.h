#pragma once
// Test helper: configuration files (*.kalvix) as a user may bring them, good,
// damaged or foreign, with what opening each must give. The same table goes
// through the window's open path and through the command line.
//
//   for (const auto& cas : kalvix::test::TableConfigurations()) { ... }

#include <optional>
#include <string>
#include <vector>

#include "config/ParametresOsd.h"

namespace kalvix::test {

struct CasConfiguration {
    std::string nom;
    std::string octets;
    // Opened: the record it gives from first-run values (origin left out of
    // comparisons: the window keeps it on its screen). Refused: nullopt.
    std::optional<ParametresOsd> attendu;
    // Refused: texts the French error holds (Windows-1252), the line first.
    std::vector<std::string> erreur;
};

std::vector<CasConfiguration> TableConfigurations();

// A record with every field away from its first-run value.
ParametresOsd ParametresEssai();

// The record with the origin of `reference`, for comparisons.
ParametresOsd AvecOrigine(ParametresOsd parametres, const ParametresOsd& reference);

}  // namespace kalvix::test
