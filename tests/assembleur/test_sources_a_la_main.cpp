// Sources the generator does not write: the generated one edited by hand,
// and short ones that each try a piece of the language. Those gpasm takes
// must give its image; the others a French error at the right line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ComparaisonGpasm.h"
#include "generator/GenererFichiers.h"
#include "support/EnAnglais.h"
#include "support/Gpasm.h"

namespace kalvix {
namespace {

using test::ErreurLisible;
using test::MemeResultatQueGpasm;

class SourcesALaMain : public ::testing::Test {
  protected:
    void SetUp() override {
        if (test::CheminGpasm().empty()) GTEST_SKIP() << "gpasm is not installed";
    }
};

// Replaces the one occurrence of `avant` in `source`.
std::string Remplacer(std::string source, const std::string& avant, const std::string& apres) {
    const std::size_t position = source.find(avant);
    EXPECT_NE(position, std::string::npos) << avant;
    EXPECT_EQ(source.find(avant, position + 1), std::string::npos) << avant;
    if (position != std::string::npos) source.replace(position, avant.size(), apres);
    return source;
}

TEST_F(SourcesALaMain, EveryInstructionOfTheCoreInEachOperandForm) {
    const std::string source =
        "        LIST    P=16F84\n"
        "Reg     EQU     0x0C\n"
        "        ORG     0\n"
        "Debut   ADDWF   Reg,W\n        ADDWF   Reg,F\n        ADDWF   Reg\n"
        "        ANDWF   Reg,0\n        ANDWF   Reg,1\n"
        "        CLRF    Reg\n        CLRW\n        COMF    Reg,w\n        COMF    Reg,f\n"
        "        DECF    Reg,W\n        DECFSZ  Reg,F\n        INCF    Reg,W\n"
        "        INCFSZ  Reg,F\n        IORWF   Reg,W\n        MOVF    Reg,F\n"
        "        MOVWF   Reg\n        NOP\n        RLF     Reg,W\n        RRF     Reg,F\n"
        "        SUBWF   Reg,W\n        SWAPF   Reg,F\n        XORWF   Reg,W\n"
        "        BCF     Reg,0\n        BSF     Reg,7\n        BTFSC   Reg,3\n"
        "        BTFSS   Reg,4\n"
        "        ADDLW   0x10\n        ANDLW   B'1111'\n        CALL    Sous\n"
        "        CLRWDT\n        GOTO    Debut\n        IORLW   D'200'\n"
        "        MOVLW   H'A5'\n        RETFIE\n        RETLW   D'25'\n"
        "        RETURN\n        SLEEP\n        SUBLW   O'17'\n        XORLW   0FFH\n"
        "Sous    return\n"
        "        __CONFIG 0x3FF3\n"
        "        END\n";
    EXPECT_TRUE(MemeResultatQueGpasm(source));
}

// Edits a user may make to Kalvix.ASM before assembling it again.
TEST_F(SourcesALaMain, GeneratedSourceEditedByHand) {
    const std::string genere = GenererSource(ParametresOsd{});
    struct Retouche {
        const char* nom;
        std::string source;
    };
    const Retouche retouches[] = {
        {"une instruction changee",
         Remplacer(genere, "        INCF    Trames,F       ;", "        decf    Trames,w       ;")},
        {"une valeur changee", Remplacer(genere, "        MOVLW   D'15'          ; Delai",
                                         "        MOVLW   H'1F'          ; Delai")},
        {"une etiquette deplacee",
         Remplacer(Remplacer(genere, "\r\nMAIN    BTFSC", "\r\n        BTFSC"),
                   "\r\n        GOTO    MAIN           ; si non",
                   "\r\nMAIN:   GOTO    MAIN           ; si non")},
        {"une macro appelee deux fois",
         Remplacer(genere, "\r\nINIT    CLRF    LIGNE",
                   "\r\nINIT    DNOP\r\n        DNOP\r\n        CLRF    LIGNE")},
        {"une macro a parametres ajoutee",
         Remplacer(genere, "\r\nINIT    CLRF    LIGNE",
                   "\r\nPause   MACRO   n, reg\r\n        LOCAL   Boucle\r\n"
                   "        MOVLW   n\r\n        MOVWF   reg\r\nBoucle  DECFSZ  reg,F\r\n"
                   "        GOTO    Boucle\r\n        ENDM\r\n"
                   "INIT    Pause   D'5', TEMP\r\n        Pause   HIGH Texte, Delay\r\n"
                   "        CLRF    LIGNE")},
        {"un #define ajoute",
         Remplacer(Remplacer(genere, "#define ETRAME  PORTA,2",
                             "#define ETRAME  PORTA,2\r\n#define HAUTEUR D'03'"),
                   "DISTXT  MOVLW   D'02'", "DISTXT  MOVLW   HAUTEUR")},
        {"la table des textes ailleurs", Remplacer(genere, "ORG     300", "ORG     2F0")},
        {"fins de ligne LF",
         [&] {
             std::string lf;
             for (char c : genere)
                 if (c != '\r') lf += c;
             return lf;
         }()},
        {"tabulations",
         [&] {
             std::string tab = genere;
             for (std::size_t p = tab.find("        "); p != std::string::npos;
                  p = tab.find("        ", p + 1))
                 tab.replace(p, 8, "\t");
             return tab;
         }()},
        {"du texte apres END", genere + "\r\n  ceci n'est pas lu ** \x01\r\n"},
    };
    const ResultatAssembleur original = AssemblerPic(genere);
    ASSERT_TRUE(original.reussi) << ErreurLisible(original);
    for (const Retouche& r : retouches) {
        EXPECT_TRUE(MemeResultatQueGpasm(r.source)) << r.nom;
    }
    // The first seven change the program, the last three only its text.
    for (std::size_t i = 0; i < std::size(retouches); ++i) {
        const ResultatAssembleur r = AssemblerPic(retouches[i].source);
        EXPECT_EQ(r.image.programme == original.image.programme, i >= 7) << retouches[i].nom;
    }
}

// Pieces of the language, each as gpasm reads it.
TEST_F(SourcesALaMain, LanguageAsGpasmReadsIt) {
    const char* const sources[] = {
        // Numbers: the notations, the default radix (hexadecimal), 32-bit wrap.
        " movlw 10\n movlw 0ah\n movlw 0x1F\n movlw 1FH\n movlw h'1f'\n movlw b'101'\n"
        " movlw d'10'\n movlw .10\n movlw o'17'\n movlw 0b101\n movlw D'-5'\n movlw H'-5'\n"
        " movlw D'4294967296'\n movlw D'99999999999'\n END\n",
        // Operands cut to their field.
        " MOVLW D'1000'\n MOVLW -D'10'\n ADDLW -5\n MOVLW D'-2147483648'\n MOVWF 0x80\n"
        " MOVWF 0x1FF\n MOVWF -1\n BCF 5,8\n BSF 5,-1\n GOTO 0x800\n CALL 0xFFF\n GOTO -1\n"
        " __CONFIG 0xFFFF\n END\n",
        // Destinations: W and F whatever their case and whatever a symbol
        // says, bit 0 of a value, the register when left out.
        "W equ 1\n MOVF 5,W\n MOVF 5,w\n MOVF 5,f\n MOVF 5,(W)\n MOVF 5,2\n MOVF 5,3\n"
        " MOVF 5\n END\n",
        "#define W 1\n MOVF 5,W\n MOVF 5,w\n END\n",
        // Precedence: HIGH and LOW before + and -, those before &.
        " movlw HIGH 0x300+0x100\n movlw HIGH (0x300)+1\n movlw 5-3&6\n movlw 1&3+4\n"
        " movlw 8-2-1\n movlw low 0x1234\n movlw high(0x1234)\n movlw HIGH 0x12345\n"
        " movlw 5- -3\n movlw 5&-3\n movlw +5\n movlw HIGH (-1)\n END\n",
        // $ in an instruction, an EQU and __CONFIG.
        " nop\nIci equ $\n goto $+1\n goto $\n movlw Ici\n org 0x10\n __CONFIG $+0x3F00\n END\n",
        // A #define or an argument with its sign, apart from the operator before it.
        "#define X -3\n movlw 5 - X\n movlw 5-(X)\nM macro a\n movlw 5 - a\n endm\n M -1\n END\n",
        // Labels: with ':', alone on their line, with '.', '?' and '_'.
        "Lab: nop\nSeule\nCar. nop\n?x_y nop\n goto Lab\n goto Seule\n goto Car.\n goto ?x_y\n"
        "L2:nop\n goto L2\n END\n",
        // An instruction or a macro in column 1 is taken as such.
        "M macro\n nop\n endm\nNOP\nM\n END\n",
        // A label on an ORG takes the new address, one on a macro call the current one.
        "L org 5\n nop\n goto L\nM macro\n nop\n endm\nK M\n goto K\n END\n",
        // Macros: parameters, LOCAL, a macro calling another, labels in them.
        "Un macro x, y\n local Ici\nIci movlw x+y\n goto Ici\n endm\n"
        "Deux macro z\n Un z, 1\n Un (z), 2\n endm\n Deux 3\n Deux HIGH 0x400\n END\n",
        // #define: text put in place, then read again; in a label and a mnemonic too.
        "#define X 1+2\n#define Y X\n#define P 5,3\n#define OP nop\n#define LB lab\n"
        " movlw 7-Y\n bsf P\n OP\nLB nop\n goto lab\n END\n",
        // CBLOCK: names per line, increments, one that goes on from the last,
        // names that would be instructions elsewhere.
        " cblock 0x20\n A, B:2\n C\n endc\n cblock\n D,E\n nop, skpz\n endc\n"
        " movlw A\n movlw B\n movlw C\n movlw D\n movlw E\n movlw skpz\n END\n",
        // Symbols defined after their use, in instructions.
        " goto Plus\n movlw Valeur\nPlus nop\nValeur equ 7\n END\n",
        // Empty sources of code: only END, or nothing but directives.
        " END\n",
        " LIST P=16F84\n PROCESSOR 16F84\n __CONFIG 0x3FF1\n END\n",
        // Runs of words that cross 16-byte boundaries, and gaps, in the HEX file.
        " org 1\n nop\n nop\n nop\n nop\n nop\n nop\n nop\n nop\n nop\n nop\n nop\n nop\n"
        " nop\n nop\n nop\n nop\n nop\n nop\n nop\n nop\n org 0x3FE\n nop\n clrw\n org 0x20\n"
        " sleep\n END\n",
        // CR LF, tabs, a last line without its end.
        " nop\r\n movlw 1 \r\n\tgoto 0\r\n END",
        // A #define or a parameter named like a number's letters, where gpasm
        // leaves the number alone: H'..', 0x.., other letters, other case.
        "#define F 1\n movlw H'1F'\n movlw 0x1F\n movlw 1Fh\n movlw 1f\n movlw 0AF\n"
        " movlw F\n END\n",
        "M macro F\n movlw H'1F'+F\n movlw 0x1F\n endm\n M 2\n END\n",
        // The same processor named again, in other words; a ':' against a
        // macro's name; a CBLOCK opened and closed in a macro.
        " list p=16F84\n processor p16F84\n processor PIC16F84\n nop\n END\n",
        "M: macro\n nop\n endm\n M\n END\n",
        "M macro\n cblock 0x20\n a, b\n endc\n endm\n M\n movlw b\n END\n",
    };
    for (const char* source : sources) EXPECT_TRUE(MemeResultatQueGpasm(source)) << source;
}

// What the built-in assembler refuses: the line and the fault, and whether
// gpasm refuses it too (where it does not, it warns, or takes what this
// assembler leaves out on purpose).
TEST_F(SourcesALaMain, RefusedSourcesNameTheLineAndTheFault) {
    struct Cas {
        const char* source;
        const char* erreur;  // the whole message, line included
        bool gpasmRefuse;
    };
    const Cas cas[] = {
        {" nop\n MOVLW FOO\n END\n",
         "ligne 2 : symbole non d\xE9"
         "fini : FOO",
         true},
        {"Foo equ 5\n MOVLW FOO\n END\n",
         "ligne 2 : symbole non d\xE9"
         "fini : FOO",
         true},
        {"X equ Y\nY equ 1\n END\n",
         "ligne 1 : symbole non d\xE9"
         "fini : Y",
         true},
        {"A nop\nA nop\n END\n",
         "ligne 2 : symbole d\xE9"
         "fini deux fois : A (d\xE9j\xE0 ligne 1)",
         true},
        {"A equ 1\n\nA equ 2\n END\n",
         "ligne 3 : symbole d\xE9"
         "fini deux fois : A (d\xE9j\xE0 ligne 1)",
         true},
        {"A equ 5\nA equ 5\n END\n",
         "ligne 2 : symbole d\xE9"
         "fini deux fois : A (d\xE9j\xE0 ligne 1)",
         false},
        {" cblock 5\n Un,Deux\n endc\nDeux equ 7\n END\n",
         "ligne 4 : symbole d\xE9"
         "fini deux fois : Deux (d\xE9j\xE0 ligne 2)",
         true},
        {"#define X 1\n#define X 2\n END\n",
         "ligne 2 : #define en double : X (d\xE9j\xE0 d\xE9"
         "fini ligne 1)",
         true},
        {" nop\n FOO 1\n END\n", "ligne 2 : instruction inconnue : FOO", true},
        {" SKPZ\n END\n",
         "ligne 1 : instruction sp\xE9"
         "ciale non prise en charge : SKPZ (seules les 35 "
         "instructions du PIC16F84 le sont)",
         false},
        {" DW 5\n END\n", "ligne 1 : directive non prise en charge : DW", false},
        {" include \"p16f84.inc\"\n END\n", "ligne 1 : directive non prise en charge : include",
         false},
        {"#include <p16f84.inc>\n END\n", "ligne 1 : directive non prise en charge : #include",
         false},
        {"B macro\n nop\n endm\n END\n", "ligne 1 : nom de macro r\xE9serv\xE9 : B", true},
        {"BC nop\n END\n",
         "ligne 1 : instruction sp\xE9"
         "ciale non prise en charge : BC (seules les 35 "
         "instructions du PIC16F84 le sont)",
         true},
        {" LIST P=16F628\n END\n",
         "ligne 1 : processeur non pris en charge : 16F628 (cet assembleur ne conna\xEEt que le "
         "PIC16F84)",
         false},
        {" LIST R=DEC\n END\n", "ligne 1 : option de LIST non prise en charge : R = DEC", false},
        {" movlw 5*2\n END\n", "ligne 1 : op\xE9rateur non pris en charge : *", false},
        {" movlw 'A'\n END\n",
         "ligne 1 : apostrophe inattendue (les constantes caract\xE8re ne sont pas prises en "
         "charge)",
         false},
        {" movlw 12G\n END\n", "ligne 1 : nombre mal form\xE9 : 12G", true},
        {" movlw D' 10'\n END\n", "ligne 1 : nombre mal form\xE9 : D' 10'", true},
        {" movlw H''\n END\n", "ligne 1 : nombre mal form\xE9 : H''", true},
        {" movlw (5\n END\n", "ligne 1 : parenth\xE8se fermante manquante : ( 5", true},
        {" movlw 5)\n END\n", "ligne 1 : parenth\xE8se fermante en trop", true},
        {" movlw HIGH -1\n END\n", "ligne 1 : deux op\xE9rateurs se suivent : HIGH - 1", true},
        {" movlw 5--3\n END\n", "ligne 1 : op\xE9rateur non pris en charge : --", true},
        {"#define X +3\n movlw 5+X\n END\n", "ligne 2 : op\xE9rateur non pris en charge : ++",
         true},
        {"M macro a\n movlw 5 -a\n endm\n M -1\n END\n",
         "ligne 2 : op\xE9rateur non pris en charge : -- (dans la macro M appel\xE9"
         "e ligne 4)",
         true},
        {" movlw - - 3\n END\n", "ligne 1 : deux op\xE9rateurs se suivent : - - 3", true},
        {" MOVWF\n END\n",
         "ligne 1 : nombre d'op\xE9randes incorrect pour MOVWF : 1 (un registre) attendu(s), 0 "
         "donn\xE9(s)",
         true},
        {" MOVWF 1,1\n END\n",
         "ligne 1 : nombre d'op\xE9randes incorrect pour MOVWF : 1 (un registre) attendu(s), 2 "
         "donn\xE9(s)",
         true},
        {" BCF 5\n END\n",
         "ligne 1 : nombre d'op\xE9randes incorrect pour BCF : 2 (un registre et un num\xE9ro de "
         "bit) attendu(s), 1 donn\xE9(s)",
         true},
        {" NOP 5\n END\n", "ligne 1 : NOP ne prend pas d'op\xE9rande (1 donn\xE9(s))", false},
        {" movlw 5,\n END\n",
         "ligne 1 : nombre d'op\xE9randes incorrect pour MOVLW : 1 (une valeur) attendu(s), 2 "
         "donn\xE9(s)",
         true},
        {" nop\n", "ligne 1 : END manquant \xE0 la fin de la source", true},
        {"M macro\n nop\n END\n", "ligne 1 : ENDM manquant pour la macro M", true},
        {" endm\n END\n", "ligne 1 : ENDM sans MACRO", true},
        {" cblock 5\n a\n END\n", "ligne 1 : ENDC manquant pour ce CBLOCK", true},
        {" cblock 5\n a\n org 0\n nop\n endc\n END\n",
         "ligne 3 : nom de variable attendu dans le CBLOCK de la ligne 1 \xE0 la place de org 0 "
         "(ENDC manquant ?)",
         true},
        {"M macro a\n movlw a\n endm\n M\n END\n",
         "ligne 4 : argument manquant pour la macro M : 1 attendu(s), 0 donn\xE9(s)", true},
        {"M macro a\n movlw a\n endm\n M 1,2\n END\n",
         "ligne 4 : trop d'arguments pour la macro M : 1 attendu(s), 2 donn\xE9(s)", true},
        {"M macro\n nop\n movlw Rien\n endm\n\n M\n END\n",
         "ligne 3 : symbole non d\xE9"
         "fini : Rien (dans la macro M appel\xE9"
         "e ligne 6)",
         true},
        {" nop\n org 0\n nop\n END\n",
         "ligne 3 : l'adresse 0x000 est d\xE9j\xE0 occup\xE9"
         "e (ligne 1)",
         true},
        {" org 0x3FF\n nop\n nop\n END\n",
         "ligne 3 : adresse 0x400 hors de la m\xE9moire programme du PIC16F84 (0x000 \xE0 0x3FF)",
         false},
        {" __CONFIG 1\n __CONFIG 1\n END\n",
         "ligne 2 : __CONFIG donn\xE9 deux fois (d\xE9j\xE0 ligne 1)", true},
        {"  Lab: nop\n END\n", "ligne 1 : \xE9tiquette hors de la colonne 1 : Lab", true},
        {"Lab : nop\n END\n", "ligne 1 : blanc entre l'\xE9tiquette Lab et ':'", true},
        {"M macro\n local b\nb nop\n endm\n M\n END\n",
         "ligne 3 : nom r\xE9serv\xE9 en colonne 1 : b (dans la macro M appel\xE9"
         "e ligne 5)",
         true},
        {"\x01\n END\n", "ligne 1 : caract\xE8re inattendu : octet 0x01", true},
        {" nop\r\n\r\n movlw X\r\n END\r\n",
         "ligne 3 : symbole non d\xE9"
         "fini : X",
         true},
        // gpasm puts a #define's text or a macro's argument in place of a
        // number's letters: it would make another image than the source says.
        {"#define F 1\n RETLW 1F\n END\n",
         "ligne 2 : nombre ambigu : 1F (F y est le nom d'un #define, que gpasm remplace par son "
         "texte ; \xE9"
         "crire ce nombre sous la forme H'..')",
         false},
        {"#define F 1\n MOVLW 0F\n END\n",
         "ligne 2 : nombre ambigu : 0F (F y est le nom d'un #define, que gpasm remplace par son "
         "texte ; \xE9"
         "crire ce nombre sous la forme H'..')",
         false},
        {"#define H 2\n#define V 1H\n movlw V\n END\n",
         "ligne 3 : nombre ambigu : 1H (H y est le nom d'un #define, que gpasm remplace par son "
         "texte ; \xE9"
         "crire ce nombre sous la forme H'..')",
         false},
        {"M macro F\n movlw 1F\n endm\n M 2\n END\n",
         "ligne 2 : nombre ambigu : 1F (F y est un nom de la macro, que gpasm remplace ; \xE9"
         "crire ce nombre sous la forme H'..') (dans la macro M appel\xE9"
         "e ligne 4)",
         false},
        {"M : macro\n nop\n endm\n M\n END\n", "ligne 1 : blanc entre l'\xE9tiquette M et ':'",
         true},
        {"M :macro a\n nop\n endm\n M 1\n END\n", "ligne 1 : blanc entre l'\xE9tiquette M et ':'",
         true},
        {"M macro\n cblock 0x20\n a\n endm\n M\n endc\n END\n",
         "ligne 5 : ENDC manquant pour le CBLOCK de la ligne 2 avant la fin de la macro M", true},
        // gpasm -p (the live chain) only warns; asm.bat's gpasm refuses it (below).
        {" processor 16F84\n processor 16F84A\n END\n",
         "ligne 2 : processeur d\xE9j\xE0 d\xE9"
         "fini : 16F84A (d\xE9j\xE0 16F84 ligne 1)",
         false},
    };
    for (const Cas& c : cas) {
        const ResultatAssembleur r = AssemblerPic(c.source);
        EXPECT_FALSE(r.reussi) << c.source;
        EXPECT_EQ(r.erreur, c.erreur) << c.source;
        EXPECT_EQ(test::AssemblerCommeLaChaineDirecte(c.source).reussi, !c.gpasmRefuse) << c.source;
    }
}

// What the user's gpasm makes of the ambiguous sources the built-in assembler
// refuses: asm.bat runs it without -p, so it refuses a second processor, and
// it reads a #define's text into a number.
TEST_F(SourcesALaMain, LeGpasmDAsmBatRefuseOuLitAutrement) {
    EXPECT_FALSE(test::AssemblerAvecGpasm(" list p=16F84\n processor 16F84A\n nop\n END\n").reussi);
    const struct {
        const char* source;
        uint16_t mot;  // gpasm's word at 0
    } cas[] = {
        {" list p=16F84\n#define F 1\n RETLW 1F\n END\n", 0x3411},
        {" list p=16F84\n#define F 1\n MOVLW 0F\n END\n", 0x3001},
        {" list p=16F84\nM macro F\n movlw 1F\n endm\n M 2\n END\n", 0x3012},
    };
    for (const auto& c : cas) {
        const test::AssemblageGpasm gpasm = test::AssemblerAvecGpasm(c.source);
        ASSERT_TRUE(gpasm.reussi) << c.source << gpasm.messages;
        EXPECT_EQ(gpasm.Mot(0), c.mot) << c.source;
        EXPECT_FALSE(AssemblerPic(c.source).reussi) << c.source;
    }
}

// Sources built to make an assembler loop, recurse without end or swell:
// each ends in an error (gpasm itself never ends on the first one).
TEST(AssembleurPicBornes, RunawaySourcesEndInAnError) {
    std::string exponentielle = "M0 macro\n nop\n endm\n";
    for (int i = 1; i <= 12; ++i) {
        exponentielle += "M" + std::to_string(i) + " macro\n";
        for (int k = 0; k < 4; ++k) exponentielle += " M" + std::to_string(i - 1) + "\n";
        exponentielle += " endm\n";
    }
    exponentielle += " M12\n END\n";
    std::string defines;
    for (int i = 0; i < 30; ++i)
        defines += "#define D" + std::to_string(i) + " D" + std::to_string(i + 1) + " D" +
                   std::to_string(i + 1) + "\n";
    defines += " movlw D0\n END\n";
    std::string boucleDefines = "#define A B\n#define B A\n movlw A\n END\n";
    std::string arguments = "M macro a\n movlw a a a a a a a a a a a a a a a a\n endm\n";
    arguments += "N macro b\n M b b b b b b b b b b b b b b b b b b b b\n endm\n";
    arguments += " N 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1\n END\n";
    struct Cas {
        std::string source;
        std::string erreur;
    };
    const Cas cas[] = {
        {"M macro\n M\n endm\n M\n END\n",
         "ligne 2 : macros appel\xE9"
         "es trop profond\xE9ment (plus de 32 niveaux) : M"},
        {exponentielle, "trop de lignes \xE0 assembler (plus de 200000"},
        {defines, "ligne 31 : ligne trop longue une fois les #define remplac\xE9s"},
        {boucleDefines,
         "ligne 3 : symbole non d\xE9"
         "fini : A"},
        {arguments, "ligne trop longue une fois les arguments de la macro M remplac\xE9s"},
        {" movlw " + std::string(100000, '(') + "1\n END\n",
         "ligne 1 : parenth\xE8ses imbriqu\xE9"
         "es trop profond\xE9ment"},
        {std::string(kTailleMaxSourcePic + 1, ';'), "source trop grande : 1048577 octets"},
    };
    for (const Cas& c : cas) {
        const ResultatAssembleur r = AssemblerPic(c.source);
        EXPECT_FALSE(r.reussi);
        EXPECT_NE(r.erreur.find(c.erreur), std::string::npos)
            << ErreurLisible(r) << "\nattendu : " << c.erreur;
    }
}

// The built-in assembler's errors in English: the line, the values and the
// macro call as in French, the words in English.
class AssembleurPicEnAnglais : public test::EnAnglais {};

TEST_F(AssembleurPicEnAnglais, LesErreursSeDisentEnAnglais) {
    struct Cas {
        std::string source;
        const char* erreur;
    };
    const Cas cas[] = {
        {" nop\n MOVLW FOO\n END\n", "line 2: undefined symbol: FOO"},
        {"A nop\nA nop\n END\n", "line 2: symbol defined twice: A (already at line 1)"},
        {"M macro\n local b\nb nop\n endm\n M\n END\n",
         "line 3: reserved name in column 1: b (in macro M called at line 5)"},
        {"M macro a\n movlw a\n endm\n M 1, 2\n END\n",
         "line 4: too many arguments for macro M: 1 expected, 2 given"},
        {" nop 1\n END\n", "line 1: NOP takes no operand (1 given)"},
        {" movwf 1, 2, 3\n END\n",
         "line 1: wrong number of operands for MOVWF: 1 (a register) expected, 3 given"},
        {"\x01\n END\n", "line 1: unexpected character: byte 0x01"},
        {" org 0x3FF\n nop\n nop\n END\n",
         "line 3: address 0x400 outside the program memory of the PIC16F84 (0x000 to 0x3FF)"},
        {" nop\n", "line 1: END missing at the end of the source"},
        {std::string(kTailleMaxSourcePic + 1, ';'),
         "source too large: 1048577 bytes (at most 1048576)"},
    };
    for (const Cas& c : cas) {
        const ResultatAssembleur r = AssemblerPic(c.source);
        EXPECT_FALSE(r.reussi);
        EXPECT_EQ(r.erreur, c.erreur) << c.source.substr(0, 80);
    }
}

// What a user can meet: a scrolling message too long for the chip's memory.
TEST_F(AssembleurPicEnAnglais, UnMessageTropLongPourLaPuce) {
    ParametresOsd p;
    p.messageDefilant = std::string(200, 'E');
    const ResultatAssembleur r = AssemblerPic(GenererSource(p));
    ASSERT_FALSE(r.reussi);
    EXPECT_TRUE(r.erreur.starts_with("line ")) << r.erreur;
    EXPECT_TRUE(r.erreur.ends_with(
        ": address 0x400 outside the program memory of the PIC16F84 (0x000 to 0x3FF)"))
        << r.erreur;
    EXPECT_TRUE(test::SansFrancais(r.erreur));
}

}  // namespace
}  // namespace kalvix
