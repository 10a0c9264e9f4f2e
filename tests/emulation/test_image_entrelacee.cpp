// Two fields of the board woven into the frame a PAL set shows: the real
// firmware's glyph is solid across both fields; fields that differ flicker.

#include <gtest/gtest.h>

#include "direct/AssembleurInterne.h"
#include "emulation/Carte.h"
#include "emulation/ImageEntrelacee.h"
#include "generator/GenererFichiers.h"

namespace kalvix {
namespace {

ImageTrame Trame(int lignes, int colonnes, std::initializer_list<std::pair<int, int>> allumes) {
    ImageTrame t;
    t.lignes = lignes;
    t.colonnes = colonnes;
    t.dureeColonneNs = 400;
    t.pixels.assign(static_cast<std::size_t>(lignes * colonnes), 0);
    for (auto [l, c] : allumes) t.pixels[static_cast<std::size_t>(l * colonnes + c)] = 1;
    return t;
}

// Row r of the frame as text: '#' lit, '+' fading, '.' dark.
std::string Rangee(const ImageEntrelacee& image, int r) {
    std::string s;
    for (int c = 0; c < image.colonnes; ++c) {
        const Lumiere l = image.Valeur(r, c);
        s += l == Lumiere::Allume ? '#' : l == Lumiere::Remanent ? '+' : '.';
    }
    return s;
}

// "H" at letter height 2 on the real board: 7 glyph rows of 2 field lines,
// each followed by the line on which the firmware fetches the next row.
TEST(ImageEntrelacee, LaLettreDeLaCarteEstPleineSurLesDeuxTrames) {
    ParametresOsd p;
    p.messages[0] = "H";
    p.posVert = 60;
    p.hauteur = 2;
    AssembleurInterne assembleur;
    const ResultatAssemblage programme =
        assembleur.Assembler(GenererSource(p), [] { return false; });
    ASSERT_EQ(programme.issue, IssueAssemblage::Reussi) << programme.messages;
    ASSERT_TRUE(programme.image.has_value());
    Carte carte(*programme.image, {kDureeCycleDefautNs, 1, true});
    carte.ExecuterTrame();
    const ImageTrame premiere = carte.ExecuterTrame();
    const ImageTrame& seconde = carte.ExecuterTrame();
    ASSERT_GT(seconde.NombreAllumes(), 0);
    const ImageEntrelacee image = Entrelacer(seconde, carte.NumeroTrame() - 1, premiere);
    ASSERT_EQ(image.lignes, 2 * kLignesParTrame);

    // The first lit field line and the left stroke of the H, lit on every row.
    int haut = -1, gauche = -1;
    for (int l = 0; l < seconde.lignes && haut < 0; ++l)
        for (int c = 0; c < seconde.colonnes; ++c)
            if (seconde.Allume(l, c)) {
                haut = l;
                gauche = c;
                break;
            }
    ASSERT_EQ(haut, 8 + 2 * p.posVert);
    for (int ligneGlyphe = 0; ligneGlyphe < 7; ++ligneGlyphe) {
        const int debut = 2 * (haut + ligneGlyphe * (p.hauteur + 1));
        // Both fields' lines of a glyph row, one under the other, with no
        // blank row between them: 2 x height solid rows.
        for (int r = debut; r < debut + 2 * p.hauteur; ++r)
            EXPECT_EQ(image.Valeur(r, gauche), Lumiere::Allume)
                << "glyph row " << ligneGlyphe << ", frame row " << r << "\n"
                << Rangee(image, r);
        // The firmware's own line between glyph rows stays dark in both fields.
        EXPECT_EQ(image.Valeur(debut + 2 * p.hauteur, gauche), Lumiere::Eteint);
        EXPECT_EQ(image.Valeur(debut + 2 * p.hauteur + 1, gauche), Lumiere::Eteint);
    }
}

TEST(ImageEntrelacee, LesTramesDifferentesClignotentSelonLeurParite) {
    // The field of even number on the even rows, the other half a line lower.
    const ImageTrame a = Trame(2, 3, {{0, 0}, {1, 1}});
    const ImageTrame b = Trame(2, 3, {{0, 0}, {1, 2}});
    const struct {
        uint64_t numero;
        std::vector<std::string> rangees;
    } cas[] = {
        // b is the newer: full light; what only a lit, fading.
        {4, {"#..", "#..", "..#", ".+."}},
        {5, {"#..", "#..", ".+.", "..#"}},
    };
    for (const auto& c : cas) {
        const ImageEntrelacee image = Entrelacer(b, c.numero, a);
        ASSERT_EQ(image.lignes, 4);
        for (int r = 0; r < 4; ++r) EXPECT_EQ(Rangee(image, r), c.rangees[r]) << c.numero;
    }
    // A still picture: every row at full light.
    const ImageEntrelacee immobile = Entrelacer(a, 7, a);
    EXPECT_EQ(Rangee(immobile, 2), ".#.");
    EXPECT_EQ(Rangee(immobile, 3), ".#.");
    // A field of another shape (a new build, the text width changed) is not
    // mixed in: the newer one fills both rows.
    ImageTrame large = Trame(2, 4, {{0, 3}});
    large.dureeColonneNs = 300;
    const ImageEntrelacee seule = Entrelacer(large, 1, a);
    EXPECT_EQ(seule.colonnes, 4);
    EXPECT_EQ(Rangee(seule, 0), "...#");
    EXPECT_EQ(Rangee(seule, 1), "...#");
}

}  // namespace
}  // namespace kalvix
