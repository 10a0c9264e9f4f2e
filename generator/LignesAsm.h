#pragma once
// Building the lines of the firmware routines: label in column 1, mnemonic in
// column 9, operand in column 17, and a comment whose ";" stands in a column
// that each routine fixes for all its lines.

#include <cstdint>
#include <string>
#include <string_view>

#include "generator/SortieAsm.h"

namespace kalvix {

// "D'012'": an integer with at least `chiffres` digits, zero-padded; a wider
// value is written in full.
std::string LitteralDecimal(int32_t valeur, int chiffres);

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
    // A statement whose operand is D'n' with `chiffres` digits: the comment sits
    // where it would with exactly that many digits, and a wider value pushes
    // it to the right.
    void CodeAvecValeur(std::string_view etiquette, std::string_view mnemonique, int32_t valeur,
                        int chiffres, std::string_view commentaire);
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

}  // namespace kalvix
