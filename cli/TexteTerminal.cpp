#include "cli/TexteTerminal.h"

#include <array>

namespace kalvix {

namespace {

// Code points of the bytes 0x80 to 0x9F (0: unassigned, kept as the C1 control).
constexpr std::array<char32_t, 32> kPlage80 = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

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

std::string_view SansBlancs(std::string_view texte) {
    const std::size_t debut = texte.find_first_not_of(' ');
    if (debut == std::string_view::npos) return {};
    return texte.substr(debut, texte.find_last_not_of(' ') - debut + 1);
}

}  // namespace

std::string Utf8DepuisWindows1252(std::string_view texte) {
    std::string sortie;
    sortie.reserve(texte.size() + texte.size() / 8);
    for (char c : texte) {
        const auto octet = static_cast<unsigned char>(c);
        char32_t point = octet;
        if (octet >= 0x80 && octet <= 0x9F && kPlage80[octet - 0x80] != 0)
            point = kPlage80[octet - 0x80];
        AjouterUtf8(sortie, point);
    }
    return sortie;
}

void EcrireTexte(std::ostream& flux, std::string_view texte) {
    flux << Utf8DepuisWindows1252(texte);
}

void BoiteMessageTerminal::Afficher(std::string_view texte, std::string_view legende,
                                    IconeBoite icone) {
    std::ostream& flux = icone == IconeBoite::Information ? sortie_ : erreurs_;
    const std::string_view titre = SansBlancs(legende);
    std::string ligne(titre);
    if (!titre.empty()) ligne += ' ';
    ligne += texte;
    EcrireTexte(flux, ligne);
    flux << '\n';
    flux.flush();
}

}  // namespace kalvix
