// The main window's side of the font window: opening it on the document,
// whose font the live emulation and every later save follow.

#include "ui/police/FenetrePolice.h"
#include "ui/principale/TForm1.h"

namespace kalvix {

void TForm1::CommandePoliceCarte() {
    if (!fenetrePolice_) {
        fenetrePolice_ = new FenetrePolice(document_, this);
        fenetrePolice_->setAttribute(Qt::WA_DeleteOnClose);
        connect(fenetrePolice_, &FenetrePolice::aideDemandee, this,
                [this] { ouvrirAide(fenetrePolice_); });
    }
    fenetrePolice_->show();
    fenetrePolice_->raise();
    fenetrePolice_->activateWindow();
}

void TForm1::MontrerPolice(const Police& police) {
    // The font window follows the document, which SignalerParametres feeds.
    police_ = police;
}

}  // namespace kalvix
