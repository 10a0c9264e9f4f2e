#pragma once
// Kalvix's own assembler for the PIC16F84: turns a firmware source held in
// memory into the program image, in the process, without gpasm.
//
//   const ResultatAssembleur r = AssemblerPic(GenererSource(parametres));
//   if (r.reussi) Carte carte(r.image); else Afficher(r.erreur);
//
// It takes the MPASM subset the generator writes and what a hand edit of
// that source is likely to use: the 35 instructions of the 14-bit core;
// LIST P=16F84, PROCESSOR 16F84, __CONFIG, EQU, ORG, END (what follows is
// not read), CBLOCK/ENDC (name:increment too), MACRO/LOCAL/ENDM with
// parameters, #define (text put in place of the name, in any field);
// labels in column 1, with or without ':'; numbers D'..', H'..', B'..',
// O'..', 0x.., ..H, .. (decimal) and plain digits in hexadecimal, the
// default radix; '$', + - & ( ), unary - and +, HIGH and LOW, with gpasm's
// precedence (HIGH and LOW, then + and -, then &) and 32-bit arithmetic.
// Symbols, macros and #define names are case-sensitive; instructions and
// directives are not, and stand for the operation even in column 1.
// Operands are cut to their field as gpasm cuts them (registers to 7 bits,
// literals to 8, CALL/GOTO addresses to 11, bit numbers to 3, d to its
// lowest bit, W and F whatever their case), so the image is the one gpasm
// writes for the same source.
//
// Anything else is refused with the first fault, in the program's language,
// after the line it stands on ("ligne 123 : symbole non défini : FOO" in
// French; inside a macro, the line of its body and that of the call).
// Refused also where gpasm only warns: a symbol defined twice even with the
// same value, a word past 0x3FF, operands an instruction does not take,
// another processor; and what this subset leaves out: other directives,
// MPASM's shorthand mnemonics, other operators, character constants, RADIX
// and LIST options but P. Refused as gpasm refuses them: a second processor
// other than the first, a blank between a macro's name and its ':', a CBLOCK
// a macro opens and leaves open. Refused where gpasm would read a source
// otherwise than it looks: a number written digits first whose letters name
// a #define, a parameter or a local name of the macro (gpasm puts their text
// in place: with F #defined as 1, RETLW 1F is RETLW 11).
// A source or an expansion too large for the chip is a fault too (see the
// limits below): assembling always ends, within bounded time and memory.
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
