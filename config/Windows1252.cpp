/*
 * Maps Windows-1252 bytes to code points and back, and whole texts to UTF-8. Bytes outside 0x80 to
 * 0x9F equal their code point; inside, the table decides, and an unassigned byte keeps its own
 * value both ways, so every byte survives the round trip.
 */
#include "config/Windows1252.h"

#include <array>

namespace kalvix {

namespace {

// Characters of the bytes 0x80 to 0x9F (0: byte unassigned).
constexpr std::array<char32_t, 32> kPlage80 = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Three bytes are enough, since the largest character the table holds is 0x2122. 0x20AC gives E2
// 82 AC.
void AjouterUtf8(std::string& sortie, char32_t point) {
    if (point < 0x80) {
        sortie += static_cast<char>(point);
    } else if (point < 0x800) {
        sortie += static_cast<char>(0xC0 | (point >> 6));
        sortie += static_cast<char>(0x80 | (point & 0x3F));
    } else {
        sortie += static_cast<char>(0xE0 | (point >> 12));
        sortie += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        sortie += static_cast<char>(0x80 | (point & 0x3F));
    }
}

}  // namespace

char32_t CaractereWindows1252(unsigned char octet) {
    if (octet >= 0x80 && octet <= 0x9F && kPlage80[octet - 0x80] != 0)
        return kPlage80[octet - 0x80];
    return octet;
}

std::optional<unsigned char> OctetWindows1252(char32_t caractere) {
    if (caractere < 0x80 || (caractere >= 0xA0 && caractere <= 0xFF))
        return static_cast<unsigned char>(caractere);
    for (std::size_t i = 0; i < kPlage80.size(); ++i) {
        // The second test serves the unassigned bytes: 0x81 returns 0x81. The character 0x80 finds
        // no match, as that byte already stands for 0x20AC, and gives nullopt.
        if (kPlage80[i] == caractere || (kPlage80[i] == 0 && caractere == 0x80 + i))
            return static_cast<unsigned char>(0x80 + i);
    }
    return std::nullopt;
}

std::string Utf8DepuisWindows1252(std::string_view texte) {
    std::string sortie;
    sortie.reserve(texte.size() + texte.size() / 8);
    for (char c : texte) AjouterUtf8(sortie, CaractereWindows1252(static_cast<unsigned char>(c)));
    return sortie;
}

}  // namespace kalvix
