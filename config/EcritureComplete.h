#pragma once
// Writes every byte to an open file descriptor, going on after partial
// writes and interrupted calls; false, with errno set, at the first failure
// (a full disk, a quota, a file-size limit).

#include <string_view>

namespace kalvix {

bool EcrireTout(int descripteur, std::string_view octets);

}  // namespace kalvix
