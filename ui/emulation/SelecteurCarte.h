#pragma once
// The emulated board's selector switch: its eight positions, each named by
// the message it shows ("1 : ANTENNE 2"), and following the main window's
// "Afficher" choice when that choice is first given and when it changes; in
// between the user may set it to look at another position.

#include <QComboBox>
#include <QCoreApplication>

#include "config/ParametresOsd.h"

namespace kalvix {

class SelecteurCarte : public QComboBox {
    Q_DECLARE_TR_FUNCTIONS(kalvix::SelecteurCarte)

  public:
    explicit SelecteurCarte(QWidget* parent);

    // The configuration being edited: names the positions, and moves to its
    // choice when that choice is new.
    void Suivre(const ParametresOsd& parametres);

  private:
    void Nommer(const ParametresOsd& parametres);

    bool suivi_ = false;
    int32_t choix_ = -1;
};

}  // namespace kalvix
