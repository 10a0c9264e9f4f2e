#pragma once
// The question asked before a configuration file replaces changes the
// window holds: save them, discard them, or cancel (the default).

#include <QString>

class QWidget;

namespace kalvix {

enum class ChoixModifications { Enregistrer, Abandonner, Annuler };

// `courant`: the current file's name (empty: none yet); `aOuvrir`: the file
// about to be opened. Modal, owned by `proprietaire`.
ChoixModifications DemanderModifications(QWidget* proprietaire, const QString& courant,
                                         const QString& aOuvrir);

}  // namespace kalvix
