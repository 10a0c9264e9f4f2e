#pragma once
// A window's size and place kept in the settings store between runs, in a
// key of its own under the program's: values "Version" (1), "X", "Y",
// "Largeur" and "Hauteur", all integers. The purge takes it away with the rest.

#include <optional>
#include <string_view>

#include "config/MagasinCles.h"
#include "config/PlaceFenetre.h"

namespace kalvix {

inline constexpr const char* kCleEcranEmule = "Software\\Tevrane\\Kalvix\\EcranEmule";
inline constexpr int32_t kVersionPlaceFenetre = 1;

// The place stored under `cle`; nothing when none is, or when what is there
// is not a whole place of this version (a window then opens at its default
// place: nothing worth an error box). Never throws.
std::optional<RectangleEcran> LirePlaceFenetre(MagasinCles& magasin, std::string_view cle);

// Committed at once. Throws ErreurMagasin naming the value or file.
void EcrirePlaceFenetre(MagasinCles& magasin, std::string_view cle, const RectangleEcran& place);

}  // namespace kalvix
