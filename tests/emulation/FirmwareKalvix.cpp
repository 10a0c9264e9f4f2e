/*
 * Assembles the generated firmware and reads the emulated screen back as text. Reading samples one
 * image cell per glyph pixel and looks the pattern up in the generator's font. When the start line
 * is unknown, the search tries such reads upwards from the first lit line.
 */
#include "FirmwareKalvix.h"

#include "generator/GenererFichiers.h"
#include "generator/Police.h"

namespace kalvix::test {

HexGpasm AssemblerFirmware(const ParametresOsd& parametres) {
    return AssemblerEnHex(GenererSource(parametres));
}

TexteLu LireTexte(const ImageTrame& image, int premiereLigne, int premiereColonne, int hauteur) {
    TexteLu lu;
    lu.premiereLigne = premiereLigne;
    lu.premiereColonne = premiereColonne;
    lu.hauteurLigneGlyphe = hauteur;
    for (int c = 0; c < 11; ++c) {
        std::array<uint8_t, kLignesParGlyphe> lignes{};
        for (int r = 0; r < kLignesParGlyphe; ++r) {
            // One dark line follows each glyph row: at hauteur 2, row 3 is sampled 9 lines below
            // the first.
            const int ligne = premiereLigne + r * (hauteur + 1);
            uint8_t bits = 0;
            for (int p = 0; p < 5; ++p) {
                const int colonne = premiereColonne + 7 * c + p;
                // Cells past the bottom or right edge count as dark, so clipped text can still be
                // read.
                const bool allume = ligne < image.lignes && colonne < image.colonnes &&
                                    image.Allume(ligne, colonne);
                // The leftmost pixel ends up in bit 4: lit only at both ends gives 10001.
                bits = static_cast<uint8_t>(bits << 1 | (allume ? 1 : 0));
            }
            lignes[static_cast<std::size_t>(r)] = bits;
        }
        // Stays '?' when no glyph matches, which TrouverTexte takes as a wrong start line.
        char trouve = '?';
        for (const Glyphe& g : kPolice) {
            if (g.lignes == lignes) {
                trouve = g.caractere;
                break;
            }
        }
        lu.texte += trouve;
    }
    lu.vide = lu.texte == std::string(11, ' ');
    return lu;
}

TexteLu TrouverTexte(const ImageTrame& image, int premiereColonne, int hauteur) {
    for (int l = 0; l < image.lignes; ++l) {
        for (int c = 0; c < image.colonnes; ++c) {
            if (image.Allume(l, c)) {
                // The first lit line holds row 0 of some glyph unless every
                // glyph's top row is blank; step back over blank top rows.
                for (int recul = 0; recul < kLignesParGlyphe; ++recul) {
                    const int debut = l - recul * (hauteur + 1);
                    if (debut < 0) break;
                    TexteLu lu = LireTexte(image, debut, premiereColonne, hauteur);
                    if (lu.texte.find('?') == std::string::npos) return lu;
                }
                return LireTexte(image, l, premiereColonne, hauteur);
            }
        }
    }
    return TexteLu{};
}

std::string Dessin(const ImageTrame& image) {
    std::string s;
    for (int l = 0; l < image.lignes; ++l) {
        std::string ligne;
        bool allume = false;
        for (int c = 0; c < image.colonnes; ++c) {
            allume |= image.Allume(l, c);
            ligne += image.Allume(l, c) ? '#' : '.';
        }
        // Dark lines are left out; the number keeps each remaining line's position.
        if (allume) s += std::to_string(l) + "\t" + ligne + "\n";
    }
    return s;
}

}  // namespace kalvix::test
