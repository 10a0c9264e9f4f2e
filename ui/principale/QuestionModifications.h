#pragma once
// The question asked before changes the window holds would go (another
// configuration opened, the program quitting): save them, discard them, or
// cancel (the default).

#include <QString>

class QWidget;

namespace kalvix {

enum class ChoixModifications { Enregistrer, Abandonner, Annuler };

// Before a file is opened. `courant`: the current file's name (empty: none
// yet); `aOuvrir`: the file about to be opened (empty: one still to be
// chosen). Modal, owned by `proprietaire`.
ChoixModifications DemanderModifications(QWidget* proprietaire, const QString& courant,
                                         const QString& aOuvrir);

// Before the program quits, with changes not saved in `courant` (the
// current file's name).
ChoixModifications DemanderModificationsAvantDeQuitter(QWidget* proprietaire,
                                                       const QString& courant);

}  // namespace kalvix
