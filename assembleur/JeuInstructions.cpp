/*
 * Answers, for a word already put in capitals, whether it is an instruction, a directive or a
 * shorthand mnemonic. The three lookups are independent binary searches over constant tables, so
 * the order of the names is what makes them work. Instructions and directives share one search
 * template, and their order is checked at compile time. Nothing here changes at run time, and a
 * word that is not found gives a null pointer, false or Directive::Aucune rather than an error.
 */
#include "assembleur/JeuInstructions.h"

#include <algorithm>
#include <iterator>
#include <span>

namespace kalvix::pic {

namespace {

using enum FormeInstruction;

// Sorted by name for the search.
constexpr Instruction kInstructions[] = {
    {"ADDLW", 0x3E00, Litteral},
    {"ADDWF", 0x0700, RegistreDestination},
    {"ANDLW", 0x3900, Litteral},
    {"ANDWF", 0x0500, RegistreDestination},
    {"BCF", 0x1000, Bit},
    {"BSF", 0x1400, Bit},
    {"BTFSC", 0x1800, Bit},
    {"BTFSS", 0x1C00, Bit},
    {"CALL", 0x2000, Adresse},
    {"CLRF", 0x0180, Registre},
    {"CLRW", 0x0103, SansOperande},  // the "don't care" bits as MPASM and gpasm set them
    {"CLRWDT", 0x0064, SansOperande},
    {"COMF", 0x0900, RegistreDestination},
    {"DECF", 0x0300, RegistreDestination},
    {"DECFSZ", 0x0B00, RegistreDestination},
    {"GOTO", 0x2800, Adresse},
    {"INCF", 0x0A00, RegistreDestination},
    {"INCFSZ", 0x0F00, RegistreDestination},
    {"IORLW", 0x3800, Litteral},
    {"IORWF", 0x0400, RegistreDestination},
    {"MOVF", 0x0800, RegistreDestination},
    {"MOVLW", 0x3000, Litteral},
    {"MOVWF", 0x0080, Registre},
    {"NOP", 0x0000, SansOperande},
    {"RETFIE", 0x0009, SansOperande},
    {"RETLW", 0x3400, Litteral},
    {"RETURN", 0x0008, SansOperande},
    {"RLF", 0x0D00, RegistreDestination},
    {"RRF", 0x0C00, RegistreDestination},
    {"SLEEP", 0x0063, SansOperande},
    {"SUBLW", 0x3C00, Litteral},
    {"SUBWF", 0x0200, RegistreDestination},
    {"SWAPF", 0x0E00, RegistreDestination},
    {"XORLW", 0x3A00, Litteral},
    {"XORWF", 0x0600, RegistreDestination},
};

// The name field is called nom as in Instruction, because Chercher and Trie read e.nom on either
// type.
struct NomDirective {
    std::string_view nom;
    Directive directive;
};

// Sorted by name for the search.
constexpr NomDirective kDirectives[] = {
    {"BANKISEL", Directive::NonPriseEnCharge},
    {"BANKSEL", Directive::NonPriseEnCharge},
    {"CBLOCK", Directive::Cblock},
    {"CODE", Directive::NonPriseEnCharge},
    {"CONSTANT", Directive::NonPriseEnCharge},
    {"DA", Directive::NonPriseEnCharge},
    {"DATA", Directive::NonPriseEnCharge},
    {"DB", Directive::NonPriseEnCharge},
    {"DE", Directive::NonPriseEnCharge},
    {"DT", Directive::NonPriseEnCharge},
    {"DW", Directive::NonPriseEnCharge},
    {"ELSE", Directive::NonPriseEnCharge},
    {"END", Directive::End},
    {"ENDC", Directive::Endc},
    {"ENDIF", Directive::NonPriseEnCharge},
    {"ENDM", Directive::Endm},
    {"ENDW", Directive::NonPriseEnCharge},
    {"EQU", Directive::Equ},
    {"ERROR", Directive::NonPriseEnCharge},
    {"ERRORLEVEL", Directive::NonPriseEnCharge},
    {"EXITM", Directive::NonPriseEnCharge},
    {"EXPAND", Directive::NonPriseEnCharge},
    {"EXTERN", Directive::NonPriseEnCharge},
    {"FILL", Directive::NonPriseEnCharge},
    {"GLOBAL", Directive::NonPriseEnCharge},
    {"IDATA", Directive::NonPriseEnCharge},
    {"IF", Directive::NonPriseEnCharge},
    {"IFDEF", Directive::NonPriseEnCharge},
    {"IFNDEF", Directive::NonPriseEnCharge},
    {"INCLUDE", Directive::NonPriseEnCharge},
    {"LIST", Directive::List},
    {"LOCAL", Directive::Local},
    {"MACRO", Directive::Macro},
    {"MESSG", Directive::NonPriseEnCharge},
    {"NOEXPAND", Directive::NonPriseEnCharge},
    {"NOLIST", Directive::NonPriseEnCharge},
    {"ORG", Directive::Org},
    {"PAGE", Directive::NonPriseEnCharge},
    {"PAGESEL", Directive::NonPriseEnCharge},
    {"PROCESSOR", Directive::Processor},
    {"RADIX", Directive::NonPriseEnCharge},
    {"RES", Directive::NonPriseEnCharge},
    {"SET", Directive::NonPriseEnCharge},
    {"SPACE", Directive::NonPriseEnCharge},
    {"SUBTITLE", Directive::NonPriseEnCharge},
    {"TITLE", Directive::NonPriseEnCharge},
    {"UDATA", Directive::NonPriseEnCharge},
    {"UDATA_ACS", Directive::NonPriseEnCharge},
    {"UDATA_OVR", Directive::NonPriseEnCharge},
    {"UDATA_SHR", Directive::NonPriseEnCharge},
    {"VARIABLE", Directive::NonPriseEnCharge},
    {"WHILE", Directive::NonPriseEnCharge},
    {"__BADRAM", Directive::NonPriseEnCharge},
    {"__BADROM", Directive::NonPriseEnCharge},
    {"__CONFIG", Directive::Config},
    {"__FUSES", Directive::NonPriseEnCharge},
    {"__IDLOCS", Directive::NonPriseEnCharge},
    {"__MAXRAM", Directive::NonPriseEnCharge},
    {"__MAXROM", Directive::NonPriseEnCharge},
};

// Catches a row lost or added by mistake. A row replaced by a copy of another would keep the count
// at 35, but the strict order checked below refuses it.
static_assert(std::size(kInstructions) == 35);

// MPASM's shorthand mnemonics (each stands for one or two of the 35) and the
// two instructions the 14-bit core keeps for older chips; sorted.
constexpr std::string_view kMnemoniquesRaccourcis[] = {
    "ADDCF", "ADDDCF", "B",     "BC",     "BDC",   "BNC",  "BNDC",   "BNZ",    "BZ",    "CLRC",
    "CLRDC", "CLRZ",   "LCALL", "LGOTO",  "MOVFW", "NEGF", "OPTION", "SETC",   "SETDC", "SETZ",
    "SKPC",  "SKPDC",  "SKPNC", "SKPNDC", "SKPNZ", "SKPZ", "SUBCF",  "SUBDCF", "TRIS",  "TSTF",
};

// T has to be spelled out by the callers: an array converts to a span, but the compiler cannot
// deduce T through that conversion.
template <typename T>
const T* Chercher(std::span<const T> tableau, std::string_view nom) {
    // Finds the first name not less than nom, which is a candidate and not yet a match. For MOVFW
    // among the instructions it stops on MOVLW, since MOVF < MOVFW < MOVLW, and the equality test
    // below then rejects it. The order is that of the character codes, where '_' comes after the
    // capitals: that is why __CONFIG stands after WHILE.
    const auto it = std::lower_bound(tableau.begin(), tableau.end(), nom,
                                     [](const T& e, std::string_view n) { return e.nom < n; });
    // The end test must come first, as a word greater than every name leaves nothing to
    // dereference. The pointer returned refers to a constant table, so it stays valid for the
    // whole run and the caller has nothing to free.
    return (it != tableau.end() && it->nom == nom) ? &*it : nullptr;
}

template <typename T>
constexpr bool Trie(std::span<const T> tableau) {
    // Strictly increasing, so two equal neighbours fail as well: a name cannot stand twice with
    // two meanings.
    for (std::size_t i = 1; i < tableau.size(); ++i)
        if (!(tableau[i - 1].nom < tableau[i].nom)) return false;
    return true;
}
static_assert(Trie<Instruction>(kInstructions) && Trie<NomDirective>(kDirectives));

}  // namespace

const Instruction* TrouverInstruction(std::string_view majuscules) {
    // The row found gives the base word and the form of its operands. For BSF, 0x1400 with bit 3
    // in bits 7-9 (0x180) and register 0x05 makes 0x1585.
    return Chercher<Instruction>(kInstructions, majuscules);
}

bool EstMnemoniqueRaccourci(std::string_view majuscules) {
    // binary_search needs this list in ascending order too, so a new mnemonic goes in at its
    // alphabetical place, not at the end.
    return std::binary_search(std::begin(kMnemoniquesRaccourcis), std::end(kMnemoniquesRaccourcis),
                              majuscules);
}

Directive TrouverDirective(std::string_view majuscules) {
    // The search is case-sensitive: "org" sorts after every name in the table and would come back
    // as Aucune, hence the need for capitals. An empty word matches nothing either.
    const NomDirective* d = Chercher<NomDirective>(kDirectives, majuscules);
    // Aucune means the word is no known directive and may be something else, such as a label or a
    // macro. NonPriseEnCharge means it is a directive, but one that is not supported, so the two
    // must stay distinct.
    return d ? d->directive : Directive::Aucune;
}

}  // namespace kalvix::pic
