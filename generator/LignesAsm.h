#pragma once
// Building the lines of the firmware routines: label in column 1, mnemonic in
// column 9, operand in column 17, and a comment whose ";" stands in a column
// that each routine fixes for all its lines. Sections that are the same in
// every file are written once into a SectionRendue and copied from there.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "generator/SortieAsm.h"

namespace kalvix {

// Label padded to 8 columns, mnemonic padded to 8 columns, operand. Without an
// operand the line ends right after the mnemonic.
std::string Instruction(std::string_view etiquette, std::string_view mnemonique,
                        std::string_view operande = {});

// `code`, spaces up to the comment column, ";", then one space and the text
// (just ";" for an empty comment). Code reaching the column gets one space.
std::string AvecCommentaire(std::string_view code, int colonne, std::string_view commentaire);

// A banner: two rules of asterisks `largeur` wide around the title, then the
// blank line that follows every banner.
void EcrireBanniere(SortieAsm& sortie, int largeur, int espaces, std::string_view titre);

// A numeric operand D'n' that a section leaves open: `numero` picks its value
// among those given to SectionRendue::Ecrire (0 to 7), and `chiffres` is its
// least number of digits (1 or more).
struct Emplacement {
    int numero;
    int chiffres;
};

// Writes the lines of one routine, whose comments share one column.
class Routine {
  public:
    Routine(SortieAsm& sortie, int colonne) : sortie_(sortie), colonne_(colonne) {}

    // A statement with its comment ("" gives a lone ";").
    void Code(std::string_view etiquette, std::string_view mnemonique, std::string_view operande,
              std::string_view commentaire);
    // A statement that ends after its operand (or mnemonic).
    void CodeSeul(std::string_view etiquette, std::string_view mnemonique,
                  std::string_view operande = {});
    // A statement whose operand is D'n', n being filled in at each writing of
    // the SectionRendue this line belongs to: the comment sits where it would
    // with exactly `chiffres` digits, and a wider value pushes it to the right.
    void CodeAvecValeur(std::string_view etiquette, std::string_view mnemonique,
                        Emplacement emplacement, std::string_view commentaire);
    // A comment that goes on from the line above, in the same column.
    void Suite(std::string_view commentaire);
    // A full-line comment in column 1 (";" alone when the text is empty).
    void Remarque(std::string_view texte);
    // An empty template line.
    void Vide();
    // A line written without the trailing space of the line form.
    void SansEspaceFinal(std::string_view etiquette, std::string_view mnemonique,
                         std::string_view operande, std::string_view commentaire);
    // A line taken as it is.
    void Brut(std::string_view texte);

    int Colonne() const { return colonne_; }

  private:
    SortieAsm& sortie_;
    int colonne_;
};

// A section written once into memory by its own writer, then copied into each
// file with the values of its open operands. The writer stays the one readable
// description of the lines; this is only the text it produces, kept.
class SectionRendue {
  public:
    explicit SectionRendue(void (*ecrire)(SortieAsm&));

    // Writes the section as its writer would with these values (values[k] for
    // the operands numbered k). Nothing when the output is closed. Throws
    // std::invalid_argument when fewer values are given than operands are open.
    void Ecrire(SortieAsm& sortie, std::span<const int32_t> valeurs = {}) const;

  private:
    struct Trou {
        std::size_t position;  // in the text of the line
        int numero;
        int chiffres;
    };
    // One or more whole lines, CR LF between them but not in front, or a
    // single line with open operands.
    struct Bloc {
        std::string texte;
        std::vector<Trou> trous;
    };

    std::vector<Bloc> blocs_;
    std::size_t nombreValeurs_ = 0;
};

}  // namespace kalvix
