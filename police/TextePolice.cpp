/*
 * Writes a font as versioned hexadecimal text and reads it back, checking the version, then the
 * digit count, then each row. LirePolice stops at the first failure, puts a displayable reason in
 * `defaut` and returns nothing. LirePoliceQuiTient runs it first, then packs the font to check the
 * length of its table.
 */
#include "police/TextePolice.h"

#include <algorithm>
#include <cstddef>

#include "langue/Catalogue.h"
#include "police/Empaquetage.h"

namespace kalvix {

namespace {

constexpr char kChiffres[] = "0123456789ABCDEF";
// Two digits for each of 42 x 7 rows: 588.
constexpr std::size_t kChiffresAttendus = 2 * kNombreGlyphes * kLignesParGlyphe;

// A piece of a stored value, fit to be shown: it may come from any file, so
// a byte that a terminal would obey (ESC, BEL, the C1 controls the code page
// leaves unassigned) is written as \xHH, the way the values files write it.
// Past `longueurMax` bytes the piece is cut, with "...".
std::string Montrable(std::string_view octets, std::size_t longueurMax) {
    std::string texte;
    for (char octet : octets.substr(0, longueurMax)) {
        // Where char is signed, a byte from 0x80 up would be negative, pass the < 0x20 test and
        // index kChiffres out of range.
        const auto c = static_cast<unsigned char>(octet);
        // The backslash is escaped too, as \x5C, so that a literal "\x1B" in the value can't be
        // mistaken for an escaped byte.
        const bool commande = c < 0x20 || c == 0x7F || c == 0x81 || c == 0x8D || c == 0x8F ||
                              c == 0x90 || c == 0x9D || c == '\\';
        if (!commande) {
            texte += octet;
            continue;
        }
        texte += "\\x";
        texte += kChiffres[c >> 4];
        texte += kChiffres[c & 0xF];
    }
    if (octets.size() > longueurMax) texte += "...";
    return texte;
}

int ValeurChiffre(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace

std::string TextePolice(const Police& police) {
    std::string texte = std::to_string(kVersionTextePolice) + ":";
    texte.reserve(texte.size() + kChiffresAttendus);
    for (const RangeesGlyphe& glyphe : police.glyphes) {
        for (uint8_t rangee : glyphe) {
            texte.push_back(kChiffres[rangee >> 4]);
            texte.push_back(kChiffres[rangee & 0xF]);
        }
    }
    return texte;
}

std::optional<Police> LirePolice(std::string_view texte, std::string& defaut) {
    const std::size_t deuxPoints = texte.find(':');
    if (deuxPoints == std::string_view::npos) {
        defaut = Texte(Message::PoliceSansVersion);
        return std::nullopt;
    }
    // Compared as text, so "01" or " 1" is refused although it reads as 1.
    if (texte.substr(0, deuxPoints) != std::to_string(kVersionTextePolice)) {
        defaut =
            Texte(Message::PoliceVersionInconnue, {Montrable(texte.substr(0, deuxPoints), 10)});
        return std::nullopt;
    }
    const std::string_view chiffres = texte.substr(deuxPoints + 1);
    // The exact count keeps every index below within bounds; even a trailing line break is
    // refused.
    if (chiffres.size() != kChiffresAttendus) {
        defaut = Texte(Message::PoliceNombreChiffres,
                       {std::to_string(chiffres.size()), std::to_string(kChiffresAttendus)});
        return std::nullopt;
    }
    Police police;
    for (std::size_t i = 0; i < kChiffresAttendus / 2; ++i) {
        const int fort = ValeurChiffre(chiffres[2 * i]);
        const int faible = ValeurChiffre(chiffres[2 * i + 1]);
        // Pair 9 belongs to glyph 1, row 2 (9 / 7 and 9 % 7), reported as row 3 of CarO.
        const std::size_t glyphe = i / kLignesParGlyphe;
        const std::size_t rangee = i % kLignesParGlyphe;
        // Digits are tested before the value, since -1 marks an unreadable one. "1F" (31) passes;
        // "20" (32) would light a bit outside the five columns.
        if (fort < 0 || faible < 0 || fort * 16 + faible > kMasqueRangee) {
            defaut = Texte(Message::PoliceRangeeIllisible,
                           {EtiquetteGlyphe(static_cast<int>(glyphe)), std::to_string(rangee + 1),
                            Montrable(chiffres.substr(2 * i, 2), 2)});
            return std::nullopt;
        }
        police.glyphes[glyphe][rangee] = static_cast<uint8_t>(fort * 16 + faible);
    }
    return police;
}

std::optional<Police> LirePoliceQuiTient(std::string_view texte, std::string& defaut) {
    std::optional<Police> police = LirePolice(texte, defaut);
    if (!police) return std::nullopt;
    const int lignes = static_cast<int>(Empaqueter(*police).rangees.size());
    if (lignes > kLignesTableMax) {
        defaut = MessagePoliceTropLongue(lignes);
        return std::nullopt;
    }
    return police;
}

}  // namespace kalvix
