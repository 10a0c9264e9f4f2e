// Visibility warnings from fields: what a PAL set hides of the lit pixels.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "emulation/Carte.h"
#include "emulation/Visibilite.h"

namespace kalvix {
namespace {

using A = Avertissement;

// An empty field of the board at 0.4 us per column (160 columns), with the
// given cells lit.
ImageTrame Trame(const std::vector<std::pair<int, int>>& allumes, uint32_t dureeNs = 400) {
    ImageTrame trame;
    trame.lignes = kLignesParTrame;
    trame.colonnes = static_cast<int>(kDureeLigneNs / dureeNs);
    trame.dureeColonneNs = dureeNs;
    trame.pixels.assign(static_cast<std::size_t>(trame.lignes * trame.colonnes), 0);
    for (auto [ligne, colonne] : allumes) {
        trame.pixels[static_cast<std::size_t>(ligne * trame.colonnes + colonne)] = 1;
    }
    return trame;
}

TEST(Visibilite, ZonesDeLImagePal) {
    EXPECT_DOUBLE_EQ(kImageVisible.debutUs, 10.5);
    EXPECT_DOUBLE_EQ(kImageVisible.finUs, 62.5);
    EXPECT_DOUBLE_EQ(kImageVisible.finLignes - kImageVisible.premiereLigne, 288);
    // Title-safe: 80 % of 52 us and of 288 lines, centred.
    EXPECT_NEAR(kZoneTitresSure.debutUs, 15.7, 1e-9);
    EXPECT_NEAR(kZoneTitresSure.finUs, 57.3, 1e-9);
    EXPECT_NEAR(kZoneTitresSure.premiereLigne, 50.8, 1e-9);
    EXPECT_NEAR(kZoneTitresSure.finLignes, 281.2, 1e-9);
    EXPECT_NEAR(kZoneActionSure.debutUs, 13.1, 1e-9);
    EXPECT_NEAR(kZoneActionSure.premiereLigne, 36.4, 1e-9);
}

TEST(Visibilite, UnPixelAllumeSelonSaPlace) {
    struct Cas {
        const char* nom;
        std::vector<std::pair<int, int>> allumes;  // (line, column of 0.4 us)
        std::vector<A> attendus;
    };
    const std::vector<Cas> cas = {
        {"rien", {}, {}},
        {"au milieu", {{100, 80}, {200, 120}}, {}},
        {"haut de la zone des titres", {{51, 80}}, {}},
        {"juste au-dessus de la zone des titres", {{50, 80}}, {A::HorsZoneTitres}},
        {"premiere ligne visible", {{22, 80}}, {A::HorsZoneTitres}},
        {"suppression en haut", {{21, 80}}, {A::HorsImageHaut, A::HorsZoneTitres}},
        {"derniere ligne visible", {{309, 80}}, {A::HorsZoneTitres}},
        {"suppression en bas", {{310, 80}}, {A::HorsImageBas, A::HorsZoneTitres}},
        // Column 26 spans 10.4 to 10.8 us: it starts in the line blanking.
        {"suppression a gauche", {{100, 26}}, {A::HorsImageGauche, A::HorsZoneTitres}},
        {"premiere colonne visible", {{100, 27}}, {A::HorsZoneTitres}},
        // Column 156 ends at 62.8 us, past the active picture.
        {"suppression a droite", {{100, 156}}, {A::HorsImageDroite, A::HorsZoneTitres}},
        {"derniere colonne visible", {{100, 155}}, {A::HorsZoneTitres}},
        {"coin", {{5, 2}}, {A::HorsImageHaut, A::HorsImageGauche, A::HorsZoneTitres}},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(EvaluerVisibilite({Trame(c.allumes)}), c.attendus) << c.nom;
    }
}

TEST(Visibilite, UnTexteCoupeParLaFinDeTrameDebordeSurLaSuivante) {
    // The board's way: the text starts low in one field and its last rows
    // come at the top of the next; the field after starts it again.
    const ImageTrame bas = Trame({{300, 60}, {311, 60}});
    const ImageTrame haut = Trame({{1, 60}, {40, 60}});
    EXPECT_EQ(
        EvaluerVisibilite({bas, haut, bas}),
        (std::vector<A>{A::HorsImageHaut, A::HorsImageBas, A::HorsZoneTitres, A::DebordeTrame}));

    // The same text in every field, low but whole: no overflow.
    const ImageTrame entier = Trame({{240, 60}, {305, 60}});
    EXPECT_EQ(EvaluerVisibilite({entier, entier, entier}), std::vector<A>{A::HorsZoneTitres});

    // Gathered one field at a time, as the running board gives them.
    ReleveTexte releve;
    releve.Ajouter(Trame({}));
    releve.Ajouter(bas);
    EXPECT_FALSE(releve.DebordeTrame());
    releve.Ajouter(haut);
    EXPECT_TRUE(releve.DebordeTrame());
    EXPECT_EQ(releve.NombreTrames(), 3);
    releve.Effacer();
    EXPECT_TRUE(releve.Vide());
}

TEST(Visibilite, TextesEnFrancais) {
    EXPECT_EQ(TexteAvertissements({}), "");
    const std::string texte = TexteAvertissements({A::HorsImageBas, A::DebordeTrame});
    EXPECT_NE(texte.find("en bas de l'image visible"), std::string::npos);
    EXPECT_NE(texte.find("\nLe texte ne tient pas dans une trame"), std::string::npos);
    EXPECT_NE(TexteAvertissement(A::HorsZoneTitres).find("zone s\xFBre pour les titres"),
              std::string::npos);
}

}  // namespace
}  // namespace kalvix
