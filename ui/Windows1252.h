#pragma once
// The core keeps texts as Windows-1252 bytes; Qt works in UTF-16.
// These two functions are the only crossing between them.

#include <QString>
#include <string>
#include <string_view>

namespace kalvix {

QString DepuisWindows1252(std::string_view octets);
// Characters that Windows-1252 cannot hold become '?'.
std::string VersWindows1252(const QString& texte);

}  // namespace kalvix
