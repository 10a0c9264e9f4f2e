#pragma once
// The window menu's choice of language: the desktop's, or French or English
// whatever the desktop speaks. The two languages are named in their own
// words, in both languages of the program. The choice is the next start's.

#include <QMenu>
#include <functional>
#include <optional>

#include "langue/Langue.h"

namespace kalvix {

class MenuLangue : public QMenu {
    Q_OBJECT
  public:
    // `choix`: the item checked (nothing: the desktop's). `choisir` is
    // called with the item the user picks, the one checked included.
    MenuLangue(std::optional<Langue> choix, std::function<void(std::optional<Langue>)> choisir,
               QWidget* parent);
};

}  // namespace kalvix
