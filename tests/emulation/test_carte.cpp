// The emulated board running the firmware that the generator writes, as
// assembled by gpasm: what each position of the selector switch puts on the
// screen, where, and how the long message scrolls.

#include <gtest/gtest.h>

#include "FirmwareKalvix.h"
#include "emulation/Carte.h"
#include "emulation/LecteurHex.h"
#include "support/Gpasm.h"

namespace kalvix {
namespace {

ImageProgramme Firmware(const ParametresOsd& p) {
    const auto a = test::AssemblerFirmware(p);
    EXPECT_TRUE(a.reussi) << a.messages;
    return LireHex(a.hex);
}

// Line sync, then BCF SLIGNE, MOVLW, 3 x posHor cycles, MOVF, MOVWF: the
// first pixel is lit from cycle 4 + 3 x posHor of the line.
int PremiereColonne(int posHor) { return 4 + 3 * posHor; }
// Frame sync over during line 3; MAIN's two line starts (4, 5), PosVer's
// 2 x posVert, MAIN's, INCLINE's: SHOWLINE draws row 0 on line 8 + 2 x posVert.
int PremiereLigne(int posVert) { return 8 + 2 * posVert; }

TEST(Carte, ChaquePositionDuSelecteurAfficheSonMessage) {
    ParametresOsd p;
    p.messages = {"ABCDEFGHIJK", "LMNOPQRSTUV", "WXYZz012345", "6789/'*. AB", "C", ""};
    const ImageProgramme firmware = Firmware(p);
    const char* attendus[8] = {nullptr,       "ABCDEFGHIJK", "LMNOPQRSTUV", "WXYZz012345",
                               "6789/'*. AB", "C          ", "           ", "           "};
    for (int combinaison = 1; combinaison <= 7; ++combinaison) {
        SCOPED_TRACE(combinaison);
        Carte carte(firmware, {kDureeCycleDefautNs, combinaison, true});
        for (int trame = 0; trame < 3; ++trame) {
            const ImageTrame& image = carte.ExecuterTrame();
            const test::TexteLu lu = test::LireTexte(image, PremiereLigne(p.posVert),
                                                     PremiereColonne(p.posHor), p.hauteur);
            EXPECT_EQ(lu.texte, attendus[combinaison]) << test::Dessin(image);
            if (combinaison >= 6) {
                EXPECT_EQ(image.NombreAllumes(), 0);
            }
        }
        EXPECT_FALSE(carte.Arret().has_value());
    }
}

TEST(Carte, PositionEtHauteurSuiventLesReglages) {
    struct Cas {
        int posVert, posHor, hauteur;
    };
    const Cas cas[] = {{12, 10, 2}, {12, 6, 1}, {60, 16, 10}, {100, 20, 3}, {145, 6, 1}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.posVert << " " << c.posHor << " " << c.hauteur);
        ParametresOsd p;
        p.posVert = c.posVert;
        p.posHor = c.posHor;
        p.hauteur = c.hauteur;
        p.messages[0] = "HELLO WORLD";
        Carte carte(Firmware(p), {kDureeCycleDefautNs, 1, true});
        carte.ExecuterTrame();
        const ImageTrame& image = carte.ExecuterTrame();
        // The first lit cell: row 0 of "H", its leftmost pixel.
        int ligne = -1, colonne = -1;
        for (int l = 0; l < image.lignes && ligne < 0; ++l) {
            for (int k = 0; k < image.colonnes; ++k) {
                if (image.Allume(l, k)) {
                    ligne = l;
                    colonne = k;
                    break;
                }
            }
        }
        EXPECT_EQ(ligne, PremiereLigne(c.posVert));
        EXPECT_EQ(colonne, PremiereColonne(c.posHor));
        // Each glyph row lasts `hauteur` lines, with one dark line between rows.
        for (int r = 0; r < 7; ++r) {
            const int debut = ligne + r * (c.hauteur + 1);
            for (int k = 0; k < c.hauteur; ++k) {
                EXPECT_TRUE(image.Allume(debut + k, colonne)) << "rang " << r << " ligne " << k;
            }
            if (debut + c.hauteur < image.lignes) {
                for (int x = 0; x < image.colonnes; ++x) {
                    EXPECT_FALSE(image.Allume(debut + c.hauteur, x));
                }
            }
        }
        EXPECT_EQ(test::LireTexte(image, ligne, colonne, c.hauteur).texte, "HELLO WORLD");
    }
}

TEST(Carte, LeMessageLongEntreParLaDroiteEtAvanceToutesLesVitesseDefTrames) {
    ParametresOsd p;
    p.vitesseDef = 6;
    p.messageDefilant = "KALVIX 0123";
    const std::string table = std::string(11, ' ') + p.messageDefilant + std::string(11, ' ');
    Carte carte(Firmware(p), {kDureeCycleDefautNs, 0, true});
    // MAIN counts the field before PRETXT, so field i (from 0) is count i + 1;
    // the text moves on each time the count reaches vitesseDef.
    const int tour = static_cast<int>(table.size() - 11 + 1) * p.vitesseDef;
    for (int i = 0; i < tour + 3 * p.vitesseDef; ++i) {
        const ImageTrame& image = carte.ExecuterTrame();
        const int pas = (i + 1) / p.vitesseDef % static_cast<int>(table.size() - 11);
        const std::string attendu = table.substr(static_cast<std::size_t>(pas), 11);
        const auto lu =
            test::LireTexte(image, PremiereLigne(p.posVert), PremiereColonne(p.posHor), p.hauteur);
        ASSERT_EQ(lu.texte, attendu) << "trame " << i;
    }
}

TEST(Carte, RetourAuDefilementRepartDesBlancsQuandLeCompteurRevient) {
    // Outside combination 0 the field count runs on modulo 256; back in
    // combination 0 the first step comes when it next equals vitesseDef.
    ParametresOsd p;
    p.vitesseDef = 10;
    p.messageDefilant = "ABCDEFGHIJKLMNOP";
    Carte carte(Firmware(p), {kDureeCycleDefautNs, 3, true});
    for (int i = 0; i < 20; ++i) carte.ExecuterTrame();  // count is 20
    carte.ChoisirCombinaison(0);
    int premierPas = -1;
    for (int i = 0; i < 300 && premierPas < 0; ++i) {
        const auto lu = test::LireTexte(carte.ExecuterTrame(), PremiereLigne(p.posVert),
                                        PremiereColonne(p.posHor), p.hauteur);
        if (!lu.vide) {
            EXPECT_EQ(lu.texte, "          A");
            premierPas = i;
        }
    }
    // Counts 21 .. 255, 0 .. 10: the first step at count 10, 246 fields on.
    EXPECT_EQ(premierPas, 245);
}

TEST(Carte, LaDureeDeCycleEtireOuResserreLeTexte) {
    // The trimmer changes the cycle time: the text keeps its columns in
    // cycles, so its width in microseconds follows the cycle time. PRETXT
    // does not wait for a line: from about 0.48 us per cycle it outlasts its
    // line and PosVer starts one line later, and so does the text.
    ParametresOsd p;
    p.messages[1] = "0123456789/";
    const ImageProgramme firmware = Firmware(p);
    const struct {
        uint32_t ns;
        int ligne;
    } cas[] = {{200, 32}, {300, 32}, {400, 32}, {500, 33}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.ns);
        Carte carte(firmware, {c.ns, 2, true});
        carte.ExecuterTrame();
        const ImageTrame& image = carte.ExecuterTrame();
        EXPECT_EQ(image.colonnes, static_cast<int>(64000 / c.ns));
        EXPECT_EQ(image.dureeColonneNs, c.ns);
        EXPECT_EQ(test::LireTexte(image, c.ligne, PremiereColonne(p.posHor), p.hauteur).texte,
                  "0123456789/")
            << test::Dessin(image);
    }
}

TEST(Carte, TexteTropBasDebordeSurLaTrameSuivante) {
    // posVert 145 with letters 10 lines high: the text starts on line 298
    // and needs 77 lines, so it goes on at the top of the next field; MAIN
    // misses that field's sync and the text comes back every other field.
    ParametresOsd p;
    p.posVert = 145;
    p.hauteur = 10;
    Carte carte(Firmware(p), {kDureeCycleDefautNs, 1, true});
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const ImageTrame& image = carte.ExecuterTrame();
        int premiere = -1, derniere = -1;
        for (int l = 0; l < image.lignes; ++l) {
            for (int k = 0; k < image.colonnes; ++k) {
                if (image.Allume(l, k)) {
                    if (premiere < 0) premiere = l;
                    derniere = l;
                }
            }
        }
        if (i % 2 == 0) {
            EXPECT_EQ(premiere, PremiereLigne(p.posVert));
            EXPECT_EQ(derniere, kLignesParTrame - 1);
        } else {
            // Row 1 started on line 309 and runs on over lines 0 to 6; row 6
            // ends 61 lines into this field.
            EXPECT_EQ(premiere, 0);
            EXPECT_EQ(derniere, PremiereLigne(p.posVert) + 6 * (p.hauteur + 1) + p.hauteur - 1 -
                                    kLignesParTrame);
        }
    }
}

TEST(Carte, ReglagesHorsPlageRefuses) {
    ImageProgramme vide;
    EXPECT_THROW(Carte(vide, {50, 0, true}), std::invalid_argument);
    EXPECT_THROW(Carte(vide, {400, 8, true}), std::invalid_argument);
    Carte carte(vide);
    EXPECT_THROW(carte.ChoisirCombinaison(-1), std::invalid_argument);
    EXPECT_THROW(carte.ChoisirDureeCycle(5000), std::invalid_argument);
}

TEST(Carte, MessageLongDePlusDe167CaracteresDebordeLaMemoire) {
    // The text table ends at $358 + L: from 168 characters on, the last
    // entries of Mess6 fall beyond $3FF. gpasm only warns and writes them at
    // $400 and up, which the chip does not have: the reader refuses the file.
    ParametresOsd p;
    p.messageDefilant = std::string(168, 'A');
    const auto a = test::AssemblerFirmware(p);
    ASSERT_TRUE(a.reussi) << a.messages;
    EXPECT_NE(a.messages.find("Address exceeds maximum range"), std::string::npos) << a.messages;
    try {
        LireHex(a.hex);
        ADD_FAILURE() << "HEX accepte";
    } catch (const ErreurHex& e) {
        EXPECT_NE(std::string(e.what()).find("l'adresse 0x0400 n'existe pas"), std::string::npos)
            << e.what();
    }
    // A programmer that wraps the address puts Mess6's last entry over the
    // reset jump at $000: the board never reaches INIT and shows nothing.
    ImageProgramme replie;
    for (const auto& [adresse, mot] : test::LireHexIntel(a.hex)) {
        if (adresse < 0x2000) replie.programme[adresse & 0x3FF] = mot;
    }
    EXPECT_EQ(replie.programme[0] & 0x3F00, 0x3400);  // a RETLW
    Carte carte(replie, {kDureeCycleDefautNs, 6, true});
    for (int i = 0; i < 5; ++i) EXPECT_EQ(carte.ExecuterTrame().NombreAllumes(), 0);
    // At 167 characters the table just fits.
    p.messageDefilant = std::string(167, 'A');
    p.messages[5] = "FIN";
    Carte juste(Firmware(p), {kDureeCycleDefautNs, 6, true});
    juste.ExecuterTrame();
    EXPECT_EQ(test::LireTexte(juste.ExecuterTrame(), PremiereLigne(p.posVert),
                              PremiereColonne(p.posHor), p.hauteur)
                  .texte,
              "FIN        ");
}

}  // namespace
}  // namespace kalvix
