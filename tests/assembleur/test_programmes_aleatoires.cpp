// Random programs in the language the built-in assembler takes: constants,
// CBLOCK, #define, a macro with parameters and LOCAL, labels, every kind of
// instruction with operands of random expressions in every notation, values
// far out of their fields. gpasm is the judge: the two accept the same
// programs and make the same image of each.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "ComparaisonGpasm.h"
#include "support/Gpasm.h"

namespace kalvix {
namespace {

// Writes one random program from a seed. Ecrire lays out the sections and keeps the lists of names
// that operands may use; Instruction, Expression, Primaire and Nombre fill in the lines. They all
// draw from alea_, so one more draw anywhere changes the rest of the program for a given seed.
class Programme {
  public:
    explicit Programme(uint32_t graine) : alea_(graine) {}

    std::string Ecrire() {
        std::vector<std::string> symboles;
        std::string s = Un(2) ? "        LIST    P=16F84\n" : "";
        for (int i = 0, n = Entre(0, 3); i < n; ++i) {
            s += "K" + std::to_string(i) + " equ " + Expression(symboles) + "\n";
            // The name joins the list only after its own expression is drawn: K1 may use K0, but
            // no EQU uses itself or a later name, which would be an undefined symbol.
            symboles.push_back("K" + std::to_string(i));
        }
        if (Un(2)) {
            s += "        CBLOCK " + Choix({"0x20", "0x0C", ""}) + "\n";
            for (int i = 0, n = Entre(1, 3); i < n; ++i) {
                s += "          ";
                for (int j = 0, m = Entre(1, 3); j < m; ++j) {
                    const std::string nom = "V" + std::to_string(i) + "_" + std::to_string(j);
                    s += (j ? ", " : "") + nom + (Un(4) ? ":" + std::to_string(Entre(1, 3)) : "");
                    symboles.push_back(nom);
                }
                s += "\n";
            }
            s += "        ENDC\n";
        }
        if (Un(2)) {
            // DD stands for text, not for a value: with 1+2 as its text, 7-DD reads as 7-1+2.
            s += "#define DD " + Expression(symboles) + "\n";
            symboles.push_back("DD");
        }
        const bool macro = Un(2);
        if (macro) {
            // Ici is LOCAL so that the macro can be called several times without defining the same
            // label twice.
            s += "Mac     MACRO   a, b\n        LOCAL   Ici\nIci     MOVLW   a\n"
                 "        ADDWF   b,F\n        GOTO    Ici+1\n        ENDM\n";
        }
        // tout adds the labels, which instructions and __CONFIG may use before they are defined.
        // symboles keeps only the names defined above, and macro arguments draw from it alone.
        std::vector<std::string> tout = symboles;
        const int etiquettes = Entre(1, 5);
        for (int i = 0; i < etiquettes; ++i) tout.push_back("L" + std::to_string(i));
        // 100 has no notation, so it is read in the default radix, hexadecimal. From there, 40
        // lines of at most 3 words each (a macro call) end before 0x178, well inside the program
        // memory.
        s += "        ORG     " + Choix({"0", "5", "0x10", "100"}) + "\n";
        if (Un(2)) s += "        __CONFIG " + Expression(tout) + "\n";
        int etiquette = 0;
        for (int i = 0, n = Entre(5, 40); i < n; ++i) {
            std::string ligne = "        ";
            if (etiquette < etiquettes && Un(3)) {
                ligne = "L" + std::to_string(etiquette++) + (Un(2) ? ":" : "");
                // Pads the label to column 8. With at most five labels the longest form is like
                // "L4:", 3 characters, so the unsigned subtraction cannot wrap.
                ligne += std::string(8 - ligne.size(), ' ');
            }
            s += ligne + Instruction(tout, symboles, macro) + (Un(3) ? " ; note" : "") + "\n";
        }
        // Labels not yet placed go alone on their lines: expressions may already name them, and
        // each must be defined exactly once.
        for (; etiquette < etiquettes; ++etiquette) s += "L" + std::to_string(etiquette) + "\n";
        return s + "        END\n";
    }

  private:
    int Entre(int min, int max) { return std::uniform_int_distribution<int>(min, max)(alea_); }
    // True one time in sur.
    bool Un(int sur) { return Entre(1, sur) == 1; }
    std::string Choix(std::initializer_list<const char*> choix) {
        return *(choix.begin() + Entre(0, static_cast<int>(choix.size()) - 1));
    }

    std::string Nombre() {
        // One draw in four goes up to 2^33, past 32 bits, to try the wrap; the others stay small
        // enough to fall in or near the operand fields.
        uint64_t max = uint64_t{1} << 33;
        switch (Entre(0, 3)) {
            case 0:
                max = 20;
                break;
            case 1:
                max = 300;
                break;
            case 2:
                max = 70000;
                break;
            default:
                break;
        }
        const uint64_t v = std::uniform_int_distribution<uint64_t>(0, max)(alea_);
        char texte[48];
        switch (Entre(0, 8)) {
            case 0:
                std::snprintf(texte, sizeof texte, "D'%llu'", (unsigned long long)v);
                break;
            case 1:
                std::snprintf(texte, sizeof texte, "H'%llX'", (unsigned long long)v);
                break;
            case 2: {
                std::string b;
                // The b.empty() test gives zero one digit: 0 becomes B'0', 5 becomes B'101'.
                for (uint64_t x = v; x || b.empty(); x >>= 1)
                    b.insert(b.begin(), char('0' + (x & 1)));
                return "B'" + b + "'";
            }
            case 3:
                std::snprintf(texte, sizeof texte, "0x%llx", (unsigned long long)v);
                break;
            case 4:
                // The leading 0 makes the number start with a digit: 255 gives 0FFH, where FFH
                // would read as a name. The default form below needs it too.
                std::snprintf(texte, sizeof texte, "0%llXH", (unsigned long long)v);
                break;
            case 5:
                std::snprintf(texte, sizeof texte, ".%llu", (unsigned long long)v);
                break;
            case 6:
                std::snprintf(texte, sizeof texte, "O'%llo'", (unsigned long long)v);
                break;
            case 7:
                std::snprintf(texte, sizeof texte, "D'-%llu'", (unsigned long long)v);
                break;
            default:
                std::snprintf(texte, sizeof texte, "0%llX", (unsigned long long)v);
                break;
        }
        // In 05DD, gpasm puts the #define DD's text in place of DD; the
        // built-in assembler refuses such a number (test_sources_a_la_main).
        const std::string_view ecrit(texte);
        // Catches decimal digits followed by DD and nothing else: 05DD becomes 05DDH, the same
        // value, while 0ADD stays as it is because its letters start earlier.
        if (ecrit.size() > 2 && ecrit[0] == '0' && ecrit.ends_with("DD") &&
            ecrit.find_first_not_of("0123456789") == ecrit.size() - 2)
            return std::string(ecrit) + "H";
        return texte;
    }

    std::string Primaire(const std::vector<std::string>& symboles, int profondeur) {
        const int c = Entre(0, 9);
        // With no symbol to pick, these draws fall through to the parenthesis below, which then
        // comes up one time in two instead of one in five.
        if (c < 3 && !symboles.empty()) return symboles[Entre(0, int(symboles.size()) - 1)];
        if (c < 5) return "(" + Expression(symboles, profondeur + 1) + ")";
        if (c < 6) return "$";
        return Nombre();
    }

    std::string Expression(const std::vector<std::string>& symboles, int profondeur = 0) {
        const int c = Entre(0, 19);
        // Past depth 3 an expression no longer branches. Primaire can still open parentheses, so
        // nesting ends by chance and not at a fixed depth.
        if (profondeur > 3 || c < 6) return Primaire(symboles, profondeur);
        if (c < 9)
            return Choix({"-", "+", "HIGH ", "LOW ", "high ", "low "}) +
                   Primaire(symboles, profondeur);
        const std::string a = Expression(symboles, profondeur + 1);
        const std::string b = Expression(symboles, profondeur + 1);
        std::string operateur = Choix({"+", "-", "&", " + ", " - ", " & "});
        // Glued, "+" and "-" make "++" or "--", which gpasm refuses: both
        // must, but not in every other program.
        if (operateur.size() == 1 && b[0] == operateur[0] && !Un(4)) operateur += " ";
        return a + operateur + b;
    }

    std::string Instruction(const std::vector<std::string>& tout,
                            const std::vector<std::string>& constantes, bool macro) {
        const auto e = [&] { return Expression(tout); };
        std::string mnemonique;
        std::string operandes;
        switch (Entre(0, 9)) {
            case 0:
            case 1:
                mnemonique = Choix({"ADDWF", "ANDWF", "COMF", "DECF", "DECFSZ", "INCF", "INCFSZ",
                                    "IORWF", "MOVF", "RLF", "RRF", "SUBWF", "SWAPF", "XORWF"});
                // The destination is left out one time in five; otherwise it is a usual name or
                // digit, or any expression at all.
                operandes =
                    e() +
                    (Un(5) ? "" : "," + (Un(2) ? Choix({"W", "F", "w", "f", "0", "1"}) : e()));
                break;
            case 2:
                mnemonique = Choix({"CLRF", "MOVWF"}), operandes = e();
                break;
            case 3:
                mnemonique = Choix({"CLRW", "NOP", "CLRWDT", "RETFIE", "RETURN", "SLEEP"});
                break;
            case 4:
                mnemonique = Choix({"BCF", "BSF", "BTFSC", "BTFSS"}), operandes = e() + "," + e();
                break;
            case 5:
            case 6:
                mnemonique = Choix({"ADDLW", "ANDLW", "IORLW", "MOVLW", "RETLW", "SUBLW", "XORLW"});
                operandes = e();
                break;
            case 7:
                mnemonique = Choix({"CALL", "GOTO"}), operandes = e();
                break;
            default:
                // Without the macro's definition, Mac would be an unknown instruction.
                if (!macro) return "NOP";
                mnemonique = "Mac",
                operandes = Expression(constantes) + ", " + Expression(constantes);
        }
        // Mnemonics are read in either case, but the macro is called exactly as it is defined.
        if (mnemonique != "Mac" && Un(5)) {
            for (char& c : mnemonique)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        return operandes.empty() ? mnemonique : mnemonique + " " + operandes;
    }

    std::mt19937 alea_;
};

TEST(ProgrammesAleatoires, SameProgramsAcceptedAndSameImagesAsGpasm) {
    if (test::CheminGpasm().empty()) GTEST_SKIP() << "gpasm is not installed";
    int acceptes = 0;
    for (uint32_t graine = 1; graine <= 150; ++graine) {
        const std::string source = Programme(graine).Ecrire();
        const test::AssemblageGpasm gpasm = test::AssemblerCommeLaChaineDirecte(source);
        const ResultatAssembleur nous = AssemblerPic(source);
        // Acceptance must agree before anything else, in both directions. The source is printed
        // because it is all that is needed to replay the failure.
        ASSERT_EQ(nous.reussi, gpasm.reussi) << test::ErreurLisible(nous) << "\n" << source;
        // Both refused it: there is no image to compare, and MemeResultatQueGpasm would count the
        // refusal as a failure.
        if (!gpasm.reussi) continue;
        ++acceptes;
        // Passing gpasm's result saves a second run of it on the same source.
        ASSERT_TRUE(test::MemeResultatQueGpasm(source, gpasm)) << source;
    }
    // Most programs are good ones: the comparison of images is the main point.
    EXPECT_GE(acceptes, 100);
}

}  // namespace
}  // namespace kalvix
