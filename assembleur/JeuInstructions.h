#pragma once
// The 35 instructions of the PIC16F84's 14-bit core and the directives the
// built-in assembler knows, by their names in capitals.

#include <cstdint>
#include <string_view>

namespace kalvix::pic {

// How the operands of an instruction go into its word.
enum class FormeInstruction : uint8_t {
    RegistreDestination,  // f[,d]: f in bits 0-6, d in bit 7 (1, the register, when left out)
    Registre,             // f
    SansOperande,
    Bit,       // f,b: b in bits 7-9
    Litteral,  // k in bits 0-7
    Adresse,   // k in bits 0-10 (CALL, GOTO)
};

struct Instruction {
    std::string_view nom;
    uint16_t code;  // the word with every operand field at 0
    FormeInstruction forme;
};

enum class Directive : uint8_t {
    Aucune,
    Equ,
    Org,
    End,
    Cblock,
    Endc,
    List,
    Processor,
    Config,  // __CONFIG
    Macro,
    Endm,
    Local,
    NonPriseEnCharge,  // an MPASM directive this assembler does not take
};

// nullptr when `majuscules` names no instruction.
const Instruction* TrouverInstruction(std::string_view majuscules);

Directive TrouverDirective(std::string_view majuscules);

// MPASM's shorthand mnemonics (SKPZ, MOVFW...) and OPTION and TRIS: refused
// by name, and no labels in column 1 (gpasm takes them as operations there).
bool EstMnemoniqueRaccourci(std::string_view majuscules);

}  // namespace kalvix::pic
