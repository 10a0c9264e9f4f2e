#pragma once
// Keeps the messages inside the board's 42-character set while they are typed.

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "config/ParametresOsd.h"

namespace kalvix {

// Image of one Windows-1252 character in the displayable set.
char FiltrerCaractere(char c);

// Same length as `texte`, each character replaced by its image.
std::string FiltrerMessage(std::string_view texte);

// `parametres` with its seven messages filtered, as typing them would give.
ParametresOsd AvecMessagesFiltres(ParametresOsd parametres);

// Where the board has no glyph for a character: the positions in `texte` of
// the characters other than the blank that the filter turns into blanks.
std::vector<std::size_t> PositionsEffacees(std::string_view texte);

// What the change handler needs from one message edit box.
class ZoneEdition {
  public:
    virtual ~ZoneEdition() = default;
    virtual std::string Texte() const = 0;
    // Writing the text moves the caret to the start and fires the box's change
    // notification again, synchronously.
    virtual void EcrireTexte(const std::string& texte) = 0;
    virtual int DebutSelection() const = 0;
    virtual void FixerDebutSelection(int debut) = 0;
    // Also scrolls the caret into view.
    virtual void FixerLongueurSelection(int longueur) = 0;
};

// The change handler shared by the seven message boxes.
// `boites[0]` is the scrolling message's box, `boites[1..6]` the short ones;
// `sender` is the box whose text changed (compared by identity).
// `choixMessage` is the preview list's current selection (a list without
// selection counts as 0, the scrolling message); `redessiner` is called (the
// redraw with the main window as sender) when the edited message is on show,
// whether or not the text had to be rewritten. An unknown `sender` does nothing.
void EditMessageChange(ZoneEdition* sender, const std::array<ZoneEdition*, 7>& boites,
                       int choixMessage, const std::function<void()>& redessiner);

}  // namespace kalvix
