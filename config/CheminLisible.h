#pragma once
// A file's path as Windows-1252 text for an error message. Paths on this
// system are UTF-8 bytes as a rule: characters Windows-1252 holds are kept,
// the others, and bytes that are not UTF-8, become '?'.

#include <filesystem>
#include <string>

namespace kalvix {

std::string CheminLisible(const std::filesystem::path& chemin);

}  // namespace kalvix
