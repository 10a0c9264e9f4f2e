#pragma once
// What the command line writes to the terminal. Texts of the core are
// Windows-1252 bytes; terminals on this system read UTF-8.

#include <ostream>
#include <string>
#include <string_view>

#include "config/Windows1252.h"
#include "generator/Plateforme.h"

namespace kalvix {

// Writes a Windows-1252 text to the terminal as UTF-8.
void EcrireTexte(std::ostream& flux, std::string_view texte);

// The generator's message boxes, as lines on the terminal: the caption
// (without its blanks) and the text; information on `sortie`, warnings and
// errors on `erreurs`.
class BoiteMessageTerminal : public BoiteMessage {
  public:
    BoiteMessageTerminal(std::ostream& sortie, std::ostream& erreurs)
        : sortie_(sortie), erreurs_(erreurs) {}

    void Afficher(std::string_view texte, std::string_view legende, IconeBoite icone) override;

  private:
    std::ostream& sortie_;
    std::ostream& erreurs_;
};

}  // namespace kalvix
