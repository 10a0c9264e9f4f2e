#pragma once
// Kalvix's own assembler for the PIC16F84: turns a firmware source held in
// memory into the program image, in the process, without gpasm.
//
//   const ResultatAssembleur r = AssemblerPic(GenererSource(parametres));
//   if (r.reussi) Carte carte(r.image); else Afficher(r.erreur);
//
// It takes the MPASM subset the generator writes and what a hand edit of
// that source is likely to use: the 35 instructions of the 14-bit core;
// LIST P=16F84, PROCESSOR, __CONFIG, EQU, ORG, END (what follows is not
// read), CBLOCK/ENDC, MACRO/LOCAL/ENDM with parameters, #define; labels in
// column 1 with or without ':'; numbers D'..', H'..', B'..', O'..', 0x..,
// ..H, .. (decimal) and plain digits in hexadecimal, the default radix;
// '$', + - & ( ), unary - and +, HIGH and LOW. Symbols, macros and #define
// names are case-sensitive, instructions and directives are not. Operands
// are cut to their field as gpasm cuts them (registers to 7 bits, literals
// to 8, CALL/GOTO addresses to 11, bit numbers to 3), so the image is the
// one gpasm writes for the same source.
//
// Anything else is refused with the first fault, in French, after the line
// it stands on: "ligne 123 : symbole non d\xE9" "fini : FOO". A symbol defined
// twice, a word written twice, a word past 0x3FF, a missing END are faults;
// so are a source or an expansion too large for the chip (see the limits
// below): assembling always ends, within a bounded time and memory.
//
// Text is Windows-1252 bytes, lines end with LF or CR LF.

#include <cstddef>
#include <string>
#include <string_view>

#include "emulation/ImageProgramme.h"

namespace kalvix {

struct ResultatAssembleur {
    bool reussi = false;
    ImageProgramme image;  // the program words, which were set, the configuration word
    std::string erreur;    // when not reussi: "ligne N : ..." (Windows-1252)
};

// A source larger than this is refused before it is read: the generated
// one takes about 50 kB.
inline constexpr std::size_t kTailleMaxSourcePic = 1024 * 1024;
// Macros called from macros, at most this deep.
inline constexpr int kProfondeurMaxMacros = 32;
// Lines read, those that macro calls give included, and their tokens.
inline constexpr std::size_t kLignesMaxAssemblees = 200000;
inline constexpr std::size_t kJetonsMaxAssembles = 2000000;

ResultatAssembleur AssemblerPic(std::string_view source);

}  // namespace kalvix
