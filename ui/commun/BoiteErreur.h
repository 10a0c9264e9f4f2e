#pragma once
// The program's error box: the error's text under the application's title,
// with the error icon and an OK button. The box is made wide enough for its
// whole title, and when its owner is not on the screen yet (an error at
// start-up) it is centred on the primary display rather than on the place
// the owner will take.

#include <QString>

class QMessageBox;
class QWidget;

namespace kalvix {

// Shows the box modally and returns when it is answered.
void AfficherBoiteErreur(QWidget* proprietaire, const QString& titre, const QString& texte);

// Widens `boite` so that its title bar can show `titre` whole (frame
// buttons included) and, without a visible owner, centres it on the primary
// display. Called on a box about to be shown; used by the box above.
void PreparerBoiteErreur(QMessageBox& boite);

}  // namespace kalvix
