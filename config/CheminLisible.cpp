#include "config/CheminLisible.h"

#include <array>
#include <cstdint>

namespace kalvix {

namespace {

// Code points of the Windows-1252 bytes 0x80 to 0x9F (0: byte unassigned).
constexpr std::array<char32_t, 32> kPlage80 = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char VersOctet(char32_t point) {
    if (point < 0x80 || (point >= 0xA0 && point <= 0xFF)) return static_cast<char>(point);
    for (std::size_t i = 0; i < kPlage80.size(); ++i)
        if (kPlage80[i] != 0 && kPlage80[i] == point) return static_cast<char>(0x80 + i);
    return '?';
}

std::string DepuisUtf8(const std::string& octets) {
    std::string texte;
    std::size_t i = 0;
    while (i < octets.size()) {
        const auto premier = static_cast<unsigned char>(octets[i]);
        std::size_t suite = 0;
        char32_t point = 0;
        if (premier < 0x80) {
            point = premier;
        } else if (premier >= 0xC2 && premier <= 0xDF) {
            suite = 1;
            point = premier & 0x1F;
        } else if (premier >= 0xE0 && premier <= 0xEF) {
            suite = 2;
            point = premier & 0x0F;
        } else if (premier >= 0xF0 && premier <= 0xF4) {
            suite = 3;
            point = premier & 0x07;
        } else {
            texte += '?';
            ++i;
            continue;
        }
        bool valide = i + suite < octets.size();
        for (std::size_t k = 1; valide && k <= suite; ++k) {
            const auto octet = static_cast<unsigned char>(octets[i + k]);
            if ((octet & 0xC0) != 0x80) valide = false;
            point = (point << 6) | (octet & 0x3F);
        }
        // Overlong forms and surrogates are not UTF-8 either.
        if (valide && ((suite == 2 && point < 0x800) || (suite == 3 && point < 0x10000) ||
                       (point >= 0xD800 && point <= 0xDFFF) || point > 0x10FFFF))
            valide = false;
        if (!valide) {
            texte += '?';
            ++i;
            continue;
        }
        texte += VersOctet(point);
        i += suite + 1;
    }
    return texte;
}

}  // namespace

std::string CheminLisible(const std::filesystem::path& chemin) {
    return DepuisUtf8(chemin.string());
}

std::string MessageSysteme(const std::error_code& erreur) { return DepuisUtf8(erreur.message()); }

}  // namespace kalvix
