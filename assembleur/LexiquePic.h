#pragma once
// One line of PIC16F84 source cut into tokens, as the built-in assembler
// reads it: identifiers, numbers (already valued), '$', the punctuation and
// operator characters, texts in double quotes and '#' directives. A ';'
// ends the line. Numbers follow MPASM's notations, the default radix being
// hexadecimal: D'12', H'0C', B'1100', O'14', 0x0C, 0CH, .12 and plain 0C.
// Values wrap modulo 2^32, as gpasm's do.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kalvix::pic {

// What is wrong with the source, in the program's language (Windows-1252);
// the assembler puts the line in front.
class ErreurSource : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

enum class GenreJeton : uint8_t {
    Identifiant,  // letters, digits, '_', '?', '.' and bytes above 0x7F; no digit or '.' first
    Nombre,
    Dollar,     // the address of the current line
    Signe,      // one punctuation or operator character, in `signe`
    Chaine,     // "..." (quotes included in `texte`)
    Directive,  // '#' and the word after it: #define, #include...
};

struct Jeton {
    GenreJeton genre = GenreJeton::Signe;
    char signe = 0;
    uint32_t valeur = 0;
    std::string_view texte;  // the token as written (views the line it was cut from)
    // No blank between this token and the one before it: "5--3" is not
    // "5 - -3" (a #define or a macro argument put in place keeps the
    // spacing of the name it replaces).
    bool colle = false;

    bool EstSigne(char c) const { return genre == GenreJeton::Signe && signe == c; }
};

// Appends the tokens of `ligne` (no line end inside) to `jetons`; the text
// they view must outlive them. Throws ErreurSource on a malformed number, an
// unclosed quote or a character that has no place in a source.
void DecouperLigne(std::string_view ligne, std::vector<Jeton>& jetons);

// Whether the line's first character is neither a blank nor the end:
// what stands there is a label.
bool CommenceEnColonne1(std::string_view ligne);

// The word in capitals when it is short enough to be a reserved one
// (instruction or directive), else an empty string.
std::string EnMajuscules(std::string_view mot);

// How a byte shows in a message: itself when printable, else its value.
std::string DecrireOctet(unsigned char octet);

}  // namespace kalvix::pic
