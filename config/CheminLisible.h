#pragma once
// A file's path as Windows-1252 text for an error message. Paths on this
// system are UTF-8 bytes as a rule: characters Windows-1252 holds are kept,
// the others, and bytes that are not UTF-8, become '?'.

#include <filesystem>
#include <string>
#include <system_error>

namespace kalvix {

std::string CheminLisible(const std::filesystem::path& chemin);

// A system error's message the same way: the C library words it in the
// user's language and the locale's encoding, UTF-8 as a rule.
std::string MessageSysteme(const std::error_code& erreur);

}  // namespace kalvix
