#include "generator/EcrireMessage.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace kalvix {

namespace {

constexpr std::string_view kBlanc = "SP";

// Labels of the digits and capitals, indexed from '0' and 'A'.
constexpr std::array<std::string_view, 10> kChiffres = {"Car0", "Car1", "Car2", "Car3", "Car4",
                                                        "Car5", "Car6", "Car7", "Car8", "Car9"};
constexpr std::array<std::string_view, 26> kLettres = {
    "CarA", "CarB", "CarC", "CarD", "CarE", "CarF", "CarG", "CarH", "CarI",
    "CarJ", "CarK", "CarL", "CarM", "CarN", "CarO", "CarP", "CarQ", "CarR",
    "CarS", "CarT", "CarU", "CarV", "CarW", "CarX", "CarY", "CarZ"};

// Start of every encoder line: RETLW in column 9, its operand in column 17.
constexpr std::string_view kDebutLigne = "        RETLW   ";

}  // namespace

std::string_view SymboleCaractere(unsigned char code) {
    // Only the codes from the apostrophe to the small z have a glyph of their own.
    if (code < 0x27 || code > 0x7A) return kBlanc;
    if (code >= 'A' && code <= 'Z') return kLettres[code - 'A'];
    if (code >= '0' && code <= '9') return kChiffres[code - '0'];
    switch (code) {
        case '\'':
            return "CarApos";
        case '*':
            return "CarPers";
        case '.':
            return "Car.";
        case '/':
            return "CarFrac";
        case 'z':
            return "CarZmin";
        default:
            return kBlanc;
    }
}

void EcrireMessage(SortieAsm& sortie, std::string_view texte, int32_t nombre) {
    if (nombre <= 0 || !sortie.Ouverte()) return;
    const std::size_t fin = std::min(texte.size(), static_cast<std::size_t>(nombre));
    // The longest line is "        RETLW   CarZmin" (23 characters).
    std::array<char, 32> ligne{};
    std::copy(kDebutLigne.begin(), kDebutLigne.end(), ligne.begin());
    for (std::size_t i = 0; i < fin; ++i) {
        const std::string_view symbole = SymboleCaractere(static_cast<unsigned char>(texte[i]));
        std::copy(symbole.begin(), symbole.end(), ligne.begin() + kDebutLigne.size());
        sortie.Ligne(std::string_view(ligne.data(), kDebutLigne.size() + symbole.size()));
    }
}

}  // namespace kalvix
