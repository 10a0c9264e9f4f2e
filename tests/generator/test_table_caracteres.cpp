// The glyph table: its 321 lines as written, the font it holds, and the
// program words gpasm makes of it.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "PoliceAttendue.h"
#include "SourceEssaiFirmware.h"
#include "generator/EcrireMessage.h"
#include "generator/Police.h"
#include "support/Gpasm.h"

namespace kalvix {
namespace {

using test::GlypheAttendu;
constexpr const auto& kGlyphesAttendus = test::kPoliceAttendue;

std::vector<std::string> LignesTable() {
    return test::DecouperLignes(test::TexteTableCaracteres());
}

// "        RETLW   B'00001110'     ; ....***." -> 0x0E; -1 for any other line.
int ValeurRetlw(std::string_view ligne) {
    // The prefix is 18 characters long, so the binary digits sit at offsets 18 to 25 and the
    // closing quote at 26. The match starts at the first character: a commented-out row, which
    // opens with ';', gives -1 and is not counted as data.
    constexpr std::string_view kDebut = "        RETLW   B'";
    if (ligne.substr(0, kDebut.size()) != kDebut) return -1;
    return std::stoi(std::string(ligne.substr(kDebut.size(), 8)), nullptr, 2);
}

bool EstLigneEtiquette(std::string_view ligne) {
    return !ligne.empty() && ligne[0] != ' ' && ligne[0] != ';' &&
           ligne.find("equ     $-Tbase") == 8;
}

std::string Dessin(uint8_t rangee) {
    std::string dessin;
    // Bit 7 comes first, so the drawing reads in the same order as the binary literal: 0x0E gives
    // "....***.".
    for (int bit = 7; bit >= 0; --bit) dessin.push_back((rangee >> bit) & 1 ? '*' : '.');
    return dessin;
}

TEST(Police, ChaqueGlypheAsonDecalageEtSesSeptRangees) {
    // Stops the test here on a size mismatch, since the loop indexes both tables with the same i.
    ASSERT_EQ(std::size(kGlyphesAttendus), kPolice.size());
    for (std::size_t i = 0; i < kPolice.size(); ++i) {
        const GlypheAttendu& attendu = kGlyphesAttendus[i];
        SCOPED_TRACE(std::string(attendu.etiquette));
        EXPECT_EQ(kPolice[i].etiquette, attendu.etiquette);
        EXPECT_EQ(kPolice[i].caractere, attendu.caractere);
        EXPECT_EQ(kPolice[i].decalage, attendu.decalage);
        EXPECT_EQ(kPolice[i].lignes, attendu.lignes);
    }
    // Ties the offsets to the size of the table: the last glyph's offset plus its `propres` has to
    // land exactly on the row count, with no row left over and none lacking.
    EXPECT_EQ(kPolice.back().decalage + kPolice.back().propres, kNombreLignesTable);
}

TEST(Police, UnCaractereHorsDuJeuDevientLeBlanc) {
    EXPECT_EQ(SymboleDe('A'), "CarA");
    EXPECT_EQ(SymboleDe('z'), "CarZmin");
    EXPECT_EQ(SymboleDe('Z'), "CarZ");
    EXPECT_EQ(SymboleDe('\''), "CarApos");
    EXPECT_EQ(SymboleDe('*'), "CarPers");
    EXPECT_EQ(SymboleDe('/'), "CarFrac");
    EXPECT_EQ(SymboleDe('.'), "Car.");
    EXPECT_EQ(SymboleDe(' '), "SP");
    // 'a' and 'y' fall back to the blank although 'z' has a glyph of its own. The two casts give
    // negative values where char is signed, which catches a lookup that would use the character
    // directly as an index.
    for (char autre : {'a', 'y', '-', '\0', static_cast<char>(0xE9), static_cast<char>(0xFF)}) {
        EXPECT_EQ(SymboleDe(autre), "SP") << static_cast<int>(autre);
    }
}

TEST(Police, MemeSymboleQueLEncodeurPourChaqueCode) {
    // The counter is an int because an 8-bit one would wrap before reaching 256. Each code goes to
    // one function as char and to the other as unsigned char, so the codes from 128 up also check
    // that both agree whatever the sign of char.
    for (int code = 0; code < 256; ++code) {
        EXPECT_EQ(SymboleDe(static_cast<char>(code)),
                  SymboleCaractere(static_cast<unsigned char>(code)))
            << "code " << code;
    }
}

TEST(TableCaracteres, TroisCentVingtEtUneLignesAuFormatDuFichier) {
    const std::string octets = test::TexteTableCaracteres();
    // The line break comes before each line, not after it, so the text opens with one and the last
    // line has none behind it.
    ASSERT_EQ(octets.substr(0, 2), "\r\n");
    const std::vector<std::string> lignes = test::DecouperLignes(octets);
    ASSERT_EQ(lignes.size(), 321u);
    for (std::size_t i = 0; i < lignes.size(); ++i) {
        // An empty line of the table still holds its trailing space, so a string of length zero is
        // an error; it also has to stop the test before back() is called on it.
        ASSERT_FALSE(lignes[i].empty()) << "ligne " << i + 1;
        EXPECT_EQ(lignes[i].back(), ' ') << "ligne " << i + 1;
        EXPECT_EQ(lignes[i].find_first_of("\t\r\n%"), std::string::npos) << "ligne " << i + 1;
    }
    EXPECT_EQ(lignes[0],
              "Table   ADDWF   PCL,F ; Point d'entree dans la table, W contient le pointeur. ");
    // This equ emits no word, so Tbase is the address just after the ADDWF. PCL already points
    // there when the addition is made, which is why W = 0 lands on the first row.
    EXPECT_EQ(lignes[1], "Tbase   equ     $ ");
}

TEST(TableCaracteres, EtiquettesEtRangeesSuiventLaPolice) {
    const std::vector<std::string> lignes = LignesTable();
    std::vector<std::string> etiquettes;
    std::vector<uint8_t> rangees;
    for (const std::string& ligne : lignes) {
        if (EstLigneEtiquette(ligne)) etiquettes.push_back(ligne.substr(0, ligne.find(' ')));
        if (const int valeur = ValeurRetlw(ligne); valeur >= 0) {
            rangees.push_back(static_cast<uint8_t>(valeur));
        }
    }
    // With seven rows for each of 42 glyphs, 294 would be needed without sharing; the table holds
    // 246 because neighbouring glyphs overlap. Both counts are asserted before the comparisons
    // that index or walk the expected data.
    ASSERT_EQ(etiquettes.size(), 42u);
    for (std::size_t i = 0; i < etiquettes.size(); ++i) {
        EXPECT_EQ(etiquettes[i], kPolice[i].etiquette);
    }
    ASSERT_EQ(rangees.size(), 246u);
    EXPECT_TRUE(std::equal(rangees.begin(), rangees.end(), kLignesTable.begin()));
}

TEST(TableCaracteres, LignesRegulieresAlignees) {
    const std::vector<std::string> lignes = LignesTable();
    // Line numbers, counted from 1, whose spacing or remark departs from the common layout. All
    // sixteen are compared in full in LignesParticulieres, so a number added here needs its exact
    // text there.
    const std::set<int> particulieres = {36,  90,  91,  92,  94,  96,  121, 256,
                                         257, 258, 277, 278, 279, 280, 285, 286};
    for (int numero = 3; numero <= 290; ++numero) {
        if (particulieres.count(numero)) continue;
        const std::string& ligne = lignes[static_cast<std::size_t>(numero - 1)];
        SCOPED_TRACE("ligne " + std::to_string(numero) + ": " + ligne);
        if (EstLigneEtiquette(ligne)) {
            const std::string etiquette = ligne.substr(0, ligne.find(' '));
            std::string attendue = etiquette;
            // Pads the label to the eight-character field: "SP" gets six spaces, "CarZmin" one.
            attendue.resize(8, ' ');
            EXPECT_EQ(ligne, attendue + "equ     $-Tbase ");
            continue;
        }
        const int valeur = ValeurRetlw(ligne);
        // A line that is neither a label nor a row gives -1 and stops here, before the value is
        // turned into a drawing.
        ASSERT_GE(valeur, 0);
        EXPECT_EQ(ligne.find(';'), 32u);  // column 33
        // Offset 27 is just past the closing quote. The drawing is rebuilt from the binary value,
        // so a picture that disagrees with its own bits fails.
        EXPECT_EQ(ligne.substr(27), "     ; " + Dessin(static_cast<uint8_t>(valeur)) + " ");
    }
}

struct LigneExacte {
    int numero;
    std::string_view texte;  // without the line form's trailing space
};

TEST(TableCaracteres, LignesParticulieres) {
    const LigneExacte attendues[] = {
        {36, "        RETLW   B'00010001'     ;....*...*"},
        {90, "CarApos equ     $-Tbase                    ; Certains caracteres se recoupent"},
        {91, "        RETLW   B'00000010'     ; ......*. ; verticalement pour economiser de"},
        {92, "        RETLW   B'00000100'     ; .....*.. ; l'espace memoire (segment 00-FF)."},
        {94, "SP      equ     $-Tbase                   "},
        {96, "Car.    equ     $-Tbase                   "},
        {121, "        RETLW   B'00001110'     ;.....***."},
        {256, "        RETLW   B'00000001'     ; ...... *"},
        {257, "        RETLW   B'00000010'     ; ..... *."},
        {258, "        RETLW   B'00000100'     ; .... *.."},
        {277, "        RETLW   B'00000000'     ; ........    ; Caractere personalise (tete)."},
        {278, "        RETLW   B'00001110'     ; ....***.    ; Attention, ne pas en rajouter"},
        {279, "        RETLW   B'00010101'     ; ...*.*.*    ; trop, ou on depasse l'adresse"},
        {280, "        RETLW   B'00011111'     ; ...*****    ; $0FF (d'ou PB de PCLatch)."},
        {285, "        RETLW   B'00000000'     ; ........   ; Un 'z' minuscule pour faire un"},
        {286, "        RETLW   B'00011111'     ; ...*****   ; joli 'MHz', et non un 'MHZ'."},
        {291, ""},
        {292, "; Exemples de caracteres personnalises :"},
        {294, ";CarNum  equ     $-Tbase         ; le signe 'n\xF8' :"},
        {303, ";CarTrid equ     $-Tbase         ; Un trident :"},
        {310, ";        RETLW   B'00011111'     ; ...*****"},
        {312, ";CarTete equ     $-Tbase         ; La Joconde (?) :"},
        {319, ";        RETLW   B'00000000'     ; ........"},
        {320, ""},
        {321, ""},
    };
    const std::vector<std::string> lignes = LignesTable();
    for (const LigneExacte& attendue : attendues) {
        EXPECT_EQ(lignes[static_cast<std::size_t>(attendue.numero - 1)],
                  std::string(attendue.texte) + " ")
            << "ligne " << attendue.numero;
    }
    // The comment of line 90 and the padding of SP and Car. end in the same column.
    EXPECT_EQ(lignes[89].find(';'), lignes[93].size());
}

TEST(TableCaracteres, ExemplesEnCommentaireEtSeulOctetNonAscii) {
    const std::vector<std::string> lignes = LignesTable();
    for (std::size_t i = 290; i < lignes.size(); ++i) {
        EXPECT_TRUE(lignes[i] == " " || lignes[i][0] == ';') << "ligne " << i + 1;
    }
    for (std::size_t i = 0; i < lignes.size(); ++i) {
        for (char octet : lignes[i]) {
            if (static_cast<unsigned char>(octet) < 0x80) continue;
            EXPECT_EQ(i + 1, 294u);
            EXPECT_EQ(static_cast<unsigned char>(octet), 0xF8);
        }
    }
}

// Runs gpasm once for the whole suite and shares the result, which the tests only read. Without
// gpasm the pointer stays null and SetUp skips each test; a failed assembly stops each test before
// its body, with gpasm's messages.
class TableAssemblee : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        if (test::CheminGpasm().empty()) return;
        assemblage_ = new test::AssemblageGpasm(test::AssemblerAvecGpasm(test::SourceEssai()));
    }
    static void TearDownTestSuite() {
        delete assemblage_;
        assemblage_ = nullptr;
    }
    void SetUp() override {
        if (!assemblage_) GTEST_SKIP() << "gpasm absent";
        ASSERT_TRUE(assemblage_->reussi) << assemblage_->messages;
    }
    static test::AssemblageGpasm* assemblage_;
};

test::AssemblageGpasm* TableAssemblee::assemblage_ = nullptr;

TEST_F(TableAssemblee, RangeesDe0x006A0x0FBEtInitJusteApres) {
    const test::AssemblageGpasm& a = *assemblage_;
    EXPECT_EQ(a.Symbole("Table"), 0x005);
    EXPECT_EQ(a.Mot(0x005), 0x0782);  // ADDWF PCL,F
    EXPECT_EQ(a.Symbole("Tbase"), 0x006);
    // 0x006 to 0x0FB is 246 addresses, one for each row. RETLW carries its literal in the low
    // byte, so the first mask checks the opcode and the second that the row uses only its five low
    // bits.
    for (uint32_t adresse = 0x006; adresse <= 0x0FB; ++adresse) {
        const std::optional<uint16_t> mot = a.Mot(adresse);
        ASSERT_TRUE(mot.has_value()) << std::hex << adresse;
        EXPECT_EQ(*mot & 0x3F00, 0x3400) << "pas un RETLW en " << std::hex << adresse;
        EXPECT_EQ(*mot & 0x00E0, 0) << "bit au-dessus de B4 en " << std::hex << adresse;
    }
    EXPECT_EQ(a.Symbole("INIT"), 0x0FC);
}

TEST_F(TableAssemblee, ChaqueGlypheRelitSaPolice) {
    const test::AssemblageGpasm& a = *assemblage_;
    for (const GlypheAttendu& glyphe : kGlyphesAttendus) {
        SCOPED_TRACE(std::string(glyphe.etiquette));
        ASSERT_EQ(a.Symbole(std::string(glyphe.etiquette)), glyphe.decalage);
        std::array<uint8_t, 7> relu{};
        for (int r = 0; r < 7; ++r) {
            const uint32_t adresse = 0x006 + static_cast<uint32_t>(glyphe.decalage + r);
            // The cast drops the opcode and keeps the row. A missing word becomes 0xFF, which has
            // the three high bits that the previous test requires to be clear, so it can't pass
            // for a row.
            relu[static_cast<std::size_t>(r)] =
                static_cast<uint8_t>(a.Mot(adresse).value_or(0xFFFF));
        }
        EXPECT_EQ(relu, glyphe.lignes);
    }
}

TEST_F(TableAssemblee, LesExemplesNeDefinissentRien) {
    const test::AssemblageGpasm& a = *assemblage_;
    for (const char* exemple : {"CarNum", "CarTrid", "CarTete"}) {
        EXPECT_FALSE(a.Symbole(exemple).has_value()) << exemple;
    }
    // Without lines 291 to 319 the program is the same, word for word.
    const std::vector<std::string> lignes = LignesTable();
    std::string sansExemples;
    for (std::size_t i = 0; i < lignes.size(); ++i) {
        if (i + 1 >= 291 && i + 1 <= 319) continue;
        sansExemples += "\r\n" + lignes[i];
    }
    const test::AssemblageGpasm autre =
        test::AssemblerAvecGpasm(test::SourceEssaiAvecTable(sansExemples, {}));
    ASSERT_TRUE(autre.reussi) << autre.messages;
    EXPECT_EQ(autre.mots, a.mots);
}

}  // namespace
}  // namespace kalvix
