#pragma once
// A font as one text value, for the settings store, the configuration files
// and the font files (*.kalvixpolice):
//
//   1:0E1113151911 0E...
//
// the version, ':', then the 294 rows (42 glyphs of 7, in the order of the
// built-in table) as two hexadecimal digits each, 00 to 1F, with no blank.

#include <optional>
#include <string>
#include <string_view>

#include "police/Police.h"

namespace kalvix {

inline constexpr int kVersionTextePolice = 1;
inline constexpr std::string_view kNomValeurPolice = "Police";
inline constexpr std::string_view kExtensionPolice = ".kalvixpolice";

std::string TextePolice(const Police& police);

// The font of `texte`; nullopt when it is damaged, with the reason in
// `defaut` (in the program's language, Windows-1252).
std::optional<Police> LirePolice(std::string_view texte, std::string& defaut);

// The same, and a font whose table passes $0FF is refused too.
std::optional<Police> LirePoliceQuiTient(std::string_view texte, std::string& defaut);

}  // namespace kalvix
