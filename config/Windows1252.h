#pragma once
// The Windows-1252 code page in which the core keeps its texts: one byte per
// character. The five bytes the code page leaves unassigned (0x81, 0x8D,
// 0x8F, 0x90, 0x9D) stand for the C1 controls of the same value, so every
// byte has a character and comes back unchanged.

#include <optional>
#include <string>
#include <string_view>

namespace kalvix {

char32_t CaractereWindows1252(unsigned char octet);

// The byte of a character; nullopt when the code page does not hold it.
std::optional<unsigned char> OctetWindows1252(char32_t caractere);

// Each byte as the UTF-8 of its character.
std::string Utf8DepuisWindows1252(std::string_view texte);

}  // namespace kalvix
