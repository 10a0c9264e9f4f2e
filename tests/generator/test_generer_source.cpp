// The whole source file in memory: frame, line form, section boundaries,
// numeric slots, messages and the bytes above 0x7F.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "generator/DonneesTextes.h"
#include "generator/GenererFichiers.h"
#include "generator/Prologue.h"
#include "tests/generator/LignesSource.h"

namespace kalvix {
namespace {

using test::LignesSource;
using test::SansBlancFinal;

// Checks the text that GenererSource returns for a ParametresOsd, entirely in memory. The tests
// cut the string at its line ends with LignesSource, then look lines up by index, by a comment
// marker or by label. Expected totals are sums: 1088 line ends that do not depend on the messages,
// one for each line of the long message (160 with the default settings), and 66 for six short
// messages of eleven lines. The views that the helpers return point into the generated string, so
// a test keeps that string in a local variable while it uses them.
constexpr std::size_t kLignesModele = 1088;
// The table lies between the prologue and the routines, so INIT is expected 321 lines after the
// line that starts with Table.
constexpr std::size_t kLignesTableCaracteres = 321;

std::size_t CompterCrLf(const std::string& s) {
    std::size_t n = 0;
    // The search resumes two bytes further on, past the pair just found, so a pair is counted
    // once.
    for (std::size_t p = s.find("\r\n"); p != std::string::npos; p = s.find("\r\n", p + 2)) ++n;
    return n;
}

TEST(GenererSource, FirstRunFileHasItsFrame) {
    const std::string source = GenererSource(ParametresOsd{});
    // An empty line, a line of one blank, then the start of the third line. This is why index 1 of
    // the split lines holds the lone blank and index 2 the first text.
    const std::string debut("\x0D\x0A\x20\x0D\x0A\x3B\x20\x4C\x45", 9);
    EXPECT_EQ(source.substr(0, debut.size()), debut);
    // The last line is 76 stars and a blank, 77 bytes in all, with no line end after it.
    EXPECT_EQ(source.substr(source.size() - 77), std::string(76, '*') + " ");
    // 1088 + 160 + 66 = 1314 line ends for the default settings.
    EXPECT_EQ(CompterCrLf(source), kLignesModele + 160 + 66);
    EXPECT_EQ(source.find('\t'), std::string::npos);
    EXPECT_EQ(source.find('\0'), std::string::npos);
    // CR and LF only ever come as a pair.
    EXPECT_EQ(std::count(source.begin(), source.end(), '\r'), CompterCrLf(source));
    EXPECT_EQ(std::count(source.begin(), source.end(), '\n'), CompterCrLf(source));
}

TEST(GenererSource, SectionsFollowEachOtherAtTheirLines) {
    const std::string source = GenererSource(ParametresOsd{});
    const auto lignes = LignesSource(source);
    EXPECT_EQ(lignes[1], " ");
    EXPECT_EQ(lignes[2], "; LE 13/02/1999 ");
    // The prologue closes with a blank line at index kLignesPrologue, so the character table
    // starts at the next index.
    EXPECT_EQ(lignes[kLignesPrologue], " ");
    EXPECT_EQ(lignes[kLignesPrologue + 1].substr(0, 21), "Table   ADDWF   PCL,F");
    EXPECT_EQ(lignes[kLignesPrologue + kLignesTableCaracteres + 1].substr(0, 8), "INIT    ");
    // The text data come last, so their first line is found by counting their fixed lines back
    // from the end of the model. The message lines stay out of the sum because they stand further
    // down, inside the text data.
    const std::size_t debutTextes = kLignesModele - kLignesFixesDonneesTextes + 1;
    EXPECT_EQ(SansBlancFinal(lignes[debutTextes]), ";" + std::string(74, '*'));
    EXPECT_NE(lignes[debutTextes + 1].find("DONNEES DES TEXTES"), std::string_view::npos);
    EXPECT_EQ(lignes[debutTextes + 4].substr(0, 19), "        ORG     300");
}

TEST(GenererSource, EveryLineEndsWithOneBlankSaveTheFourKnownOnes) {
    const std::string source = GenererSource(ParametresOsd{});
    const auto lignes = LignesSource(source);
    std::vector<std::string_view> sansBlanc;
    int vingtBlancs = 0;
    // Index 0 is the empty line before the first CR LF. It is the fourth exception of the test's
    // name and is passed over here.
    for (std::size_t i = 1; i < lignes.size(); ++i) {
        if (lignes[i].empty() || lignes[i].back() != ' ') sansBlanc.push_back(lignes[i]);
        // These lines also end with a blank, so the check above lets them through; their twenty
        // blanks need a count of their own.
        if (lignes[i].ends_with("$-Tbase" + std::string(20, ' '))) ++vingtBlancs;
    }
    ASSERT_EQ(sansBlanc.size(), 3u);
    // The byte 0xA0 stands where the other lines have the blank 0x20, so the line counts as having
    // none.
    EXPECT_EQ(sansBlanc[0], "        MOVWF   Delay           ; 1\xA0");
    EXPECT_EQ(sansBlanc[1], "        Delay3W                ; (pour s'assurer de la fin du top).");
    EXPECT_EQ(sansBlanc[2], "        MOVLW   D'15'          ; La aussi, on attend la fin du top.");
    EXPECT_EQ(vingtBlancs, 2);  // the labels SP and Car.
}

TEST(GenererSource, OnlyThreeByteValuesAbove7FAndOnlyInComments) {
    const std::string source = GenererSource(ParametresOsd{});
    const auto lignes = LignesSource(source);
    std::set<unsigned char> valeurs;
    int a0 = 0;
    for (std::size_t i = 0; i < lignes.size(); ++i) {
        for (std::size_t c = 0; c < lignes[i].size(); ++c) {
            // Plain char may be signed, which would make 0xA0 negative and so smaller than 0x80.
            // The cast gives the byte's value from 0 to 255.
            const auto octet = static_cast<unsigned char>(lignes[i][c]);
            if (octet < 0x80) continue;
            valeurs.insert(octet);
            if (octet == 0xA0) {
                ++a0;
                EXPECT_EQ(i, 124u);
            }
            // The line's first semicolon must come before the byte, so a high byte in a label or
            // an operand fails the test.
            const std::size_t commentaire = lignes[i].find(';');
            EXPECT_TRUE(commentaire != std::string_view::npos && commentaire < c) << "line " << i;
        }
    }
    EXPECT_EQ(valeurs, (std::set<unsigned char>{0xA0, 0xB0, 0xF8}));
    EXPECT_EQ(a0, 1);
    for (std::size_t i = 87; i <= 94; ++i)
        EXPECT_NE(lignes[i].find('\xB0'), std::string_view::npos) << "line " << i;
    // The prologue holds no other byte above 0x7F.
    for (std::size_t i = 1; i <= kLignesPrologue; ++i) {
        if ((i >= 87 && i <= 94) || i == 124) continue;
        EXPECT_TRUE(std::all_of(lignes[i].begin(), lignes[i].end(),
                                [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
            << "line " << i;
    }
}

TEST(GenererSource, SameConfigurationGivesTheSameBytes) {
    ParametresOsd p;
    p.posVert = 77;
    p.messages[2] = "MHz";
    // Two separate calls must agree, so no state may carry over from one run to the next.
    EXPECT_EQ(GenererSource(p), GenererSource(p));
    // The fields the generator does not read change nothing.
    ParametresOsd autre = p;
    autre.choixMessage = 0;
    autre.xOrigine = 123;
    autre.yOrigine = -4;
    EXPECT_EQ(GenererSource(p), GenererSource(autre));
}

TEST(GenererSource, SlotsAreWrittenWithTheirMinimumWidthAndNeverCut) {
    struct Cas {
        // A plain function pointer is enough because the lambdas capture nothing. Each one sets a
        // single field of a default ParametresOsd.
        void (*regler)(ParametresOsd&);
        std::string ligne;
    };
    // posVert is padded with zeros to three digits, the other three fields to two: 12 gives D'012'
    // and 1 gives D'01'. A longer number is written whole, as 1000 is, and pushes the rest of its
    // line to the right.
    const Cas cas[] = {
        {[](ParametresOsd& p) { p.posVert = 12; },
         "        XORLW   D'012'         ; nombre de paires voulu avant l'affichage "},
        {[](ParametresOsd& p) { p.posVert = 145; },
         "        XORLW   D'145'         ; nombre de paires voulu avant l'affichage "},
        {[](ParametresOsd& p) { p.posVert = 1000; },
         "        XORLW   D'1000'         ; nombre de paires voulu avant l'affichage "},
        {[](ParametresOsd& p) { p.hauteur = 1; },
         "DISTXT  MOVLW   D'01'           ; Nombre de fois que sera affichee chaque "},
        {[](ParametresOsd& p) { p.hauteur = 10; },
         "DISTXT  MOVLW   D'10'           ; Nombre de fois que sera affichee chaque "},
        {[](ParametresOsd& p) { p.posHor = 6; },
         "        MOVLW   D'06'         ; On introduit une temporisation pour attendre "},
        {[](ParametresOsd& p) { p.posHor = 36; },
         "        MOVLW   D'36'         ; On introduit une temporisation pour attendre "},
        {[](ParametresOsd& p) { p.vitesseDef = 6; },
         "        MOVLW   D'06'         ; - Si oui, mode 'Message long defilant' : "},
        {[](ParametresOsd& p) { p.vitesseDef = 78; },
         "        MOVLW   D'78'         ; - Si oui, mode 'Message long defilant' : "},
        {[](ParametresOsd& p) { p.vitesseDef = 100; },
         "        MOVLW   D'100'         ; - Si oui, mode 'Message long defilant' : "},
    };
    for (const Cas& c : cas) {
        ParametresOsd p;
        c.regler(p);
        const std::string source = GenererSource(p);
        // With a line end on both sides, the match covers the whole line, trailing blank included.
        EXPECT_NE(source.find("\r\n" + c.ligne + "\r\n"), std::string::npos) << c.ligne;
        // Only the slot's own line moves: the file keeps its number of lines.
        EXPECT_EQ(CompterCrLf(source), kLignesModele + 160 + 66) << c.ligne;
    }
}

// The lines that the encoder wrote for the long message, between the blank
// lines that close the comment before it and open the comment after it.
std::vector<std::string_view> LignesMessageDefilant(const std::vector<std::string_view>& lignes) {
    const auto debut = std::find_if(lignes.begin(), lignes.end(), [](std::string_view l) {
        return l.find("; cela fait au maximum") != std::string_view::npos;
    });
    const auto fin = std::find_if(debut, lignes.end(), [](std::string_view l) {
        return l.find("; Fin reelle des caracteres utiles") != std::string_view::npos;
    });
    EXPECT_TRUE(debut != lignes.end() && fin != lignes.end());
    EXPECT_EQ(*(debut + 1), " ");
    EXPECT_EQ(*(fin - 1), " ");
    // debut + 2 skips the marker and its blank line; fin - 1 is the blank before the closing
    // comment and, as the end of the range, is left out. The message MHz thus gives three lines.
    return {debut + 2, fin - 1};
}

// The 11 lines after the label line of Mess<k>.
std::vector<std::string_view> LignesMessageCourt(const std::vector<std::string_view>& lignes,
                                                 int k) {
    const std::string etiquette = "Mess" + std::to_string(k) + "   ; Message numero";
    // Matching from the start of the line finds the label's own line, not an instruction that has
    // Mess<k> as its operand.
    const auto it = std::find_if(lignes.begin(), lignes.end(),
                                 [&](std::string_view l) { return l.starts_with(etiquette); });
    EXPECT_NE(it, lignes.end());
    EXPECT_EQ(*(it + 12), " ") << "blank line after Mess" << k;
    return {it + 1, it + 12};
}

std::vector<std::string> Retlw(std::initializer_list<const char*> symboles) {
    std::vector<std::string> r;
    for (const char* s : symboles) r.push_back(std::string("        RETLW   ") + s + " ");
    return r;
}

// Copies the views into strings, because vectors with different element types cannot be compared
// with ==.
std::vector<std::string> EnChaines(const std::vector<std::string_view>& v) {
    return {v.begin(), v.end()};
}

TEST(GenererSource, LongMessageIsWrittenWholeAndAnEmptyOneAsOneBlank) {
    struct Cas {
        std::string message;
        std::vector<std::string> attendu;
    };
    // Leading and trailing blanks count as characters and give SP. The lower-case z has a symbol
    // of its own, CarZmin.
    const Cas cas[] = {
        {"", Retlw({"SP"})},
        {"MHz", Retlw({"CarM", "CarH", "CarZmin"})},
        {" A ", Retlw({"SP", "CarA", "SP"})},
    };
    for (const Cas& c : cas) {
        ParametresOsd p;
        p.messageDefilant = c.message;
        const std::string source = GenererSource(p);
        EXPECT_EQ(EnChaines(LignesMessageDefilant(LignesSource(source))), c.attendu) << c.message;
        // The total follows the message: 1088 + 1 + 66 = 1155 for the empty one, 1157 for MHz.
        EXPECT_EQ(CompterCrLf(source), kLignesModele + c.attendu.size() + 66);
    }
    // Longer than the edit box allows: written in full all the same.
    ParametresOsd p;
    p.messageDefilant = std::string(200, 'E');
    const std::string longue = GenererSource(p);
    EXPECT_EQ(LignesMessageDefilant(LignesSource(longue)).size(), 200u);
}

TEST(GenererSource, EachShortMessageTakesExactlyElevenLines) {
    ParametresOsd p;
    // Three letters are filled up with eight SP, fifteen are cut after K, and eleven fit exactly.
    // The letters a and b and the byte 0xE9 give SP but still take a place, so T stays second in
    // the last message.
    p.messages = {"MHz", "", "ABCDEFGHIJKLMNO", "0123456789/", "a b", "\xE9T\xE9"};
    const std::string source = GenererSource(p);
    const auto lignes = LignesSource(source);
    EXPECT_EQ(EnChaines(LignesMessageCourt(lignes, 1)),
              Retlw({"CarM", "CarH", "CarZmin", "SP", "SP", "SP", "SP", "SP", "SP", "SP", "SP"}));
    EXPECT_EQ(EnChaines(LignesMessageCourt(lignes, 2)),
              Retlw({"SP", "SP", "SP", "SP", "SP", "SP", "SP", "SP", "SP", "SP", "SP"}));
    EXPECT_EQ(EnChaines(LignesMessageCourt(lignes, 3)),
              Retlw({"CarA", "CarB", "CarC", "CarD", "CarE", "CarF", "CarG", "CarH", "CarI", "CarJ",
                     "CarK"}));
    EXPECT_EQ(EnChaines(LignesMessageCourt(lignes, 4)),
              Retlw({"Car0", "Car1", "Car2", "Car3", "Car4", "Car5", "Car6", "Car7", "Car8", "Car9",
                     "CarFrac"}));
    EXPECT_EQ(EnChaines(LignesMessageCourt(lignes, 5)),
              Retlw({"SP", "SP", "SP", "SP", "SP", "SP", "SP", "SP", "SP", "SP", "SP"}));
    EXPECT_EQ(EnChaines(LignesMessageCourt(lignes, 6)),
              Retlw({"SP", "CarT", "SP", "SP", "SP", "SP", "SP", "SP", "SP", "SP", "SP"}));
}

}  // namespace
}  // namespace kalvix
