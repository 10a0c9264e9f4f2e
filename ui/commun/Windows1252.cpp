/*
 * Converts texts between Windows-1252 bytes and UTF-16, one character at a time.
 */
#include "ui/commun/Windows1252.h"

#include "config/Windows1252.h"

namespace kalvix {

QString DepuisWindows1252(std::string_view octets) {
    QString texte;
    texte.reserve(static_cast<qsizetype>(octets.size()));
    // The cast keeps bytes from 0x80 up from turning negative where char is signed.
    for (char c : octets)
        texte.append(QChar(char16_t(CaractereWindows1252(static_cast<unsigned char>(c)))));
    return texte;
}

// An é followed by an emoji is three UTF-16 units and gives two bytes, 0xE9 and '?': the pair is
// taken whole and the index moves past its second half.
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
        const auto octet = OctetWindows1252(u);
        octets.push_back(octet ? static_cast<char>(*octet) : '?');
    }
    return octets;
}

}  // namespace kalvix
