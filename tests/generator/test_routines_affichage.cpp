// The display routines and PRETXT: the 520 lines of the section, their
// columns, the four slots, and the program gpasm makes of them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "SourceEssaiFirmware.h"
#include "generator/GenererFichiers.h"
#include "generator/Police.h"
#include "generator/RoutinePretxt.h"
#include "generator/RoutinesAffichage.h"
#include "support/Gpasm.h"

namespace kalvix {
namespace {

// The section as written, lines with their trailing space when they have one.
std::vector<std::string> LignesSection(const test::ReglagesEssai& reglages = {}) {
    // Both writers append to this string through the same SortieAsm, so the order of the two calls
    // is the order of the section: the display routines first, then PRETXT.
    std::string octets;
    SortieAsm sortie(&octets);
    EcrireRoutinesAffichage(sortie, reglages.posVert, reglages.hauteur, reglages.posHor);
    EcrirePretxt(sortie, reglages.vitesseDef);
    return test::DecouperLignes(octets);
}

std::string SansEspaceFinal(std::string ligne) {
    // Takes off one blank at most, so a line with more trailing blanks than the line form asks for
    // keeps the surplus.
    if (!ligne.empty() && ligne.back() == ' ') ligne.pop_back();
    return ligne;
}

// A blank line in the section is one space, not an empty string, because the line form adds its
// trailing space there too.
bool EstVide(std::string_view ligne) { return ligne == " "; }
// True for a semicolon in column 1 only; a comment line indented to the routine's column is the
// business of EstLigneDeSuite.
bool EstRemarque(std::string_view ligne) { return !ligne.empty() && ligne[0] == ';'; }

std::size_t IndexDe(const std::vector<std::string>& lignes, std::string_view debut) {
    // The first line that begins with the given text wins, so a caller needs a prefix long enough
    // to tell its line from earlier ones.
    const auto it = std::find_if(lignes.begin(), lignes.end(), [&](const std::string& l) {
        return l.compare(0, debut.size(), debut) == 0;
    });
    // When no line matches, the result is lignes.size(), which is why callers test the index with
    // ASSERT_LT before they use it.
    return static_cast<std::size_t>(it - lignes.begin());
}

TEST(RoutinesAffichage, CinqCentVingtLignesDeInitAuBlancFinal) {
    const std::vector<std::string> lignes = LignesSection();
    // ASSERT ends the test on a wrong count, before front, back and the index from the end are
    // read.
    ASSERT_EQ(lignes.size(), 520u);
    EXPECT_EQ(lignes.front(), "INIT    CLRF    LIGNE           ; Initialisations diverses... ");
    EXPECT_EQ(lignes[lignes.size() - 2], "        RETURN ");
    EXPECT_EQ(lignes.back(), " ");
    // The lines of the routines end with INCLINE's RETURN and a blank line;
    // PRETXT's banner comes right after.
    const std::size_t banniere = IndexDe(lignes, ";*              SOUS PROGRAMME DE PREPARATION");
    ASSERT_LT(banniere, lignes.size());
    EXPECT_EQ(banniere, 343u);
    // Going up from the title line: one line is the rule of stars, two is the blank line, three is
    // INCLINE's last instruction.
    EXPECT_EQ(lignes[banniere - 3],
              "        RETURN                ; prevision du passage a la ligne suivante. ");
}

TEST(RoutinesAffichage, SeulesDeuxLignesFinissentSansEspace) {
    std::vector<std::string> sansEspace;
    for (const std::string& ligne : LignesSection()) {
        // The first half guards back(), which must not be called on an empty string.
        if (ligne.empty() || ligne.back() != ' ') sansEspace.push_back(ligne);
    }
    const std::vector<std::string> attendues = {
        "        Delay3W                ; (pour s'assurer de la fin du top).",
        "        MOVLW   D'15'          ; La aussi, on attend la fin du top.",
    };
    EXPECT_EQ(sansEspace, attendues);
}

// Where each routine starts, and the column of its ";".
struct DebutRoutine {
    // The text that the routine's first line, or its banner's title line, begins with.
    std::string_view repere;
    // Counted from 1, whereas find returns an index from 0; the test adds 1 before it compares.
    int colonne;
};

// The entries stand in the order of the section, because each routine is taken to run up to the
// start of the next one.
constexpr DebutRoutine kRoutines[] = {
    {"INIT    ", 33},
    {";*                        PROGRAMME PRINCIPAL", 32},
    {";*           SOUS PROGRAMME DE COMPTAGE DES LIGNES NON AFFICHEES", 32},
    {";*                   SOUS PROGRAMME D'AFFICHAGE DU TEXTE", 33},
    {";*                SOUS PROGRAMME D'AFFICHAGE D'UNE LIGNE", 31},
    {"; INCLINE :", 31},
    {";*              SOUS PROGRAMME DE PREPARATION D'AFFICHAGE", 31},
};

TEST(RoutinesAffichage, ColonneDesCommentairesParRoutine) {
    // The two sets differ in the number of digits, 12 against 145 and 1 against 10. Zero padding
    // to three and two digits must hide this, so that the semicolon stays in the same column.
    for (const test::ReglagesEssai& reglages :
         {test::ReglagesEssai{12, 1, 6, 6}, test::ReglagesEssai{145, 10, 36, 78}}) {
        const std::vector<std::string> lignes = LignesSection(reglages);
        std::vector<std::size_t> debuts;
        for (const DebutRoutine& routine : kRoutines)
            debuts.push_back(IndexDe(lignes, routine.repere));
        // The end of the section closes the last routine's range, so the loop can read debuts[r +
        // 1] for every r.
        debuts.push_back(lignes.size());
        for (std::size_t r = 0; r < std::size(kRoutines); ++r) {
            // A marker that was not found has the index lignes.size(), which cannot be smaller
            // than the next start, so this check catches missing markers as well as misplaced
            // ones.
            ASSERT_LT(debuts[r], debuts[r + 1]) << kRoutines[r].repere;
            int commentees = 0;
            for (std::size_t i = debuts[r]; i < debuts[r + 1]; ++i) {
                const std::string& ligne = lignes[i];
                if (EstVide(ligne) || EstRemarque(ligne)) continue;
                const std::size_t pointVirgule = ligne.find(';');
                if (pointVirgule == std::string::npos) continue;
                // This one instruction has its comment in column 32 whichever routine it stands
                // in; the others follow their routine's column.
                const int attendue =
                    ligne.starts_with("        MOVF    Ta10,W") ? 32 : kRoutines[r].colonne;
                EXPECT_EQ(static_cast<int>(pointVirgule) + 1, attendue) << ligne;
                EXPECT_EQ(ligne.substr(pointVirgule + 1, 1), " ") << ligne;
                ++commentees;
            }
            // Without a minimum, a range in which no commented line was found would pass with
            // nothing checked.
            EXPECT_GT(commentees, 10) << kRoutines[r].repere;
        }
    }
}

TEST(RoutinesAffichage, ChampsEtiquetteMnemoniqueOperande) {
    for (const std::string& brute : LignesSection()) {
        // SHOWLINE and PRETXT stand alone on their lines. With the final blank gone they have no
        // blank to end the label field, so they are left out by name.
        const std::string ligne = SansEspaceFinal(brute);
        if (ligne.empty() || EstRemarque(ligne) || ligne == "SHOWLINE" || ligne == "PRETXT")
            continue;
        // When the line has no semicolon, find returns npos and substr keeps the whole line.
        const std::string code = ligne.substr(0, ligne.find(';'));
        if (code.find_first_not_of(' ') == std::string::npos) continue;  // comment line
        SCOPED_TRACE(ligne);
        // Label field: a label from column 1, at most 7 characters, or blanks.
        const std::size_t finEtiquette = code.find(' ');
        ASSERT_LE(finEtiquette, 7u);
        EXPECT_EQ(code.find_first_not_of(' ', finEtiquette), 8u);  // mnemonic in column 9
        const std::size_t finMnemonique = code.find(' ', 8);
        // Nothing follows the mnemonic, as in a bare RETURN, so there is no operand to place.
        if (finMnemonique == std::string::npos) continue;
        const std::size_t operande = code.find_first_not_of(' ', finMnemonique);
        if (operande == std::string::npos) continue;  // no operand, padding only
        // An operand that opens with a parenthesis starts one column earlier: in "MOVLW
        // (Mess4-DTexte)" two blanks follow the mnemonic in place of three, which gives index 8 +
        // 5 + 2 = 15.
        const bool difference = code[operande] == '(';
        EXPECT_EQ(operande, difference ? 15u : 16u);
    }
}

struct CasChamp {
    // The values are given in the order posVert, hauteur, posHor, vitesseDef.
    test::ReglagesEssai reglages;
    std::string_view ligne;  // without the line form's trailing space
};

TEST(RoutinesAffichage, ChampsNumeriques) {
    // The value under test changes while the other three stay at fixed ones. Padding is to three
    // digits for posVert and to two for the rest. A longer value moves the semicolon: D'1000' puts
    // it in column 33 instead of 32.
    const CasChamp cas[] = {
        {{12, 2, 10, 25},
         "        XORLW   D'012'         ; nombre de paires voulu avant l'affichage"},
        {{145, 2, 10, 25},
         "        XORLW   D'145'         ; nombre de paires voulu avant l'affichage"},
        {{1000, 2, 10, 25},
         "        XORLW   D'1000'         ; nombre de paires voulu avant l'affichage"},
        {{12, 1, 10, 25},
         "DISTXT  MOVLW   D'01'           ; Nombre de fois que sera affichee chaque"},
        {{12, 10, 10, 25},
         "DISTXT  MOVLW   D'10'           ; Nombre de fois que sera affichee chaque"},
        {{12, 100, 10, 25},
         "DISTXT  MOVLW   D'100'           ; Nombre de fois que sera affichee chaque"},
        {{12, 2, 6, 25},
         "        MOVLW   D'06'         ; On introduit une temporisation pour attendre"},
        {{12, 2, 36, 25},
         "        MOVLW   D'36'         ; On introduit une temporisation pour attendre"},
        {{12, 2, 10, 6},
         "        MOVLW   D'06'         ; - Si oui, mode 'Message long defilant' :"},
        {{12, 2, 10, 78},
         "        MOVLW   D'78'         ; - Si oui, mode 'Message long defilant' :"},
        {{12, 2, 10, 250},
         "        MOVLW   D'250'         ; - Si oui, mode 'Message long defilant' :"},
    };
    for (const CasChamp& c : cas) {
        const std::vector<std::string> lignes = LignesSection(c.reglages);
        // The line must be found exactly once, so a value written to a second place with the same
        // text would fail too. The blank added here is the one that the line form puts at the end.
        EXPECT_EQ(std::count(lignes.begin(), lignes.end(), std::string(c.ligne) + " "), 1)
            << c.ligne;
    }
}

TEST(RoutinesAffichage, SeulsLesQuatreChampsDependentDesReglages) {
    // All four values differ between the two sets, so each slot must show up as a changed line.
    const std::vector<std::string> a = LignesSection({12, 1, 6, 6});
    const std::vector<std::string> b = LignesSection({145, 10, 36, 78});
    // The loop reads both lists with one index, so they must have the same length.
    ASSERT_EQ(a.size(), b.size());
    std::vector<std::string> differentes;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Sixteen characters of label and mnemonic fields plus six of operand: D'145' fills them
        // exactly, and D'10' leaves one blank.
        if (a[i] != b[i]) differentes.push_back(b[i].substr(0, 22));
    }
    const std::vector<std::string> attendues = {"        XORLW   D'145'", "DISTXT  MOVLW   D'10' ",
                                                "        MOVLW   D'36' ", "        MOVLW   D'78' "};
    EXPECT_EQ(differentes, attendues);
}

struct Banniere {
    std::string_view titre;
    // Width of the banner from its semicolon to its last star, without the trailing space.
    std::size_t largeur;
    // Blanks between the opening ";*" and the title.
    std::size_t espaces;
};

TEST(RoutinesAffichage, Bannieres) {
    const Banniere bannieres[] = {
        {"PROGRAMME PRINCIPAL", 76, 24},
        {"SOUS PROGRAMME DE COMPTAGE DES LIGNES NON AFFICHEES", 74, 11},
        {"SOUS PROGRAMME D'AFFICHAGE DU TEXTE", 75, 19},
        {"SOUS PROGRAMME D'AFFICHAGE D'UNE LIGNE", 76, 16},
        {"SOUS PROGRAMME DE PREPARATION D'AFFICHAGE", 75, 14},
    };
    const std::vector<std::string> lignes = LignesSection();
    for (const Banniere& b : bannieres) {
        SCOPED_TRACE(std::string(b.titre));
        const std::string debut = ";*" + std::string(b.espaces, ' ') + std::string(b.titre) + " ";
        const std::size_t i = IndexDe(lignes, debut);
        // The checks below read one line after the title and the one after that, hence the margin
        // of two.
        ASSERT_LT(i + 2, lignes.size());
        ASSERT_GT(i, 0u);
        // The semicolon counts in the width, so 76 means a semicolon and 75 stars, then the
        // trailing space.
        const std::string regle = ";" + std::string(b.largeur - 1, '*') + " ";
        EXPECT_EQ(lignes[i - 1], regle);
        EXPECT_EQ(lignes[i + 1], regle);
        EXPECT_EQ(lignes[i].size(), b.largeur + 1);
        // The closing star must be the last character of the width: for 76, index 75, with the
        // trailing space at index 76.
        EXPECT_EQ(lignes[i].substr(b.largeur - 1), "* ");
        EXPECT_EQ(lignes[i + 2], " ");
        EXPECT_TRUE(EstVide(lignes[i - 2])) << "blank line before the banner";
    }
}

// Comment blocks worded for this firmware: full-line paragraphs, or a comment
// that runs along `instructions` statement lines and then `suites` comment
// lines in the routine's column.
struct BlocCommentaire {
    std::string_view debut;
    // Zero marks a paragraph of full-line comments, whose lines are then counted in suites alone.
    int instructions;
    int suites;
};

bool EstLigneDeSuite(std::string_view ligne) {
    // The semicolon must be the first character that is not a blank, yet not in column 1. An
    // instruction with a comment fails the first condition, a full-line remark the second.
    const std::size_t pointVirgule = ligne.find(';');
    return pointVirgule != std::string_view::npos && pointVirgule > 0 &&
           ligne.find_first_not_of(' ') == pointVirgule;
}

TEST(RoutinesAffichage, BlocsDeCommentaireDeLaLongueurVoulue) {
    const BlocCommentaire blocs[] = {
        {"; DISTXT :", 0, 8},
        {"; SHOWLINE :", 0, 7},
        {"; INCLINE :", 0, 17},
        {"; PRETXT :", 0, 6},
        {"        CALL    PRETXT ", 1, 5},
        {"        MOVF    Ta0,W ", 7, 2},
        {"Comb7   CLRW ", 1, 5},
        {"GT5     MOVLW   HIGH Texte ", 2, 4},
        {"        CLRF    PTRTXT        ; si oui", 1, 4},
        {"        CLRF    PClath ", 1, 3},
        {"        CLRF    TNB ", 1, 3},
    };
    const std::vector<std::string> lignes = LignesSection();
    for (const BlocCommentaire& bloc : blocs) {
        SCOPED_TRACE(std::string(bloc.debut));
        const std::size_t debut = IndexDe(lignes, bloc.debut);
        // First line after the block: for CALL PRETXT, with 1 instruction and 5 comment lines, it
        // is debut + 6.
        const std::size_t fin = debut + static_cast<std::size_t>(bloc.instructions + bloc.suites);
        ASSERT_LT(fin, lignes.size());
        for (std::size_t i = debut; i < fin; ++i) {
            const std::string& ligne = lignes[i];
            if (bloc.instructions == 0) {
                EXPECT_TRUE(EstRemarque(ligne)) << ligne;
            } else if (i < debut + static_cast<std::size_t>(bloc.instructions)) {
                EXPECT_NE(ligne.find("; "), std::string::npos) << ligne;
            } else {
                EXPECT_TRUE(EstLigneDeSuite(ligne)) << ligne;
            }
            // Limits the block to printable ASCII. A byte above 0x7F fails whether char is signed
            // or not: it is either negative or larger than 0x7F.
            for (char c : ligne) EXPECT_TRUE(c >= 0x20 && c < 0x7F) << ligne;
        }
        // The block ends there: a blank line or a statement without comment follows.
        EXPECT_FALSE(EstRemarque(lignes[fin]) || EstLigneDeSuite(lignes[fin])) << lignes[fin];
    }
}

TEST(RoutinesAffichage, SigneDegreDansLesNumeros) {
    std::vector<std::string> avecOctetHaut;
    for (const std::string& ligne : LignesSection()) {
        for (char c : ligne) {
            if (static_cast<unsigned char>(c) < 0x80) continue;
            EXPECT_EQ(static_cast<unsigned char>(c), 0xB0) << ligne;
            // Keeps the comment from its semicolon on, so the expected texts need not repeat the
            // instructions.
            avecOctetHaut.push_back(ligne.substr(ligne.find(';')));
            // One entry per line is enough, even if the line held a second such byte.
            break;
        }
    }
    // The literals are split after \xB0 where a digit follows, since a hexadecimal escape would
    // otherwise take that digit in. The N of the second entry is no hexadecimal digit and needs no
    // split.
    const std::vector<std::string> attendues = {
        "; On adresse la banque des registres n\xB0"
        "1 ",
        ";   Trame n\xB0N ? (valeur par defaut : D'15') ",
        "; - Si oui, on charge l'adresse du message n\xB0"
        "1 ",
        "; - Si oui, on charge l'adresse du message n\xB0"
        "2 ",
        "; - Si oui, on charge l'adresse du message n\xB0"
        "3 ",
        "; - Si oui, on charge l'adresse du message n\xB0"
        "4 ",
        "; - Si oui, on charge l'adresse du message n\xB0"
        "5 ",
        "; - Si oui, on charge l'adresse du message n\xB0"
        "6 ",
    };
    EXPECT_EQ(avecOctetHaut, attendues);
}

TEST(Pretxt, LignesParticulieres) {
    const std::vector<std::string> lignes = LignesSection();
    const std::size_t testC0 = IndexDe(lignes, "TestC0  ");
    ASSERT_LT(testC0 + 2, lignes.size());
    // This BTFSS has no comment at all, while seven others carry an empty one, a semicolon between
    // blanks. The two forms are checked apart because they differ in bytes.
    EXPECT_EQ(lignes[testC0 + 2], "        BTFSS   STATUS,Z ");
    EXPECT_EQ(std::count(lignes.begin(), lignes.end(), "        BTFSS   STATUS,Z      ; "), 7);
    // The operand is 15 characters long from index 15, so it reaches the comment column and the
    // semicolon follows it with no blank between.
    EXPECT_EQ(lignes[IndexDe(lignes, "        ADDLW")],
              "        ADDLW  (DTexte-FTexte); Comparaison avec la longueur du texte long, ");
    EXPECT_EQ(lignes[IndexDe(lignes, "        MOVLW  (Mess4")],
              "        MOVLW  (Mess4-DTexte) ; - Si oui, on charge l'adresse du message n\xB0"
              "4 ");
    EXPECT_EQ(lignes[IndexDe(lignes, "TestC4")],
              "TestC4  MOVLW   B'10000000'   ; Test de la combinaison 4 : ");
    EXPECT_EQ(lignes[IndexDe(lignes, "        MOVLW   -D'10'")],
              "        MOVLW   -D'10'        ; PTRTXT pointe le 11eme caractere, on lui ");
    EXPECT_EQ(lignes[IndexDe(lignes, "PRETXT")], "PRETXT ");
    EXPECT_EQ(lignes[IndexDe(lignes, "SHOWLINE")], "SHOWLINE ");
}

class ProgrammeAssemble : public ::testing::Test {
  protected:
    // GTEST_SKIP in SetUp keeps the test body from running, so the tests of this fixture are
    // reported as skipped on a machine without gpasm.
    void SetUp() override {
        if (test::CheminGpasm().empty()) GTEST_SKIP() << "gpasm absent";
    }
};

TEST_F(ProgrammeAssemble, DeInitA0x0FCAuRetourDePretxtEn0x24A) {
    const test::AssemblageGpasm a = test::AssemblerAvecGpasm(test::SourceEssai());
    ASSERT_TRUE(a.reussi) << a.messages;
    EXPECT_EQ(a.Symbole("INIT"), 0x0FC);
    // Both ends are included, so 0x24A - 0x0FC + 1 = 335 words must be present without a gap.
    for (uint32_t adresse = 0x0FC; adresse <= 0x24A; ++adresse) {
        EXPECT_TRUE(a.Mot(adresse).has_value()) << std::hex << adresse;
    }
    EXPECT_EQ(a.Mot(0x24A), 0x0008);  // RETURN
    // The words from 0x24B up to 0x2FF must stay free; one extra instruction in the routines would
    // show up here.
    for (uint32_t adresse = 0x24B; adresse < 0x300; ++adresse) {
        EXPECT_FALSE(a.Mot(adresse).has_value()) << std::hex << adresse;
    }
    // GOTO is 0x2800 with the target address in its low bits, which gives 0x28FC.
    EXPECT_EQ(a.Mot(0x000), 0x2800 | 0x0FC);  // GOTO INIT
}

TEST_F(ProgrammeAssemble, LesReglagesArriventDansLesInstructions) {
    const test::AssemblageGpasm a = test::AssemblerAvecGpasm(test::SourceEssai({145, 10, 36, 78}));
    ASSERT_TRUE(a.reussi) << a.messages;
    const auto mot = [&](const char* symbole, int decalage) {
        // An unknown symbol gives a negative sum, which becomes a huge address after the cast. No
        // word is found there, so the comparison fails and the test goes on.
        return a.Mot(static_cast<uint32_t>(a.Symbole(symbole).value_or(-1000) + decalage));
    };
    // The literal takes the low eight bits of these opcodes, so a setting is simply or-ed in:
    // posVert 145 is 0x91 and gives 0x3A91.
    constexpr uint16_t kMovlw = 0x3000;
    constexpr uint16_t kXorlw = 0x3A00;
    // PosVer: BSF, BCF, MOVLW, Delay3W (3 words), BSF, BCF, MOVLW, Delay3W,
    // INCF, MOVF, XORLW.
    EXPECT_EQ(mot("PosVer", 14), kXorlw | 145);
    EXPECT_EQ(mot("DISTXT", 0), kMovlw | 10);
    // SHOWLINE: BSF, BCF, MOVLW.
    EXPECT_EQ(mot("SHOWLINE", 2), kMovlw | 36);
    // TestC0: MOVLW, XORWF, BTFSS, GOTO, MOVLW.
    EXPECT_EQ(mot("TestC0", 4), kMovlw | 78);
}

TEST_F(ProgrammeAssemble, FichierCompletMemesAdresses) {
    // Here the source comes from GenererSource with default settings, and the addresses must match
    // those of the trial source used above.
    const test::AssemblageGpasm a = test::AssemblerAvecGpasm(GenererSource(ParametresOsd{}));
    ASSERT_TRUE(a.reussi) << a.messages;
    EXPECT_EQ(a.Symbole("Table"), 0x005);
    EXPECT_EQ(a.Symbole("INIT"), 0x0FC);
    EXPECT_EQ(a.Mot(0x24A), 0x0008);
    EXPECT_FALSE(a.Mot(0x24B).has_value());
    // kPolice is the reference: each glyph's label must exist as a symbol and have the value of
    // decalage. A label that the source lacks gives an empty result and fails.
    for (const Glyphe& glyphe : kPolice) {
        EXPECT_EQ(a.Symbole(std::string(glyphe.etiquette)), glyphe.decalage) << glyphe.etiquette;
    }
}

}  // namespace
}  // namespace kalvix
