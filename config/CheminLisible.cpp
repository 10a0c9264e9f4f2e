/*
 * Turns paths and system error messages into Windows-1252 text. Both pass through DepuisUtf8,
 * which decodes one character at a time and gives it to VersOctet; what cannot be decoded or held
 * becomes '?' instead of stopping the conversion.
 */
#include "config/CheminLisible.h"

#include <locale.h>
#include <string.h>

#include <cstdint>

#include "config/Windows1252.h"

namespace kalvix {

namespace {

char VersOctet(char32_t point) {
    // Comparing `point` with the byte tells a raw control from a printable character stored in the
    // same range: the euro sign, U+20AC, is byte 0x80 and is kept, while U+0081 ends as '?'.
    const auto octet = OctetWindows1252(point);
    // A control character of the C1 range is no more readable than a lost one.
    if (!octet || (*octet >= 0x80 && *octet <= 0x9F && point == *octet)) return '?';
    return static_cast<char>(*octet);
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
            // Stray continuation bytes land here, as do 0xC0 and 0xC1, which could only begin
            // overlong forms, and the bytes above 0xF4.
            texte += '?';
            ++i;
            continue;
        }
        // The whole sequence must lie within the string before its bytes are read. C3 A9 gives 3
        // << 6 | 0x29 = 0xE9.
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
        // Only the first byte is given up, so a character right after a broken sequence survives:
        // C3 41 gives "?A".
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

std::string MessageSysteme(const std::error_code& erreur) {
    // Other categories number their errors their own way, so strerror_l would word the wrong one.
    if (erreur.category() != std::generic_category() && erreur.category() != std::system_category())
        return DepuisUtf8(erreur.message());
    // The user's locale, loaded at the first message rather than at start-up
    // and without changing the program's own.
    static const locale_t locale = newlocale(LC_ALL_MASK, "", locale_t{});
    if (locale == locale_t{}) return DepuisUtf8(erreur.message());
    return DepuisUtf8(strerror_l(erreur.value(), locale));
}

}  // namespace kalvix
