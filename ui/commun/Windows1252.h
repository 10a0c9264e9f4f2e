#pragma once
// The core keeps texts as Windows-1252 bytes; Qt works in UTF-16.
// These two functions are the only crossing between them.

#include <QString>
#include <string>
#include <string_view>

namespace kalvix {

QString DepuisWindows1252(std::string_view octets);
// Characters that Windows-1252 cannot hold become '?', one for each
// character: a surrogate pair (an emoji, say) gives a single '?'.
std::string VersWindows1252(const QString& texte);

}  // namespace kalvix
