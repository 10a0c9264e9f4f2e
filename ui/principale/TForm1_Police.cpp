// The main window's side of the font window: opening it, and the font it
// hands back, which the live emulation and every later save follow.

#include "ui/police/FenetrePolice.h"
#include "ui/principale/TForm1.h"

namespace kalvix {

void TForm1::CommandePoliceCarte() {
    if (!fenetrePolice_) {
        fenetrePolice_ = new FenetrePolice(police_, this);
        fenetrePolice_->setAttribute(Qt::WA_DeleteOnClose);
        connect(fenetrePolice_, &FenetrePolice::policeModifiee, this,
                [this](const Police& police) { FixerPolice(police); });
        connect(fenetrePolice_, &FenetrePolice::aideDemandee, this,
                [this] { ouvrirAide(fenetrePolice_); });
    }
    fenetrePolice_->show();
    fenetrePolice_->raise();
    fenetrePolice_->activateWindow();
}

void TForm1::FixerPolice(const Police& police) {
    police_ = police;
    SignalerParametres();
}

void TForm1::MontrerPolice(const Police& police) {
    police_ = police;
    if (fenetrePolice_) fenetrePolice_->FixerPolice(police);
}

}  // namespace kalvix
