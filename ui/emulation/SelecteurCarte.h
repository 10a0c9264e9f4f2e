#pragma once
// The emulated board's selector switch: its eight positions, each named by
// the message it shows ("1 : ANTENNE 2"), and following the main window's
// "Afficher" choice when its owner says so (at first, and when that choice
// changes); in between the user may set it to look at another position.

#include <QComboBox>
#include <QCoreApplication>

#include "config/ParametresOsd.h"

namespace kalvix {

class SelecteurCarte : public QComboBox {
    Q_DECLARE_TR_FUNCTIONS(kalvix::SelecteurCarte)

  public:
    explicit SelecteurCarte(QWidget* parent);

    // The configuration being edited: names the positions after its
    // messages and, with `choixNouveau`, moves to its choice.
    void Suivre(const ParametresOsd& parametres, bool choixNouveau);

  private:
    void Nommer(const ParametresOsd& parametres);
};

}  // namespace kalvix
