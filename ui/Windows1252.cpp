#include "ui/Windows1252.h"

#include <array>

namespace kalvix {
namespace {

// Code points of the bytes 0x80..0x9F; 0 marks the five unassigned bytes,
// which are passed through as the C1 control of the same value.
constexpr std::array<char16_t, 32> kPlage80 = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char16_t PointDeCode(unsigned char octet) {
    if (octet >= 0x80 && octet <= 0x9F && kPlage80[octet - 0x80] != 0) {
        return kPlage80[octet - 0x80];
    }
    return octet;
}

}  // namespace

QString DepuisWindows1252(std::string_view octets) {
    QString texte;
    texte.reserve(static_cast<qsizetype>(octets.size()));
    for (char c : octets) texte.append(QChar(PointDeCode(static_cast<unsigned char>(c))));
    return texte;
}

std::string VersWindows1252(const QString& texte) {
    std::string octets;
    octets.reserve(static_cast<std::size_t>(texte.size()));
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const char16_t u = texte.at(i).unicode();
        if (texte.at(i).isHighSurrogate() && i + 1 < texte.size() &&
            texte.at(i + 1).isLowSurrogate()) {
            // A character beyond U+FFFF (an emoji) is one character.
            octets.push_back('?');
            ++i;
            continue;
        }
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            octets.push_back(static_cast<char>(u));
            continue;
        }
        char trouve = '?';
        for (unsigned i = 0; i < kPlage80.size(); ++i) {
            if (kPlage80[i] == u || (kPlage80[i] == 0 && u == 0x80 + i)) {
                trouve = static_cast<char>(0x80 + i);
                break;
            }
        }
        octets.push_back(trouve);
    }
    return octets;
}

}  // namespace kalvix
